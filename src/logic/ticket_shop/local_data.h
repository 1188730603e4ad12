#pragma once
// The ticket roulette's eight prizes, in wheel order: loaded at start-up
// from the shipped table and replaced by the server's copy at the first
// visit of a logged-in process. Position k holds the prize of index k.
#include <cstdint>
#include <string>
#include <vector>

#include "logic/table/guarded_local_data.h"
#include "logic/ticket_shop/ticket_shop_data.h"

namespace logic::ticket_shop {

class local_data : public table::guarded_local_data {
    struct guard {};

public:
    static constexpr const char* FILENAME = "data/kolly_ticket_shop";
    static constexpr const char* TAG = "ticket shop local data";

    explicit local_data(guard) : guarded_local_data(FILENAME, TAG) {}
    static local_data& getInstance();

    // The first prize of that index; null for none.
    const ticket_shop_data* get_data_using_index(std::int64_t in_index) const;
    // The server's prizes as groups of (index, reward type, count,
    // probability in hundredths of a percent, kept in whole percent),
    // replacing the held ones. False, and nothing changed, when a value is
    // no number in its range or no group is complete.
    bool load_using_server(const std::vector<std::string>& in_answer);
    // The device's draw: a uniform roll in [0, 100) from the game's random
    // source walked through the running sums of the probabilities (a roll
    // equal to a sum goes to the next prize); -1 when the roll lies at or
    // beyond their total or the table is empty.
    std::int32_t get_random_pick_index() const;
    // The prize a roll in [0, 100) falls on, by the same walk.
    std::int32_t pick_index_for_roll(double in_roll) const;
    const std::vector<ticket_shop_data>& data() const { return data_; }

protected:
    std::string build_records(const rt::json_value& in_table) override;

private:
    std::vector<ticket_shop_data> data_;
};

}  // namespace logic::ticket_shop
