// The survival store and the player's standing: what survives a restart,
// what a logout puts back, the rising scores and the levels read back.
#include <gtest/gtest.h>

#include "logic/game/game_manager.h"
#include "logic/survival/save_data.h"
#include "logic/survival/survival_enum.h"
#include "logic/survival/survival_fixture.h"
#include "runtime/io/local_store.h"

namespace {

using logic::survival::save_data;
namespace survival_enum = logic::survival::survival_enum;

// The tests change values through the manager and my_info and check them in the store with
// stored(), or go the other way: they write the store first, load it and read the values from
// memory. Both sides use the keys and the store name of save_data.
class survival_store_test : public kolu_test::survival_fixture {
protected:
    // Fields go in through local_store itself, so the record has the form that loading expects.
    // The wait comes after the flush so that a load right after this call finds the finished
    // record.
    static void write_store(const rt::local_store::value& in_fields) {
        rt::local_store store(save_data::DATA_NAME);
        for (const auto& [key, value] : in_fields.items()) store.set(key, value);
        store.flush();
        rt::local_store::wait_for_writes();
    }
};

TEST_F(survival_store_test, levels_and_best_score_survive_a_restart_and_a_logout_puts_back_levels_one_and_score_zero) {
    EXPECT_FALSE(save_data::getInstance().load()) << "a first launch has no store";
    manager().set_enable_level(4);
    manager().set_current_level(3);
    my_info().set_best_score(12345);
    my_info().set_league(2);
    // No save call comes before these reads: each setter stores its own value.
    EXPECT_EQ(3, stored(save_data::KEY_CURRENT_LEVEL));
    EXPECT_EQ(4, stored(save_data::KEY_ENABLE_LEVEL));
    EXPECT_EQ(12345, stored(save_data::KEY_BEST_SCORE));

    restart();
    EXPECT_EQ(3u, manager().current_level());
    EXPECT_EQ(4u, manager().enable_level());
    EXPECT_EQ(12345u, my_info().best_score());
    EXPECT_EQ(0u, my_info().league()) << "the league comes from the server";

    manager().set_remain_time(30);
    manager().set_current_session_play_count(2);
    manager().set_did_send_get_packet(true);
    // The logout goes through the game manager, so this also covers its link to survival. It
    // resets the stored values and the ones held only in memory, such as the remaining time and
    // the play count.
    logic::game::game_manager::getInstance().logout();
    EXPECT_EQ(1, stored(save_data::KEY_CURRENT_LEVEL));
    EXPECT_EQ(1, stored(save_data::KEY_ENABLE_LEVEL));
    EXPECT_EQ(0, stored(save_data::KEY_BEST_SCORE));
    EXPECT_EQ(survival_enum::NOT_INIT_REMAIN_TIME, manager().remain_time());
    EXPECT_EQ(0, manager().current_session_play_count());
    EXPECT_TRUE(manager().did_send_get_packet()) << "the level answer's mark lasts the process";
}

TEST_F(survival_store_test, scores_only_rise_and_a_rising_best_score_is_saved) {
    my_info().set_score(500);
    EXPECT_EQ(500u, my_info().best_score());
    EXPECT_EQ(500, stored(save_data::KEY_BEST_SCORE));
    my_info().set_score(300);
    EXPECT_EQ(500u, my_info().score());
    EXPECT_EQ(500u, my_info().best_score());

    my_info().set_best_score(900);
    // 700 lies between the current score of 500 and the best of 900, so only the current score
    // moves.
    my_info().set_score(700);
    EXPECT_EQ(700u, my_info().score());
    EXPECT_EQ(900u, my_info().best_score()) << "a season score below the best leaves it";
    // Unlike set_score, load can lower the best score: 100 replaces 900 in memory.
    my_info().load(100);
    EXPECT_EQ(100u, my_info().best_score()) << "the stored value is taken as it is";
    EXPECT_EQ(900, stored(save_data::KEY_BEST_SCORE)) << "and not saved";
}

TEST_F(survival_store_test, levels_read_back_are_held_within_the_table) {
    struct row {
        rt::local_store::value fields;
        std::uint32_t current, enable, best;
        bool loads;
    };
    // A missing e_l counts as 1 and pulls a current level of 3 down to 1; 7 over an enabled 4
    // becomes 4; 0 rises to 1, 99 drops to 8 and -5 reads as 0. Text falls back to the lowest
    // value without spoiling its neighbours. With no c_l the load fails and the 6 and 10 beside it
    // are ignored.
    const std::vector<row> rows = {
        {{{"c_l", 3}, {"e_l", 5}, {"b_s", 77}}, 3, 5, 77, true},
        {{{"c_l", 3}}, 1, 1, 0, true},
        {{{"c_l", 7}, {"e_l", 4}}, 4, 4, 0, true},
        {{{"c_l", 0}, {"e_l", 99}, {"b_s", -5}}, 1, 8, 0, true},
        {{{"c_l", "two"}, {"e_l", 2}, {"b_s", "x"}}, 1, 2, 0, true},
        {{{"e_l", 6}, {"b_s", 10}}, 1, 1, 0, false},
    };
    for (const row& r : rows) {
        // Memory goes back to 1, 1 and 0 before each row, so the failing last row shows that
        // nothing was taken over.
        manager().load_level_info(1, 1);
        my_info().load(0);
        // write_store sets only the keys it is given, so an e_l of 5 left from the first row would
        // otherwise change the second.
        std::filesystem::remove(rt::local_store(save_data::DATA_NAME).record_path());
        write_store(r.fields);
        common_lib::owner::end_account();
        EXPECT_EQ(r.loads, save_data::getInstance().load()) << r.fields.dump();
        EXPECT_EQ(r.current, manager().current_level()) << r.fields.dump();
        EXPECT_EQ(r.enable, manager().enable_level()) << r.fields.dump();
        EXPECT_EQ(r.best, my_info().best_score()) << r.fields.dump();
    }
}

}  // namespace
