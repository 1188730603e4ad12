#pragma once
// The look the two blocking start-up popups share (the network error and
// the required update): the confirmation popup's own pictures from the
// packaged common atlas, a centred message and one labelled button in the
// middle of the panel's bottom row. Holds no state.
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/popups/common/common_popup_look.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::network_error {

class start_up_popup_look {
public:
    using parent_ptr = std::shared_ptr<rt::container>;
    using common = ui::popups::common::common_popup_look;

    static constexpr const char* ATLAS_XML = common::ATLAS_XML;
    static constexpr const char* ATLAS_PNG = common::ATLAS_PNG;
    static constexpr const char* ATLAS_ATF = common::ATLAS_ATF;

    // The background first, then the decoration over its top edge.
    static std::shared_ptr<rt::image> make_panel(const parent_ptr& in_parent,
                                                 const std::shared_ptr<rt::texture_atlas>& in_atlas);
    static std::shared_ptr<rt::image> make_decoration(const parent_ptr& in_parent,
                                                      const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                                      double in_panel_width);
    static std::shared_ptr<rt::text_field> make_message(const parent_ptr& in_parent, double in_panel_width,
                                                        const std::string& in_text);
    // The button centred in the panel's bottom row with its white caption.
    static std::shared_ptr<util::gpu::button> make_button(const parent_ptr& in_parent,
                                                          const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                                          double in_panel_width, double in_panel_height,
                                                          const std::string& in_caption,
                                                          util::gpu::button::click_fn in_callback);
};

}  // namespace ui::popups::network_error
