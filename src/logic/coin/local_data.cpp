/*
 * Hands out the gold per coin kind from a fixed array copied into gold_ by build_records: kind 2
 * then pays 5, while kind 4, past the end, gets 0.
 */
#include "logic/coin/local_data.h"

#include <memory>

#include "common_lib/owner/owners.h"

namespace logic::coin {

local_data& local_data::getInstance() {
    return common_lib::owner::application().get<local_data>(
        [] { return std::unique_ptr<local_data>(new local_data(guard{})); });
}

std::uint32_t local_data::get_gold(std::uint32_t in_coin_type) const {
    if (!gold_ || gold_->size() <= in_coin_type) return 0;
    return (*gold_)[in_coin_type];
}

std::string local_data::build_records(const rt::json_value&) {
    gold_ = GOLD;
    return "";
}

}  // namespace logic::coin
