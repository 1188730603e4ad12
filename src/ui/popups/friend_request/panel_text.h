#pragma once
// The look the friends' popups share: the popup's title, and in the
// friend-request panels a title line, a description and a button of the
// popup's atlas centred under them.
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::friend_request {

struct panel_text {
    // The cream title across the top of a friends' popup.
    static std::shared_ptr<rt::text_field> popup_title(const std::shared_ptr<rt::container>& in_group, double in_width,
                                                       const std::string& in_text);
    static std::shared_ptr<rt::text_field> title(const std::shared_ptr<rt::container>& in_panel, double in_y,
                                                 double in_width, const std::string& in_text);
    static std::shared_ptr<rt::text_field> desc(const std::shared_ptr<rt::container>& in_panel, double in_y,
                                                double in_width, const std::string& in_text);
    // Null when the atlas has no such picture.
    static std::shared_ptr<ui::util::gpu::text_button> button(const std::shared_ptr<rt::container>& in_panel,
                                                              const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                                              const std::string& in_texture, double in_y,
                                                              double in_width, const std::string& in_text,
                                                              std::function<void()> in_action);
};

}  // namespace ui::popups::friend_request
