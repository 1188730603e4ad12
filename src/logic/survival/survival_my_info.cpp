/*
 * Holds the season and best scores to their rising rule and writes the store when a best score is
 * accepted.
 */
#include "logic/survival/survival_my_info.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/survival/save_data.h"

namespace logic::survival {

survival_my_info& survival_my_info::getInstance() {
    return common_lib::owner::account().get<survival_my_info>(
        [] { return std::unique_ptr<survival_my_info>(new survival_my_info(guard{})); });
}

void survival_my_info::set_score(std::uint32_t in_value) {
    if (in_value < score_) return;
    score_ = in_value;
    // With a best of 900, a season score of 500 is kept but refused here, so nothing is saved.
    set_best_score(in_value);
}

void survival_my_info::set_best_score(std::uint32_t in_value) {
    if (in_value < best_score_) return;
    best_score_ = in_value;
    save_data::getInstance().save();
}

bool survival_my_info::reset() {
    // Assigned directly, since the score setters would ignore a drop to 0.
    score_ = best_score_ = total_rank_ = total_user_ = league_ = group_ = 0;
    save_data::getInstance().save();
    return true;
}

}  // namespace logic::survival
