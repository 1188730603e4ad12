#pragma once
// The copies the player owns of each card. Reading a card's count makes
// its entry (count 0), and every change of a count writes the card store.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "logic/card/card_info.h"
#include "logic/game/record_merge.h"

namespace logic::card {

class card_info_manager {
    struct guard {};

public:
    using json = card_info::json;
    static constexpr const char* KEY_DATA = "d";

    explicit card_info_manager(guard) {}
    static card_info_manager& getInstance();

    // Made when missing; null for a negative index.
    card_info* get_data(std::int64_t in_card);
    // 0 for a negative index.
    std::uint64_t get_count(std::int64_t in_card);
    // Each change saves the store; false, changing nothing, for a negative index.
    bool add_count(std::int64_t in_card);
    bool sub_count(std::int64_t in_card, std::int64_t in_count);
    bool set_count(std::int64_t in_card, std::int64_t in_count);
    // Every count 0, saved.
    void reset();

    // The bonus in percent of the card's level row for that many copies;
    // 0 for a negative card, fewer than one copy or a card the table lacks.
    std::uint32_t gold_add(std::int64_t in_card, std::int64_t in_count) const;
    std::uint32_t score_add(std::int64_t in_card, std::int64_t in_count) const;
    // Different cards with a count other than 0.
    std::uint32_t get_card_count_group_by_kind() const;
    bool has_card_using_ability_type(std::uint32_t in_ability_type) const;

    // {"d": {"<card>": {"count": n}, ...}}, every entry written.
    json save() const;
    // Takes the counts the object's "d" names; others keep theirs. False
    // for a null object.
    bool load(const json& in_object);
    // Replaces every entry by the answer's (card, count) pairs from element
    // 1 on (negative counts read 0, a card the table lacks is left out); an
    // answer not read whole (a pair cut short, a value that is no number or
    // out of range, a card twice with other counts, an unreadable body)
    // changes nothing and gives false. Does not save.
    bool load_by_server(const std::vector<std::string>& in_answer);
    // The owned copies by card, as an offline change names them.
    game::record_merge::table owned_counts() const;
    const std::map<std::uint32_t, card_info>& data_dic() const { return data_; }

private:
    bool save_store() const;

    std::map<std::uint32_t, card_info> data_;
};

}  // namespace logic::card
