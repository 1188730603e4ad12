// The game screen: how a run comes to its end, the end scenery's moves and
// the offers the result decision asks for.
#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/goal_in_view.h"
#include "logic/stage_data/stage_data_enum.h"
#include "obj/character/runaway/runaway_list.h"
#include "stages/game/game_data.h"
#include "stages/game/game_end/obj/finish_line.h"
#include "stages/game/game_end/obj/gate.h"
#include "stages/game/game_ui/word/picture_banner.h"
#include "stages/game/result/run_record.h"
#include "stages/game/scene/chance_scene.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/state_end.h"
#include "stages/game/state/game_end/state_end_chaser_appear.h"
#include "stages/game/state/game_end/state_move_carpet.h"
#include "ui/figure/friend/friend_list.h"

namespace stages::game {

namespace {

using logic::enums;
namespace end_state = state::game_end;

}  // namespace

bool stage_field::set_game_end(std::uint32_t in_dead_reason) {
    if (!brain_ || !state_machine()) return false;
    using play_state = brain::play_state;
    play_state* end = nullptr;
    switch (in_dead_reason) {
        case enums::DEAD_REASON_NONE: end = &end_state::state_move_carpet::getInstance(); break;
        case enums::DEAD_REASON_MONSTER: end = &end_state::state_end::getInstance(); break;
        case enums::DEAD_REASON_OUT_OF_SIGHT_RUNAWAY:
        case enums::DEAD_REASON_CHASER:
        case enums::DEAD_REASON_WALL:
        case enums::DEAD_REASON_HP: end = &end_state::state_end_chaser_appear::getInstance(); break;
        default: game_data().set_dead_reason(enums::DEAD_REASON_NONE); return false;
    }
    game_data().set_dead_reason(in_dead_reason);
    // A sweep booked earlier in this frame would take the ended run back into play.
    brain_->cancel_booked_switches();
    if (enums::DEAD_REASON_OUT_OF_SIGHT_RUNAWAY == in_dead_reason) {
        if (runaway_list_) runaway_list_->hide();
        if (auto* word = ui_scene_ ? ui_scene_->chase_fail() : nullptr) word->show();
    }
    state_machine()->change_state(end);
    return true;
}

bool stage_field::update_finish_line(double in_px) {
    if (!brain_ || !game_data().is_reserved_stage_end()) return false;
    auto* line = finish_line();
    if (!line) return false;
    const bool was_on_screen = line->stands_on_screen();
    const bool moved = line->move(in_px);
    if (!was_on_screen && line->stands_on_screen()) logic::game::game_bus::raise(logic::game::goal_in_view{});
    return moved;
}

bool stage_field::update_game_end(double in_px) {
    if (gate_) gate_->update(in_px);
    if (friend_list_) friend_list_->move(in_px);
    return bg_scene_ && bg_scene_->update_game_end(in_px);
}

// A survival run is offered its own revival whatever ended it; a stage run
// only when it did not arrive.
bool stage_field::show_chance_popup(std::uint32_t in_fail_reason) {
    if (!brain_ || !chance_scene_) return false;
    const auto record = result::run_record::make(brain_->shared_game_data());
    if (game_data().is_survival_mode()) return chance_scene_->show_revival_survival(record);
    if (enums::DEAD_REASON_NONE == in_fail_reason) return false;
    return chance_scene_->show_revival(record);
}

// Bonus-gold stages have no result of their own; this does nothing.
bool stage_field::show_result_bonus_stage() { return true; }

}  // namespace stages::game
