#pragma once
// Which first-time helps the start of a stage prompts, and in what order:
// the helps of the booster items taken into the run, then the move-limit
// help, then the help of the stage's mission. Each is prompted once in a
// player's life (the help manager remembers what was seen).
#include <vector>

#include "logic/help/help_enum.h"
#include "logic/stage_data/data/stage_data.h"

namespace ui::popups::start_info::start_help {

// The help of the stage's mission; TYPE_NONE for a mission without one.
logic::help::help_type mission_help_type(const logic::stage_data::data::stage_data& in_stage);
// Whether the move-limit help is due at the next start: never without a
// move limit, and never together with an unseen mission help.
bool need_show_move_limit_help(const logic::stage_data::data::stage_data& in_stage,
                               logic::help::help_type in_mission_help);
// The unseen helps due at a start, in the order they are prompted.
std::vector<logic::help::help_type> make_help_type_vec(logic::help::help_type in_mission_help,
                                                       bool in_need_show_move_limit_help);

}  // namespace ui::popups::start_info::start_help
