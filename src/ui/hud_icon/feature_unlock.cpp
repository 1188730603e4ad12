/*
 * Answers from the reward table which stage opens a feature, and from the stage records whether it
 * is open. is_open() builds on unlock_level(), so both follow the same row.
 */
#include "ui/hud_icon/feature_unlock.h"

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/reward/local_data.h"
#include "logic/stage_data/info/stage_info_manager.h"

namespace ui::hud_icon {

std::optional<std::uint32_t> feature_unlock::unlock_level(std::uint32_t in_reward_type) {
    const logic::reward::reward_data* row = logic::reward::local_data::getInstance().get_data_using_type(in_reward_type);
    if (!row) return std::nullopt;
    return row->stage_lv();
}

bool feature_unlock::is_open(std::uint32_t in_reward_type) {
    const std::optional<std::uint32_t> level = unlock_level(in_reward_type);
    // Tests that a level is present, not its value: a level of 0 would still be looked up.
    return level && logic::stage_data::info::stage_info_manager::getInstance().is_clear_stage(
                        *level, 0);
}

std::string feature_unlock::lock_text(std::uint32_t in_level) {
    return logic::lang::lang_format::fill(logic::lang::text_of(logic::lang::lang_enum::TXT_OPEN_AFTER_STAGE_CLEAR),
                                          {std::to_string(in_level)});
}

}  // namespace ui::hud_icon
