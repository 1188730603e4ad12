/*
 * Turns a score or an amount of gold into a text that pops over a board cell. Both entry points
 * reject 0 and differ in text, size, colour and rise time. The routine they share places the text,
 * scales it up, then chains a second tween that lifts and fades it before it is removed. Nothing
 * is kept between calls, so numbers can overlap and each runs its own course.
 */
#include "stages/game/effect/score_effect.h"

#include "common_lib/font/bitmap_font_gpu.h"
#include "obj/tile/util_tile.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"
#include "runtime/text/bitmap_font.h"
#include "runtime/text/text_field.h"

namespace stages::game::effect {

bool score_effect::make_effect(const logic::util::position& in_cell, std::uint32_t in_score, double in_board_y,
                               std::uint32_t in_color) {
    if (0 == in_score) return false;
    show_number(in_cell, in_board_y, std::to_string(in_score), SCORE_SIZE, in_color, SCORE_RISE_DURATION);
    return true;
}

bool score_effect::make_gold_effect(const logic::util::position& in_cell, std::uint32_t in_gold, double in_board_y) {
    if (0 == in_gold) return false;
    show_number(in_cell, in_board_y, std::to_string(in_gold) + "G", GOLD_SIZE, GOLD_COLOR, GOLD_RISE_DURATION);
    return true;
}

void score_effect::show_number(const logic::util::position& in_cell, double in_board_y, std::string in_text,
                               double in_size, std::uint32_t in_color, double in_rise_duration) {
    const auto at = obj::tile::util_tile::calc_real_pos(static_cast<int>(in_cell.x), static_cast<int>(in_cell.y),
                                                        static_cast<int>(in_board_y));
    // The lookup can give null, so the pointer is tested before face() is read.
    auto font = common_lib::font::bitmap_font_gpu::getInstance().get_number_font();
    auto text = std::make_shared<rt::text_field>(BOX_WIDTH, BOX_HEIGHT, std::move(in_text), font ? font->face() : "",
                                                 in_size, in_color);
    // Centred both ways, so the number pops over the cell that broke.
    text->set_h_align(rt::h_align::center);
    text->set_v_align(rt::v_align::center);
    text->set_touchable(false);
    // The box is 200 wide and starts 50 left of the cell's point, so the centred text has its
    // middle 50 right of that point and, with a height of 100, 50 below it.
    const double x0 = at.x - 50;
    const double y0 = at.y;
    text->set_position(x0, y0);
    text->set_scale(0);
    add_child(text);

    // Grows about its box's centre, then rises and fades.
    auto pop = rt::juggler::main().tween(text.get(), text, POP_DURATION, rt::transition::ease_in_out_back);
    pop->set_delay_sec(POP_DELAY);
    pop->animate(rt::props::scale_x(text), 1).animate(rt::props::scale_y(text), 1);
    rt::display_object* node = text.get();
    pop->on_update([node, x0, y0] {
        // The back easing overshoots, and the formula holds there too: at scale 1.1 the box moves
        // 10 left of x0 and 5 above y0.
        const double scale = node->scale_x();
        node->set_position(x0 + (1 - scale) / 2 * BOX_WIDTH, y0 + (1 - scale) / 2 * BOX_HEIGHT);
    });
    std::weak_ptr<rt::text_field> weak = text;
    pop->on_complete([weak, in_rise_duration] {
        auto shown = weak.lock();
        if (!shown) return;
        auto rise = rt::juggler::main().tween(shown.get(), shown, in_rise_duration, rt::transition::linear);
        // The lift counts from where the pop left the text: from y 200 it ends at 170.
        rise->animate(rt::props::y(shown), shown->y() - RISE).animate(rt::props::alpha(shown), 0);
        rise->on_complete([weak] {
            if (auto gone = weak.lock()) gone->remove_from_parent(true);
        });
    });
}

}  // namespace stages::game::effect
