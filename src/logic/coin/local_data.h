#pragma once
// The coin table: the gold one coin of each kind pays. Its file is one
// link of the start-up chain; the amounts themselves are the game's own and
// are set once the file is in, whatever it holds.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "logic/coin/coin_enum.h"
#include "logic/table/local_data_base.h"

namespace logic::coin {

class local_data : public table::local_data_base {
    struct guard {};

public:
    static constexpr const char* FILENAME = "data/kolly_coin";
    static constexpr const char* TAG = "coin_manager";
    // Gold of one coin, by coin kind.
    static constexpr std::array<std::uint32_t, 4> GOLD{1, 3, 5, 10};

    explicit local_data(guard) : local_data_base(FILENAME, TAG) {}
    static local_data& getInstance();

    // 0 for a kind without an amount (999 included) and before the file is in.
    std::uint32_t get_gold(std::uint32_t in_coin_type) const;

protected:
    std::string build_records(const rt::json_value& in_table) override;

private:
    std::optional<std::array<std::uint32_t, 4>> gold_;
};

}  // namespace logic::coin
