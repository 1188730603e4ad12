/*
 * Lays out the panel art and the close button used by both card suggestion popups. Each function
 * adds its pieces to the caller's group and keeps no state, so the returned pointers are the
 * caller's to hold and clear.
 */
#include "ui/popups/card_suggest/suggest_panel.h"

#include <tuple>

#include "ui/util/gpu/util.h"

namespace ui::popups::card_suggest {

namespace {
using ui::util::gpu::util;
constexpr double CORNER_INSET = 14;
}  // namespace

std::shared_ptr<rt::image> suggest_panel::build(const std::shared_ptr<rt::container>& in_group,
                                                const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    auto bg = util::init_img(in_group, in_atlas, "bg");
    const double width = bg ? bg->width() : WIDTH;
    const double height = bg ? bg->height() : HEIGHT;
    // Each flag picks the far edge: on a 540 wide panel a right corner piece 60 wide stands at 540
    // - 14 - 60 = 466, a left one at 14.
    for (auto [name, right, bottom] : {std::tuple{"deco_lt", false, false}, {"deco_rt", true, false},
                                       {"deco_lb", false, true}, {"deco_rb", true, true}}) {
        if (auto corner = util::init_img(in_group, in_atlas, name))
            corner->set_position(right ? width - CORNER_INSET - corner->width() : CORNER_INSET,
                                 bottom ? height - CORNER_INSET - corner->height() : CORNER_INSET);
    }
    // Centred across the top edge, with half its height above the panel.
    if (auto deco = util::init_img(in_group, in_atlas, "deco")) deco->set_position((width - deco->width()) / 2, -deco->height() / 2);
    return bg;
}

std::shared_ptr<ui::util::gpu::button> suggest_panel::make_close(const std::shared_ptr<rt::container>& in_group,
                                                             double in_width, ui::util::gpu::button::click_fn in_callback) {
    auto close = util::init_btn_using_texture(in_group, util::common_texture("btn/btn_close2"), nullptr,
                                              std::move(in_callback), 0, 0, true);
    // Sticks out 12 past the top and right edges: a button 60 wide on a 540 panel starts at 492
    // and ends at 552.
    if (close) close->set_position(in_width - close->width() + 12, -12);
    return close;
}

}  // namespace ui::popups::card_suggest
