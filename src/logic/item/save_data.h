#pragma once
// The item store "item_data": each stored item's count and use state under
// "i", keyed "0" to "10" (null for the numbers that name no item), as one
// enciphered object. The run's free and used flags are not kept. Nothing
// is written before the store has been read once in this process, so
// start-up cannot overwrite it with the table's start values.
#include "logic/user/save_data_pattern.h"

namespace logic::item {

class save_data : public logic::user::account_store<save_data, logic::user::save_data_pattern> {
public:
    static constexpr const char* DATA_NAME = "item_data";

    explicit save_data(guard in_guard) : account_store(in_guard, DATA_NAME) {}

    // Takes every stored item that names a row; false when there is no
    // readable store (the table keeps what it holds).
    bool load();
    // False before the first load or when the store cannot be written.
    bool save();

private:
    bool did_load_ = false;
};

}  // namespace logic::item
