#pragma once
// The look the card suggestions share with the item suggestion: its
// atlas's panel "bg" with the four corner pieces and the decoration above,
// and the close button at the top right corner.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::card_suggest {

struct suggest_panel {
    static constexpr const char* PATH = "popups/item_suggest/";
    static constexpr double WIDTH = 540;
    static constexpr double HEIGHT = 650;

    // The panel (returned; null without the atlas's "bg"), its corners and decoration.
    static std::shared_ptr<rt::image> build(const std::shared_ptr<rt::container>& in_group,
                                            const std::shared_ptr<rt::texture_atlas>& in_atlas);
    // The close button at the panel's top right.
    static std::shared_ptr<util::gpu::button> make_close(const std::shared_ptr<rt::container>& in_group, double in_width,
                                                         util::gpu::button::click_fn in_callback);
};

}  // namespace ui::popups::card_suggest
