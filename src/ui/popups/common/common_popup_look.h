#pragma once
// The look the message popup and the confirmation popup share: their atlas
// packaged with the program, the panel's background, the decoration on its
// top edge (the guide standing on it), the message area and the labelled
// buttons. Holds no state.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::common {

class common_popup_look {
public:
    using parent_ptr = std::shared_ptr<rt::container>;

    static constexpr const char* ATLAS_FOLDER = "common_popup/";
    static constexpr const char* TEXTURE_BG = "bg";
    static constexpr const char* TEXTURE_DECO = "roni";
    static constexpr const char* TEXTURE_BTN = "btn";
    static constexpr const char* TEXTURE_CLOSE = "btn_close";

    static constexpr double MESSAGE_WIDTH = 436;
    static constexpr double MESSAGE_HEIGHT = 225;
    static constexpr double MESSAGE_Y = 50;
    static constexpr double TEXT_SIZE = 32;
    static constexpr std::uint32_t MESSAGE_COLOR = 0x6B4226;
    static constexpr std::uint32_t LABEL_COLOR = 0xFFFFFF;
    // From the panel's bottom edge to the buttons' bottom edge.
    static constexpr double BUTTON_BOTTOM_MARGIN = 40;
    // From the panel's top-right corner to the close button.
    static constexpr double CLOSE_MARGIN = 14;
    // The guide stands on the panel's top edge, her feet this far over its rim.
    static constexpr double DECO_FEET_OVER_RIM = 24;

    // The panel's background; its size is the panel's.
    static std::shared_ptr<rt::image> make_bg(const parent_ptr& in_parent,
                                              const std::shared_ptr<rt::texture_atlas>& in_atlas);
    // The guide figure standing on the middle of the panel's top edge: an
    // ornament that needs no title.
    static std::shared_ptr<rt::image> make_deco(const parent_ptr& in_parent,
                                                const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                                double in_panel_width);
    // The message, centred both ways in its area of the panel.
    static std::shared_ptr<rt::text_field> make_message(const parent_ptr& in_parent, double in_panel_width);
    // A button of the atlas that darkens while held and does not shrink.
    static std::shared_ptr<util::gpu::button> make_button(const parent_ptr& in_parent,
                                                          const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                                          const std::string& in_texture,
                                                          util::gpu::button::click_fn in_callback);
    // A label centred on the button, moving and darkening with it.
    static std::shared_ptr<rt::text_field> make_label(const std::shared_ptr<util::gpu::button>& in_button,
                                                      const std::string& in_text);
    // The top of a row of buttons of that height at the panel's bottom.
    static double button_row_y(double in_panel_height, double in_button_height);
};

}  // namespace ui::popups::common
