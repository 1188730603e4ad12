#pragma once
// The survival store "survival_data": the chosen level ("c_l"), the highest
// opened level ("e_l") and the best score ("b_s"), as plain numbers. Read
// once at start-up; written whenever one of them changes. Levels read back
// are held to 1 <= chosen <= opened <= the last level, so a store cut short
// or edited cannot name a level the table does not have.
#include <memory>

#include "runtime/io/local_store.h"

namespace logic::survival {

class save_data {
    struct guard {};

public:
    static constexpr const char* DATA_NAME = "survival_data";
    static constexpr const char* KEY_CURRENT_LEVEL = "c_l";
    static constexpr const char* KEY_ENABLE_LEVEL = "e_l";
    static constexpr const char* KEY_BEST_SCORE = "b_s";

    explicit save_data(guard) {}
    save_data(const save_data&) = delete;
    save_data& operator=(const save_data&) = delete;

    static save_data& getInstance();

    // False only when the store cannot be written.
    bool save();
    // False, leaving the start values, when the store is missing,
    // unreadable or has no chosen level.
    bool load();

private:
    // Opened on first use, so the storage directory in force then is used.
    rt::local_store& record();

    std::unique_ptr<rt::local_store> record_;
};

}  // namespace logic::survival
