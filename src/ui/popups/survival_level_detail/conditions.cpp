/*
 * Supplies the sentence and the test for each condition type and makes the matching row. Each
 * describe fills one value into a localized text, and each met asks a manager for the player's
 * present state, so an answer holds for the moment set_info ran.
 */
#include "ui/popups/survival_level_detail/conditions.h"

#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/survival/survival_manager.h"
#include "logic/survival/survival_my_info.h"

namespace ui::popups::survival_level_detail {

namespace {
using logic::lang::lang_enum;

std::string fill(std::int32_t in_text, const std::string& in_value) {
    return logic::lang::lang_format::fill(logic::lang::text_of(in_text), {in_value});
}
}  // namespace

std::string condition_prev_level::describe(std::uint32_t in_need_value) const {
    return fill(lang_enum::TXT_SURVIVAL_OPEN_PREV_LV, std::to_string(in_need_value));
}

bool condition_prev_level::met(std::uint32_t in_need_value) const {
    // The need is the level below the one shown: for level 5 it is 4, met once enable_level() is 4
    // or more.
    return logic::survival::survival_manager::getInstance().enable_level() >= in_need_value;
}

std::string condition_stage_clear::describe(std::uint32_t in_need_value) const {
    return fill(lang_enum::TXT_SURVIVAL_CLEAR_STAGE, std::to_string(in_need_value));
}

bool condition_stage_clear::met(std::uint32_t in_need_value) const {
    return logic::stage_data::info::stage_info_manager::getInstance().is_clear_stage(in_need_value, 0);
}

std::string condition_survival_score::describe(std::uint32_t in_need_value) const {
    return fill(lang_enum::TXT_SURVIVAL_GET_SCORE, logic::game::UserCurrency::thousandsSeperate(in_need_value));
}

bool condition_survival_score::met(std::uint32_t in_need_value) const {
    // Reaching the score exactly is enough: a need of 5000 is met by a best of 5000, not by 4999.
    return logic::survival::survival_my_info::getInstance().best_score() >= in_need_value;
}

// A new type needs a case here, a higher TYPE_END so that the list's loop reaches it, and an entry
// in the needs array of condition_list::set_info. A null result is skipped by the list.
std::shared_ptr<condition_abstract> condition_factory::make(std::uint32_t in_type) {
    switch (in_type) {
        case condition_enum::TYPE_PREV_LEVEL: return std::make_shared<condition_prev_level>();
        case condition_enum::TYPE_STAGE_CLEAR: return std::make_shared<condition_stage_clear>();
        case condition_enum::TYPE_SURVIVAL_SCORE: return std::make_shared<condition_survival_score>();
        default: return nullptr;
    }
}

}  // namespace ui::popups::survival_level_detail
