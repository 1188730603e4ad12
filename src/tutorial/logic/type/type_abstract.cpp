/*
 * Gives the scripts their touch mask and their speech bubbles on the tutorial overlay. The named
 * speakers are fixed places handed to say_down, which shares one helper with say_up. Without an
 * overlay or a bubble nothing is drawn and the result is false.
 */
#include "tutorial/logic/type/type_abstract.h"

#include "logic/enums.h"
#include "tutorial/ui/gpu_mask.h"
#include "tutorial/ui/tools/btn_next_pen.h"
#include "tutorial/ui/tools/talk_msg.h"
#include "tutorial/ui/tutorial.h"

namespace tutorial::logic::type {

// The empty rectangle makes the mask cover the whole screen. The pen is optional: the result is
// true without it.
bool type_abstract::set_enable_touch_event(double in_to_alpha, double in_from_alpha, double in_duration) {
    if (!tutorial_) return false;
    tutorial_->mask().set_info(0, 0, 0, 0, in_to_alpha, in_from_alpha, in_duration);
    tutorial_->add_mask_touch_event();
    if (tutorial_->btn_next_pen()) tutorial_->btn_next_pen()->show();
    return true;
}

namespace {
// Placed before it is shown, so the bubble does not appear where the last speaker stood.
bool say(ui::tools::talk_msg* in_bubble, const std::string& in_text, double in_x, double in_y, double in_pointer_x) {
    if (!in_bubble) return false;
    in_bubble->set_pos(in_x, in_y, in_pointer_x);
    in_bubble->show(in_text);
    return true;
}
}  // namespace

bool type_abstract::say_down(const std::string& in_text, double in_x, double in_y, double in_pointer_x) {
    return tutorial_ && say(tutorial_->talk_msg_down().get(), in_text, in_x, in_y, in_pointer_x);
}

bool type_abstract::say_up(const std::string& in_text, double in_x, double in_y, double in_pointer_x) {
    return tutorial_ && say(tutorial_->talk_msg_up().get(), in_text, in_x, in_y, in_pointer_x);
}

// Counted up from the foot of the screen: were HEIGHT 1280, y would be 690.
bool type_abstract::say_kolu_game_down(const std::string& in_text) {
    return say_down(in_text, 50, ::logic::enums::HEIGHT - 590, 300);
}
bool type_abstract::say_cook_game_start(const std::string& in_text) { return say_down(in_text, 50, 130, 100); }
bool type_abstract::say_lock_killer_game_start(const std::string& in_text) { return say_down(in_text, 200, 130, 370); }
// Same x and pointer as at the start, 170 lower.
bool type_abstract::say_cook_game_end(const std::string& in_text) { return say_down(in_text, 50, 300, 100); }
bool type_abstract::say_lock_killer_game_end(const std::string& in_text) { return say_down(in_text, 200, 300, 370); }

}  // namespace tutorial::logic::type
