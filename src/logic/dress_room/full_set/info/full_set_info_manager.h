#pragma once
// The progress of the five full sets, one record a set, made the first time
// a set is asked for. The dress store keeps the owned ones; the server's
// list replaces them after a login.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "logic/dress_room/full_set/info/full_set_info.h"
#include "logic/game/record_merge.h"

namespace logic::dress_room::full_set::info {

class full_set_info_manager {
    struct guard {};

public:
    static constexpr std::uint32_t SET_COUNT = 5;

    using json = full_set_info::json;
    // Told when a set's level rises, so that the level-up popup can wait
    // in the popup queue; the popup layer sets it.
    using level_up_fn = std::function<void(std::uint32_t in_full_set_index)>;

    explicit full_set_info_manager(guard) {}
    static full_set_info_manager& getInstance();

    // The set's record, made when absent; null for an index of 5 or more.
    full_set_info* get_data(std::uint32_t in_index);
    // The stored level; 0 for an index of 5 or more.
    std::uint32_t get_level(std::uint32_t in_full_set_index);
    // The experience and the one before its latest change; -1 for an index
    // of 5 or more.
    std::int64_t get_exp(std::uint32_t in_full_set_index);
    std::int64_t get_prev_exp(std::uint32_t in_full_set_index);
    // Passes the value to the set's record; false only for an index of 5 or more.
    bool set_exp(std::uint32_t in_full_set_index, std::int64_t in_exp);
    // The set's score and gold bonus in percent at its level; 0 for an
    // index of 5 or more.
    std::uint32_t score_add(std::uint32_t in_full_set_index);
    std::uint32_t gold_add(std::uint32_t in_full_set_index);
    // Marks the set owned and saves the dress store; false for an index of 5 or more.
    bool buy(std::uint32_t in_full_set_index);
    bool is_bought(std::uint32_t in_full_set_index);

    // The stored "full_set_info": the owned records by set index.
    json save() const;
    // Loads a stored "full_set_info"; a member naming no set stops there (false).
    bool load(const json& in_data);
    // Applies the owned-set answer: every listed set owned with its
    // experience, every other record back to its start; a set of 5 or more
    // is left out. Read whole first: an answer with a pair cut short or
    // malformed, an experience out of range or a set twice with other
    // figures changes nothing (false). The dress store is saved.
    bool load_by_server(const std::vector<std::string>& in_answer);
    // The owned sets, as an offline change names them: owned (a best) and
    // the experience (a count).
    static inline const game::record_merge::rules OWNED_SET_RULES{game::record_merge::rule::best,
                                                                  game::record_merge::rule::count};
    game::record_merge::table owned_sets() const;
    // Every existing record back to its start values (initialised); the
    // dress store is saved. True.
    bool reset();
    const std::map<std::uint32_t, full_set_info>& data() const { return data_; }

    // The popup layer hears every player's level-ups; it is given once, when
    // the program starts.
    static void set_level_up_listener(level_up_fn in_listener);
    static const level_up_fn& level_up_listener();

private:
    std::map<std::uint32_t, full_set_info> data_;
};

}  // namespace logic::dress_room::full_set::info
