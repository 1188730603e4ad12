/*
 * Turns card_step entries into a hole in the mask, a gold frame and a pointing finger. For each
 * row, on_row picks the entries with the same step and apply_card_step draws them on the card-shop
 * layer, which a make_layer entry has to create first. Beside this runs a subscription to
 * card_manager's pick events, held from construction until clear(): a refused or failed action
 * during a busy step ends the lesson.
 */
#include "tutorial/logic/type/card/card_lesson.h"

#include <algorithm>

#include "logic/Session.h"
#include "logic/card/card_enum.h"
#include "logic/card/card_manager.h"
#include "logic/enums.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/ui/gpu_mask.h"
#include "tutorial/ui/tools/layer_card_shop.h"
#include "tutorial/ui/tutorial.h"

namespace tutorial::logic::type::card {

std::optional<handed_rect> handed_rect::from(const rt::payload& in_data) {
    // All four keys or nothing: a payload with x, y and width but no height gives nullopt.
    for (const char* key : {"x", "y", "width", "height"})
        if (!in_data.has(key)) return std::nullopt;
    return handed_rect{in_data["x"].as_real(0), in_data["y"].as_real(0), in_data["width"].as_real(0),
                       in_data["height"].as_real(0)};
}

// The card entries and busy steps are kept as spans, not copies, so the arrays behind them must
// outlive the lesson.
card_lesson::card_lesson(std::uint32_t in_type, ui::tutorial& in_tutorial, std::uint32_t in_step_end,
                         std::span<const step_row> in_rows, std::span<const card_step> in_cards,
                         std::span<const std::uint32_t> in_busy_steps)
    : table_script(in_type, in_tutorial, in_step_end, in_rows), cards_(in_cards), busy_steps_(in_busy_steps) {
    listen_for_failures();
}

bool card_lesson::clear() {
    // The callback captures this, so the subscription goes before the base class clears.
    pick_heard_.reset();
    return table_script::clear();
}

double card_lesson::bottom_frame_y() {
    return ::logic::enums::is_small_resolution() ? ::logic::enums::HEIGHT - BOTTOM_FRAME_HEIGHT : BOTTOM_FRAME_Y;
}

// A tall screen gives 1000 + 50 = 1050; a small one gives HEIGHT - 162 + 25, which is HEIGHT -
// 137.
double card_lesson::bottom_finger_y() {
    return bottom_frame_y() + (::logic::enums::is_small_resolution() ? SMALL_FINGER_Y : BOTTOM_FINGER_Y);
}

void card_lesson::on_row(const step_row& in_row, const rt::payload& in_data) {
    // The loop does not stop at the first match: one step may own several entries, drawn in table
    // order.
    for (const card_step& each : cards_)
        if (each.step == in_row.step) apply_card_step(each, in_data);
}

void card_lesson::apply_card_step(const card_step& in_card, const rt::payload& in_data) {
    if (card_tool::make_layer == in_card.tool) {
        tutorial_->init_layer_card_shop();
        return;
    }
    // Without the layer the step is skipped whole, its hole in the mask included.
    const auto& layer = tutorial_->layer_card_shop();
    if (!layer) return;
    switch (in_card.tool) {
        case card_tool::make_layer: break;
        case card_tool::at_bottom: {
            const double y = bottom_frame_y();
            set_guide_img(in_card.frame, in_card.x, y, BOTTOM_FRAME_WIDTH, BOTTOM_FRAME_HEIGHT);
            if (in_card.finger) layer->show_help_point(in_card.x + in_card.finger_x, bottom_finger_y());
            break;
        }
        case card_tool::at_rect:
        case card_tool::frame_at_rect: {
            const std::optional<handed_rect> rect = handed_rect::from(in_data);
            // frame_at_rect short-circuits past the mask call. With a rectangle at (100, 300), an
            // at_rect entry of -10, -20, true, 20, 70 puts the frame at (90, 280) and the finger
            // at (120, 370).
            if (!rect || (card_tool::at_rect == in_card.tool && !set_mask_using_data(in_data))) break;
            layer->show_img(in_card.frame, rect->x + in_card.x, rect->y + in_card.y);
            if (in_card.finger) layer->show_help_point(rect->x + in_card.finger_x, rect->y + in_card.finger_y);
            break;
        }
        case card_tool::frame:
            layer->show_img(in_card.frame, in_card.x, in_card.y);
            if (in_card.finger) layer->show_help_point(in_card.finger_x, in_card.finger_y);
            break;
    }
}

bool card_lesson::set_mask_using_data(const rt::payload& in_data) {
    const std::optional<handed_rect> rect = handed_rect::from(in_data);
    if (!rect) return false;
    // The last value is where set_guide_img passes GUIDE_ALPHA: 0.01 leaves the screen almost
    // undimmed.
    tutorial_->mask().set_info(rect->x, rect->y, rect->width, rect->height, 0.01);
    return true;
}

void card_lesson::set_guide_img(std::uint32_t in_frame, double in_x, double in_y, double in_width, double in_height) {
    tutorial_->mask().set_info(in_x, in_y, in_width, in_height, GUIDE_ALPHA);
    if (const auto& layer = tutorial_->layer_card_shop()) layer->show_img(in_frame, in_x, in_y);
}

bool card_lesson::is_busy_step(std::uint32_t in_step) const {
    return std::find(busy_steps_.begin(), busy_steps_.end(), in_step) != busy_steps_.end();
}

// A failed reinforcement is told by the shop itself; a refusal is told here.
void card_lesson::listen_for_failures() {
    pick_heard_ = ::logic::card::card_manager::getInstance().on<::logic::card::card_manager::pick_event>(
        [this](const ::logic::card::card_manager::pick_event& in_event) {
            const bool refused = -1 == in_event.index;
            if (!refused && ::logic::card::card_enum::REINFORCE_FAIL_INDEX != in_event.index) return;
            if (!tutorial_ || !tutorial_->tuto_mgr()) return;
            tutorial_manager& lessons = *tutorial_->tuto_mgr();
            // Pick events also arrive while another lesson plays or between guided actions; those
            // must not end this one.
            if (!lessons.is_playing(type()) || !is_busy_step(lessons.current_step())) return;
            lessons.end();
            if (refused) ::logic::Session::getInstance().show_error_popup();
        });
}

}  // namespace tutorial::logic::type::card
