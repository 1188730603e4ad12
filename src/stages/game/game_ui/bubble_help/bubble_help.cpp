/*
 * Shows a short text over a bubble picture, popping it in and shrinking it out with a single scale
 * tween. Both show and finish_hide go through reset, which drops the pending timer, the tween and
 * the text, so nothing from an earlier showing reaches the next one. The side is kept in
 * current_dir_ across showings, and place turns it into a position and a mirrored or plain
 * picture.
 */
#include "stages/game/game_ui/bubble_help/bubble_help.h"

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "runtime/core/loop.h"
#include "stages/game/game_ui/bubble_help/bubble_help_enum.h"

namespace stages::game::game_ui::bubble_help {

namespace {
constexpr double TEXT_SIZE = 18;
constexpr std::uint32_t TEXT_COLOR = 0x000000;

// An unknown type says nothing.
std::string text_of_type(std::uint32_t in_type) {
    using logic::lang::lang_enum;
    switch (in_type) {
        case bubble_help_enum::TYPE_MATCH: return logic::lang::text_of(lang_enum::TXT_BUBBLE_HELP_MATCH);
        case bubble_help_enum::TYPE_AUTO_MOVE: return logic::lang::text_of(lang_enum::TXT_BUBBLE_HELP_AUTO_MOVE);
        case bubble_help_enum::TYPE_HELP_SEC3: return logic::lang::text_of(lang_enum::TXT_BUBBLE_HELP_STRUGGLE_SEC3);
        case bubble_help_enum::TYPE_THANKS: return logic::lang::text_of(lang_enum::TXT_BUBBLE_HELP_THANKS);
        case bubble_help_enum::TYPE_OOPS: return logic::lang::text_of(lang_enum::TXT_BUBBLE_HELP_OOPS);
        case bubble_help_enum::TYPE_HELP_SEC2: return logic::lang::text_of(lang_enum::TXT_BUBBLE_HELP_STRUGGLE_SEC2);
        case bubble_help_enum::TYPE_HELP_SEC1: return logic::lang::text_of(lang_enum::TXT_BUBBLE_HELP_STRUGGLE_SEC1);
        case bubble_help_enum::TYPE_DONT_TOUCH: return logic::lang::text_of(lang_enum::TXT_BUBBLE_HELP_DONT_TOUCH);
        case bubble_help_enum::TYPE_NEED_GOLD: return logic::lang::text_of(lang_enum::TXT_BUBBLE_HELP_NEED_GOLD);
        case bubble_help_enum::TYPE_MISSION_NOTICE:
            return logic::lang::text_of(lang_enum::TXT_BUBBLE_HELP_MISSION_NOTICE);
        default: return "";
    }
}
}  // namespace

bubble_help::bubble_help() {
    set_touchable(false);
    set_visible(false);
    double width = 0, height = 0;
    // Without the picture the bubble still works, but its text field is created with zero width
    // and height.
    if (auto tex = common_lib::image::image_manager::getInstance().get_texture_from_atlas(ATLAS, "help/help")) {
        picture_ = std::make_shared<rt::image>(tex);
        width = picture_->width();
        height = picture_->height();
        add_child(picture_);
    }
    text_ = std::make_shared<rt::text_field>(width, height, "",
                                             common_lib::font::font_finder::getInstance().title_font_gpu(), TEXT_SIZE,
                                             TEXT_COLOR, true);
    text_->set_h_align(rt::h_align::center);
    text_->set_v_align(rt::v_align::center);
    add_child(text_);
    place();
}

// The reset comes first so that an auto-hide left from an earlier call cannot close the new text
// early. The 1000 ms count from this call and include the 0.3 s pop, so the bubble rests at full
// size for about 0.7 s before it shrinks.
void bubble_help::show(std::uint32_t in_type, bool in_auto_hide) {
    reset();
    if (text_) text_->set_text(text_of_type(in_type));
    if (in_auto_hide) auto_hide_ = rt::loop::current().call_after_ms(AUTO_HIDE_MS, [this] { hide(true); });
    set_visible(true);
    tween_scale_.start(self<rt::display_object>(), POP_FROM, POP_FROM, 1, 1, POP_SEC, rt::transition::ease_out_bounce);
}

void bubble_help::hide(bool in_animate) {
    if (!visible()) return;
    if (!in_animate) {
        // Goes through reset, so the timer and any running tween are dropped here too.
        finish_hide();
        return;
    }
    // An explicit hide can come before the timer fires; left pending, the timer would start the
    // shrink a second time.
    auto_hide_.cancel();
    // A pop cut short leaves the bubble off its place; the shrink starts
    // from the full bubble where it belongs.
    tween_scale_.stop();
    place();
    // Tells set_direction that stopping the tween now must also finish the hide.
    is_shrinking_ = true;
    tween_scale_.start(self<rt::display_object>(), 1, 1, 0, 0, SHRINK_SEC, rt::transition::linear,
                       [this] { finish_hide(); });
}

// A call with the current side does nothing at all, even when in_stop_ani is set. A value other
// than DIR_LEFT or DIR_RIGHT is stored, but place then leaves the bubble where it was.
bool bubble_help::set_direction(std::uint32_t in_dir, bool in_stop_ani) {
    if (in_dir == current_dir_) return false;
    current_dir_ = in_dir;
    place();
    if (in_stop_ani) {
        tween_scale_.stop();
        // The shrink is cut off before its end, so the hide is completed here; otherwise the
        // bubble would stay visible half shrunk.
        if (is_shrinking_) finish_hide();
    }
    return true;
}

bool bubble_help::clear() {
    auto_hide_.cancel();
    tween_scale_.stop();
    is_shrinking_ = false;
    remove_children(true);
    picture_.reset();
    text_.reset();
    return true;
}

void bubble_help::reset() {
    auto_hide_.cancel();
    tween_scale_.stop();
    is_shrinking_ = false;
    if (text_) text_->set_text("");
    place();
}

void bubble_help::place() {
    if (DIR_LEFT == current_dir_) {
        set_position(LEFT_X, Y);
        // Mirrored in place, so it leans towards her from her left.
        if (picture_) {
            // At scale -1 the picture is drawn leftwards from its x, so x moves right by the
            // width: a picture 120 wide runs from 120 back to 0 and still covers the text's box.
            // The text is a separate child and is not mirrored.
            picture_->set_scale_x(-1);
            picture_->set_x(picture_->width());
        }
    } else if (DIR_RIGHT == current_dir_) {
        set_position(RIGHT_X, Y);
        if (picture_) {
            picture_->set_scale_x(1);
            picture_->set_x(0);
        }
    }
}

void bubble_help::finish_hide() {
    reset();
    set_visible(false);
}

}  // namespace stages::game::game_ui::bubble_help
