#pragma once
// The friends' best scores per stage, for the ranking strip and the
// success form's crown, and the one formula of a run's total score. A
// stage's list comes from the server the first time the strip needs it and
// lives until logout; afterwards only the player's own new bests change
// it. Nothing is stored on the device. Every change raises refresh_event
// on the instance ("event_refresh" {}), never on the game's bus.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "logic/score/ranking_data.h"
#include "logic/score/ranking_info.h"
#include "logic/score/score_data.h"
#include "runtime/events/event_dispatcher.h"

namespace logic::score {

class score_manager : public rt::event_dispatcher {
    struct guard {};

public:
    static constexpr const char* EVENT_REFRESH = "event_refresh";
    struct refresh_event {};

    explicit score_manager(guard) {}
    static score_manager& getInstance();

    // (score + distance score) raised by the bonus share in_offset (0.1 for
    // +10 %), cut to a whole number; the sum stops at the largest count
    // instead of wrapping, and the total stays within 0 and that count.
    static std::uint32_t calc_score(std::uint32_t in_score, std::uint32_t in_dist_score, double in_offset);

    // Sorts the list (highest first, equal scores in the given order) and
    // keeps it as the stage's, replacing an earlier one; true.
    bool set_data(std::uint32_t in_level, std::uint32_t in_depth, std::vector<ranking_data> in_data);
    // Null while the stage has no list.
    const std::vector<ranking_data>* get_ranking_vec(std::uint32_t in_level, std::uint32_t in_depth) const;
    // The entry at the 1-based place; null outside the list.
    static const ranking_data* get_ranking_data_using_rank2(const std::vector<ranking_data>* in_vec, std::int32_t in_rank);
    // The 1-based place of the uid in the stage's list (entries of score 0
    // count too); -1 without a list or without the uid.
    std::int32_t find_rank(std::uint32_t in_level, std::uint32_t in_depth, const std::string& in_uid) const;
    // Enters the uid's score in the stage's list or raises it; false, and
    // nothing changes, without a list or for a score below the stored one.
    bool update_score(std::uint32_t in_level, std::uint32_t in_depth, const std::string& in_uid, std::uint32_t in_score);
    void dispatch_refresh() { raise(refresh_event{}); }
    [[nodiscard]] rt::subscription listen_refresh(std::function<void()> in_fn);
    // The row of a friend (their name, picture and costume) or of the
    // player; none for anybody else.
    std::optional<ranking_info> make_ranking_info(std::uint32_t in_rank, const ranking_data* in_entry) const;
    bool reset();

private:
    score_data* find(std::uint32_t in_level, std::uint32_t in_depth);
    const score_data* find(std::uint32_t in_level, std::uint32_t in_depth) const;

    std::vector<score_data> data_;
};

}  // namespace logic::score
