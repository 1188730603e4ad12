#pragma once
// The player's survival standing in the current season: season score, best
// score ever, total rank among all players, league and group. Scores only
// rise; a rising best score is saved in the survival store at once. Belongs
// to the logged-in player.
#include <cstdint>

namespace logic::survival {

class survival_my_info {
    struct guard {};

public:
    explicit survival_my_info(guard) {}
    survival_my_info(const survival_my_info&) = delete;
    survival_my_info& operator=(const survival_my_info&) = delete;

    static survival_my_info& getInstance();

    // The season score. A lower value is ignored; any other is taken and
    // offered to the best score too.
    std::uint32_t score() const { return score_; }
    void set_score(std::uint32_t in_value);
    // A lower value is ignored; any other is taken and the store saved.
    std::uint32_t best_score() const { return best_score_; }
    void set_best_score(std::uint32_t in_value);
    std::uint32_t total_rank() const { return total_rank_; }
    void set_total_rank(std::uint32_t in_value) { total_rank_ = in_value; }
    // Never 0 once the server has answered.
    std::uint32_t total_user() const { return total_user_; }
    void set_total_user(std::uint32_t in_value) { total_user_ = in_value; }
    // survival_enum's LEAGUE_NONE .. LEAGUE_D.
    std::uint32_t league() const { return league_; }
    void set_league(std::uint32_t in_value) { league_ = in_value; }
    std::uint32_t group() const { return group_; }
    void set_group(std::uint32_t in_value) { group_ = in_value; }

    // The stored best score, taken as it is (no rising rule, no save).
    void load(std::uint32_t in_best_score) { best_score_ = in_best_score; }
    // Every field 0, then the store is saved. True.
    bool reset();

private:
    std::uint32_t score_ = 0;
    std::uint32_t best_score_ = 0;
    std::uint32_t total_rank_ = 0;
    std::uint32_t total_user_ = 0;
    std::uint32_t league_ = 0;
    std::uint32_t group_ = 0;
};

}  // namespace logic::survival
