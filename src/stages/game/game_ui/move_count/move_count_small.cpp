/*
 * Keeps the moves left in remain_count_ and mirrors them in the label, with -1 standing for no
 * number. Adding and subtracting go through set_move_count(), so count and text change together.
 * The label's side is separate state: set_direction() slides it there with one reused tween.
 */
#include "stages/game/game_ui/move_count/move_count_small.h"

#include <algorithm>
#include <string>

#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"
#include "stages/game/game_ui/move_count/count_face.h"

namespace stages::game::game_ui::move_count {

namespace {
constexpr double TEXT_SIZE = 20;
}

move_count_small::move_count_small() : text_(add_count_face(*this, "game/ui/move_count/small", TEXT_SIZE)) {
    set_touchable(false);
    set_position(RIGHT_X, Y);
}

bool move_count_small::set_move_count(std::int32_t in_count) {
    remain_count_ = in_count;
    if (-1 == in_count) {
        if (text_) text_->set_text("");
        return false;
    }
    if (text_) text_->set_text(std::to_string(in_count));
    return true;
}

bool move_count_small::refresh(std::int32_t in_count) {
    if (!set_move_count(in_count)) {
        rt::container::set_visible(false);
        return false;
    }
    set_alpha(1);
    rt::container::set_visible(true);
    return true;
}

std::int32_t move_count_small::add_move_count(std::int32_t in_count) {
    set_move_count(remain_count_ + in_count);
    return remain_count_;
}

std::int32_t move_count_small::sub_move_count(std::int32_t in_count) {
    // The floor also keeps the result away from -1, which would empty the label: 3 moves less 4
    // gives 0, not -1.
    set_move_count(std::max(0, remain_count_ - in_count));
    return remain_count_;
}

bool move_count_small::refresh_visible() {
    if (!text_ || text_->text().empty()) {
        rt::container::set_visible(false);
        return false;
    }
    set_alpha(1);
    rt::container::set_visible(true);
    return true;
}

void move_count_small::hide() {
    // With no side remembered, the next set_direction() differs from current_dir_ and is not
    // turned away as a repeat.
    current_dir_ = DIR_NONE;
    set_alpha(1);
    rt::container::set_visible(false);
}

bool move_count_small::set_direction(std::uint32_t in_dir) {
    // A repeated call for the same side leaves a running slide alone instead of starting it over.
    // After clear() there is no tween and nothing moves.
    if (in_dir == current_dir_ || !slide_) return false;
    double to_x = 0;
    if (DIR_LEFT == in_dir) {
        to_x = LEFT_X;
    } else if (DIR_RIGHT == in_dir) {
        to_x = RIGHT_X;
    } else {
        return false;
    }
    // Set only once the side is known to be valid, so an unknown value leaves the remembered side
    // as it was.
    current_dir_ = in_dir;
    stop_slide();
    auto me = self<rt::display_object>();
    slide_->reset(me, SLIDE_SEC, rt::transition::linear);
    slide_->animate(rt::props::x(me), to_x);
    rt::juggler::main().add(slide_);
    return true;
}

void move_count_small::clear() {
    stop_slide();
    slide_.reset();
    remove_children(true);
    text_.reset();
}

void move_count_small::stop_slide() {
    if (!slide_) return;
    rt::juggler::main().remove(slide_.get());
    slide_->stop();
}

}  // namespace stages::game::game_ui::move_count
