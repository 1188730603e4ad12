#pragma once
// The survival store "survival_data": the chosen level ("c_l"), the highest
// opened level ("e_l") and the best score ("b_s"), as plain numbers. Read
// once at start-up; written whenever one of them changes. Levels read back
// are held to 1 <= chosen <= opened <= the last level, so a store cut short
// or edited cannot name a level the table does not have.
#include "logic/user/account_store.h"

namespace logic::survival {

class save_data : public user::account_store<save_data> {
public:
    static constexpr const char* DATA_NAME = "survival_data";
    static constexpr const char* KEY_CURRENT_LEVEL = "c_l";
    static constexpr const char* KEY_ENABLE_LEVEL = "e_l";
    static constexpr const char* KEY_BEST_SCORE = "b_s";

    explicit save_data(guard in_guard) : account_store(in_guard, DATA_NAME) {}

    // False only when the store cannot be written.
    bool save();
    // False, leaving the start values, when the store is missing,
    // unreadable or has no chosen level.
    bool load();
};

}  // namespace logic::survival
