#pragma once
// The stage store "stage_data": the player's stage results under
// "stage_info", keyed by stage index, each {star, best_score,
// my_best_score}. Only stages with a star or a score are written; levels
// are not stored, the numbering gives them again at every start.
#include "logic/user/save_data_pattern.h"

namespace logic::stage_data {

class save_data : public user::account_store<save_data, user::save_data_pattern> {
public:
    static constexpr const char* DATA_NAME = "stage_data";
    static constexpr const char* KEY_INFO = "stage_info";

    explicit save_data(guard in_guard) : account_store(in_guard, DATA_NAME) {}

    bool save();
    // Hands the stored results to the progress records; false when there
    // is no readable store.
    bool load();
    // Nothing to clear: the records are reset by their manager.
    bool reset() { return true; }
};

}  // namespace logic::stage_data
