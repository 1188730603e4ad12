/*
 * Prepares the state card tests share: SetUp fills the card, reinforce and compose tables from
 * inline JSON, loads the card store and then subscribes to the slot manager. Tests act through
 * owned() and slots() and read the events from picks_ and refreshes_. A derived SetUp has to call
 * this one before it relies on the tables or the events.
 */
#pragma once
// A card table with one or two cards of each grade (card 21 of kind 5 is
// the lock-killer, card 31 a gold card, cards 0 and 30 widen match-4 by 1
// and 3), reinforce and compose costs, the
// card store read once (empty) in the fixture's directory, and the card
// events noted as they come.
#include <cstdint>
#include <vector>

#include "logic/card/card_info_manager.h"
#include "logic/card/card_manager.h"
#include "logic/card/compose/local_data.h"
#include "logic/card/local_data.h"
#include "logic/card/reinforce/local_data.h"
#include "logic/card/save_data.h"
#include "logic/session_fixture.h"
#include "logic/user/user_data.h"

namespace kolu_test {

class card_fixture : public session_fixture {
protected:
    using card_enum = logic::card::card_enum;
    using card_manager = logic::card::card_manager;

    // The tens digit is the card's grade, the l of its table row: 21 is grade 2, 40 grade 4. The
    // indexes have to match the i values loaded in SetUp.
    static constexpr std::int32_t C_CARD = 0;
    static constexpr std::int32_t C_CARD2 = 1;
    static constexpr std::int32_t B_CARD = 10;
    static constexpr std::int32_t A_CARD = 20;
    static constexpr std::int32_t LOCK_KILLER = 21;
    static constexpr std::int32_t S_CARD = 30;
    static constexpr std::int32_t GOLD_CARD = 31;
    static constexpr std::int32_t SS_CARD = 40;
    static constexpr std::int32_t SS_CARD2 = 41;

    void SetUp() override {
        session_fixture::SetUp();
        // Plain tables.
        use_build(DESKTOP_BUILD);
        // In a row, t is the kind, a_t and a_v the ability and its value, g_n and s_n the gold and
        // score bonus at level n. Card 31 has kind 3 but ability 2, so a reading by kind can be
        // told from one by ability.
        logic::card::local_data::getInstance().process_after_load(R"([
            {"i": 0, "l": 0, "t": 0, "a_t": 9, "a_v": 1, "g_1": 1, "s_1": 2, "s_2": 3},
            {"i": 1, "l": 0, "t": 8, "a_t": 8, "a_v": 1},
            {"i": 10, "l": 1, "t": 11, "a_t": 11, "a_v": 10, "g_1": 4, "s_1": 5, "g_5": 9},
            {"i": 20, "l": 2, "t": 7, "a_t": 7, "a_v": 4},
            {"i": 21, "l": 2, "t": 5, "a_t": 5, "a_v": 1},
            {"i": 30, "l": 3, "t": 9, "a_t": 9, "a_v": 3},
            {"i": 31, "l": 3, "t": 3, "a_t": 2, "a_v": 15},
            {"i": 40, "l": 4, "t": 13, "a_t": 13, "a_v": 2},
            {"i": 41, "l": 4}
        ])",
                                                                  false);
        // Grade 1, level 1 stands twice, at 300 and 999, so a lookup has two rows to choose from;
        // grades 0, 2 and 4 have no cost row.
        logic::card::reinforce::local_data::getInstance().process_after_load(
            R"([{"g": 1, "l": 1, "c": 300}, {"g": 3, "l": 1, "c": 2000}, {"g": 1, "l": 1, "c": 999}])", false);
        logic::card::compose::local_data::getInstance().process_after_load(R"([{"g": 0, "c": 100}, {"g": 2, "c": 5000}])",
                                                                           false);
        logic::card::save_data::getInstance().load();
        // Subscribed after the load, so the lists start empty whatever the load raises.
        pick_sub_ = slots().on<card_manager::pick_event>(
            [this](const card_manager::pick_event& in_pick) { picks_.push_back(in_pick); });
        refresh_sub_ = slots().on<card_manager::refresh_event>(
            [this](const card_manager::refresh_event& in_event) { refreshes_.push_back(in_event.slot_index); });
    }

    static logic::card::card_info_manager& owned() { return logic::card::card_info_manager::getInstance(); }
    static card_manager& slots() { return card_manager::getInstance(); }
    static logic::user::user_data& user() { return logic::user::user_data::getInstance(); }
    static std::int64_t copies(std::int32_t in_card) { return static_cast<std::int64_t>(owned().get_count(in_card)); }

    std::vector<card_manager::pick_event> picks_;
    std::vector<std::int32_t> refreshes_;

private:
    // Kept below the vectors so that the subscriptions are destroyed before the lists they fill.
    rt::subscription pick_sub_;
    rt::subscription refresh_sub_;
};

}  // namespace kolu_test
