/*
 * Builds a right-aligned caption with a small move counter beside it, and shows or hides the pair
 * according to one number. The constructor creates both children once; set_info() then only feeds
 * the counter and switches visibility, and clear() lets go of both.
 */
#include "stages/game/game_ui/start_mission/move_info.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"

namespace stages::game::game_ui::start_mission {

namespace {
constexpr double LABEL_WIDTH = 200;
constexpr double LABEL_HEIGHT = 44;
constexpr double LABEL_SIZE = 26;
constexpr std::uint32_t LABEL_COLOR = 0x6B4226;
// Puts the counter at x 212, leaving a gap of 12 after the label's 200.
constexpr double COUNTER_X = LABEL_WIDTH + 12;
}  // namespace

move_info::move_info() {
    set_touchable(false);
    txt_label_ = std::make_shared<rt::text_field>(LABEL_WIDTH, LABEL_HEIGHT,
                                                  logic::lang::text_of(logic::lang::lang_enum::TXT_USE_MOVE_COUNT),
                                                  common_lib::font::font_finder::getInstance().title_font_gpu(),
                                                  LABEL_SIZE, LABEL_COLOR, true);
    txt_label_->set_h_align(rt::h_align::right);
    txt_label_->set_v_align(rt::v_align::center);
    add_child(txt_label_);
    counter_ = std::make_shared<move_count::move_count_small>();
    counter_->set_x(COUNTER_X);
    add_child(counter_);
}

bool move_info::set_info(std::int32_t in_move_count) {
    if (-1 == in_move_count) {
        hide();
        return false;
    }
    // Uses counter_ unchecked, so a real limit may only be passed before clear().
    counter_->refresh(in_move_count);
    show();
    return true;
}

void move_info::clear() {
    // Null after a first clear(), hence the check for a repeated call.
    if (counter_) counter_->clear();
    remove_children(true);
    counter_.reset();
    txt_label_.reset();
}

}  // namespace stages::game::game_ui::start_mission
