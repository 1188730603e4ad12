// The worn cards in a run on the real game screen, played offline: the
// board runs slower by a slow card's value, a companion card brings its
// pet, a shield card arms the heroine and a range card sets the match-4
// level, all from the slots as the run starts.
#include <gtest/gtest.h>

#include <cstdint>

#include "logic/card/card_manager.h"
#include "logic/card/local_data.h"
#include "logic/user/user_data.h"
#include "logic/world_tables_fixture.h"
#include "obj/character/hero/hero.h"
#include "obj/pet/pet.h"
#include "obj/pet/pet_enum.h"
#include "obj/pet/pet_list.h"
#include "stages/game/state/play_fixture.h"
#include "stages/game/state/state_play.h"
#include "stages/game/tile/tile_list.h"
#include "stages/game/tile/util/util_physics.h"
#include "support/random_box_in_use.h"

namespace {

using stages::game::state::state_play;

class card_run_test : public play_test::play_fixture {
protected:
    // A slow card of 5, the lock-killer, shields against any enemy (2), a
    // match-4 range of 3.
    static constexpr std::int32_t SLOW = 5;
    static constexpr std::int32_t LOCK_KILLER = 6;
    static constexpr std::int32_t ALL_MONSTER = 13;
    static constexpr std::int32_t RANGE = 9;

    void SetUp() override {
        play_fixture::SetUp();
        if (HasFatalFailure()) return;
        logic::card::local_data::getInstance().process_after_load(kolu_test::table_file_text(R"([
            {"i": 5, "l": 1, "t": 7, "a_t": 7, "a_v": 5},
            {"i": 6, "l": 2, "t": 5, "a_t": 5, "a_v": 1},
            {"i": 13, "l": 4, "t": 13, "a_t": 13, "a_v": 2},
            {"i": 9, "l": 3, "t": 9, "a_t": 9, "a_v": 3}
        ])"),
                                                                  false);
    }
    static void wear(std::int32_t in_first, std::int32_t in_second) {
        auto& cards = logic::card::card_manager::getInstance();
        cards.set_equip_index(0, in_first, false, false, false, true);
        cards.set_equip_index(1, in_second, false, false, false, true);
    }
    void open_in_play() {
        ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(0, OPEN_ROAD)));
        ASSERT_EQ("play", states_until(&state_play::getInstance()).back());
    }
};

TEST_F(card_run_test, a_slow_card_lowers_the_chapters_speed_by_its_value_and_a_companion_card_brings_its_pet) {
    wear(SLOW, LOCK_KILLER);
    ASSERT_NO_FATAL_FAILURE(open_in_play());
    // The open road runs at 120 from start to end.
    EXPECT_DOUBLE_EQ(114, screen()->tile_list()->util_physics().tile_velocity_end());
    const auto& pets = screen()->pet_list()->pets();
    ASSERT_EQ(1u, pets.size());
    EXPECT_EQ(obj::pet::pet_enum::TYPE_LOCK_KILLER, pets[0]->type());
    EXPECT_TRUE(screen()->pet_list()->visible());
}

TEST_F(card_run_test, shield_and_range_cards_arm_the_heroine_and_the_board_as_the_run_starts) {
    wear(RANGE, ALL_MONSTER);
    ASSERT_NO_FATAL_FAILURE(open_in_play());
    EXPECT_EQ(2, screen()->hero()->shield_all_monster_count());
    EXPECT_EQ(0, screen()->hero()->shield_sickle_count());
    EXPECT_EQ(0, screen()->hero()->shield_big_monster_count());
    EXPECT_EQ(3u, logic::user::user_data::getInstance().tile_effect_type());
    EXPECT_DOUBLE_EQ(120, screen()->tile_list()->util_physics().tile_velocity_end()) << "no speed card";
    EXPECT_TRUE(screen()->pet_list()->pets().empty());
}

// The box in use adds its shields to the worn cards' ones.
TEST_F(card_run_test, a_shield_box_in_use_adds_its_charges_to_the_cards_ones) {
    kolu_test::use_random_box(R"([{"i": 0, "t": 7, "v": 3}])", 0);
    wear(RANGE, ALL_MONSTER);
    ASSERT_NO_FATAL_FAILURE(open_in_play());
    EXPECT_EQ(2 + 3, screen()->hero()->shield_all_monster_count());
    EXPECT_EQ(0, screen()->hero()->shield_sickle_count());
}

}  // namespace
