#pragma once
// The five survival leagues, S (1) to D (5), built in full at first use
// (their names resolved then). A player's league and group always come
// from the server; this table names and pictures them, turns a top
// percentage into the league it falls in and a group rank into its prize.
#include <cstdint>
#include <map>
#include <string>

#include "logic/reward/reward_detail_data.h"
#include "logic/survival/league/league_info.h"

namespace logic::survival::league {

class league_info_manager {
    struct guard {};

public:
    // Group ranks per prize range: 1, 2-5, 6-10, 11-30, 31-50, 51-100.
    static constexpr std::uint32_t NO_RANGE = 99;

    explicit league_info_manager(guard);
    league_info_manager(const league_info_manager&) = delete;
    league_info_manager& operator=(const league_info_manager&) = delete;

    static league_info_manager& getInstance();

    // Null for league 0 and any number outside 1 to 5.
    const league_info* get_data(std::uint32_t in_league) const;
    // 0, "" and "" for a league without a record.
    std::uint32_t get_allocation_ratio(std::uint32_t in_league) const;
    std::string get_name(std::uint32_t in_league) const;
    std::string get_filename(std::uint32_t in_league) const;
    // The league a top percentage falls in, 1 to 5 (0 counts as the top).
    std::uint32_t calc_league(std::uint32_t in_percent) const;
    // The prize of a group rank in a league; null outside ranks 0 to 100,
    // past the league's list, or for a league without a record.
    const reward::reward_detail_data* get_reward(std::uint32_t in_league, std::uint32_t in_rank) const;
    // The prize range of a group rank; NO_RANGE outside ranks 0 to 100.
    static std::uint32_t range_index(std::uint32_t in_rank);

    const std::map<std::uint32_t, league_info>& data() const { return data_; }

private:
    std::map<std::uint32_t, league_info> data_;
};

}  // namespace logic::survival::league
