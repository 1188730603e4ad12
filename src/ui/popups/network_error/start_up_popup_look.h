#pragma once
// The look the two blocking start-up popups share (the network error and
// the required update): the packaged common atlas, a panel with a bar over
// its top edge, a centred message and one labelled button. Holds no state.
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/button.h"
#include "ui/util/scale9_image.h"

namespace ui::popups::network_error {

class start_up_popup_look {
public:
    using parent_ptr = std::shared_ptr<rt::container>;

    static constexpr const char* ATLAS_XML = "common_popup/common_popup.xml";
    static constexpr const char* ATLAS_PNG = "common_popup/common_popup.png";
    static constexpr const char* ATLAS_ATF = "common_popup/common_popup.atf";

    static constexpr double PANEL_WIDTH = 540;
    static constexpr double PANEL_HEIGHT = 400;
    static constexpr double MESSAGE_WIDTH = 436;
    static constexpr double MESSAGE_HEIGHT = 225;
    static constexpr double MESSAGE_Y = 30;
    static constexpr double TEXT_SIZE = 32;
    static constexpr double BUTTON_Y = 254;

    static std::shared_ptr<util::scale9_image> make_panel(const parent_ptr& in_parent,
                                                          const std::shared_ptr<rt::texture_atlas>& in_atlas);
    static std::shared_ptr<util::scale9_image> make_decoration(const parent_ptr& in_parent,
                                                               const std::shared_ptr<rt::texture_atlas>& in_atlas);
    static std::shared_ptr<rt::text_field> make_message(const parent_ptr& in_parent, const std::string& in_text);
    // The button centred on the panel's width with its white caption.
    static std::shared_ptr<util::gpu::button> make_button(const parent_ptr& in_parent,
                                                          const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                                          const std::string& in_caption,
                                                          util::gpu::button::click_fn in_callback);
};

}  // namespace ui::popups::network_error
