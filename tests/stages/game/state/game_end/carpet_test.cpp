// The goal on the real game screen: the carpet clears the board and the
// HUD, ramps from the board's last speed to the ending's speed, brings the
// end scenery down until it settles, and holds the stage's first-clear
// reward only while the stage is uncleared (handed over offline only with
// a star).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "logic/enums.h"
#include "logic/game/game_end_data.h"
#include "logic/item/item_info_manager.h"
#include "logic/message/connect_manager.h"
#include "logic/message/message_manager.h"
#include "logic/message/save_data.h"
#include "logic/reward/local_data.h"
#include "logic/reward/reward_enum.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/save_data.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/user/save_data_pattern.h"
#include "logic/user/user_data.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/local_store.h"
#include "runtime/io/store_commit.h"
#include "obj/character/hero/hero.h"
#include "obj/pet/pet_list.h"
#include "obj/tile/tile.h"
#include "stages/game/game_data.h"
#include "stages/game/game_end/game_end.h"
#include "stages/game/game_end/obj/gate.h"
#include "stages/game/game_end/obj/gift_box.h"
#include "stages/game/game_end/obj/obstacle.h"
#include "stages/game/game_end/scene/normal.h"
#include "stages/game/game_ui/hud/top/hud_top.h"
#include "stages/game/scene/bg_scene.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/end_fixture.h"
#include "stages/game/state/game_end/first_clear_reward.h"
#include "stages/game/state/game_end/reward/state_meet_gift_box.h"
#include "stages/game/state/game_end/state_move_fail_hero.h"
#include "stages/game/state/game_end/state_move_succ_hero.h"
#include "stages/game/state/state_play.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/tile_list.h"
#include "stages/game/tile/util/util_physics.h"
#include "ui/figure/friend/companion.h"
#include "ui/figure/friend/friend_list.h"

namespace {

using logic::enums;
using stages::game::state::state_play;
namespace end_state = stages::game::state::game_end;

class carpet_test : public end_test::end_fixture {
protected:
    static end_state::state_move_carpet& carpet() { return end_state::state_move_carpet::getInstance(); }
    static stages::game::game_end::game_end& scenery() { return *screen()->bg_scene()->game_end(); }
    static std::size_t tiles_on_board() {
        auto* grid = screen()->tile_list()->container_tiles();
        std::size_t count = 0;
        for (int row = 0; row < static_cast<int>(screen()->tile_list()->tile_length()); ++row)
            for (int col = 0; col < 7; ++col)
                if (grid->get_tile(col, row)) ++count;
        return count;
    }
    // The board runs at that speed for a frame, so that it was its last.
    void board_runs_at(double in_speed) {
        auto& physics = screen()->tile_list()->util_physics();
        physics.set_tile_velocity(in_speed);
        physics.set_tile_velocity_end(in_speed);
        physics.set_tile_accel(0);
        phone_.frame();
        ASSERT_DOUBLE_EQ(in_speed, physics.tile_prev_velocity());
    }
    // Frames until the carpet hands over; the state it hands over to.
    const play_test::play_state* after_carpet() {
        for (int i = 0; i < 300 && &carpet() == current(); ++i) phone_.frame();
        return current();
    }
    void back_to_play() {
        machine().change_state(&state_play::getInstance());
        run().set_dead_reason(enums::DEAD_REASON_NONE);
    }
};

TEST_F(carpet_test, the_goal_clears_the_field_and_the_scenery_comes_down_at_a_ramp_from_the_boards_last_speed) {
    ASSERT_NO_FATAL_FAILURE(open_in_play());
    auto* hero = screen()->hero();
    ASSERT_TRUE(hero->set_move_target(5));
    for (int i = 0; i < 120 && 5 != hero->current_tile_x(); ++i) phone_.frame();
    ASSERT_NO_FATAL_FAILURE(board_runs_at(120));
    // The open road has no creatures: a few of her own on it.
    auto* grid = screen()->tile_list()->container_tiles();
    for (int col : {0, 2, 6}) grid->make_tile(col, 1, logic::tile::to_tile_index(1));
    ASSERT_EQ(3u, tiles_on_board());
    ASSERT_TRUE(screen()->set_game_end(enums::DEAD_REASON_NONE));
    ASSERT_EQ("carpet", now());
    EXPECT_LE(1u, run().game_end_data().star_count());
    EXPECT_EQ(0u, tiles_on_board()) << "every tile breaks and goes";
    EXPECT_FALSE(screen()->pet_list()->visible());
    EXPECT_FALSE(carpet().reward_data()) << "a stage of the test's own pays nothing";

    // The success ramp: from 120 to 1000 in 1 s, then steady.
    EXPECT_DOUBLE_EQ(120, carpet().velocity());
    EXPECT_DOUBLE_EQ(880, carpet().accel());
    EXPECT_DOUBLE_EQ(1000, carpet().velocity_end());
    EXPECT_TRUE(scenery().visible());
    EXPECT_DOUBLE_EQ(-700, scenery().y());
    EXPECT_DOUBLE_EQ(-700, screen()->gate()->y());
    auto* friends = screen()->friend_list();
    EXPECT_TRUE(friends->visible());
    EXPECT_DOUBLE_EQ(-160, friends->get_item(0)->y());
    EXPECT_DOUBLE_EQ(120, friends->get_item(0)->x());
    EXPECT_DOUBLE_EQ(555, friends->get_item(1)->x());

    // The sum of the ramp's steps brings the scenery to rest at the top of the screen,
    // the gate and the friends with it.
    int settle_frames = 0;
    while (settle_frames < 200 && scenery().y() < 0) {
        phone_.frame();
        ++settle_frames;
    }
    EXPECT_DOUBLE_EQ(0, scenery().y());
    EXPECT_DOUBLE_EQ(0, screen()->gate()->y());
    // The friends come down by the same steps to their result place.
    EXPECT_NEAR(540, friends->get_item(0)->y(), 1000.0 / 60);
    EXPECT_FALSE(screen()->hud_top()->visible()) << "the HUD has slid away";
    EXPECT_EQ(3, hero->current_tile_x()) << "she walked to the middle";
    EXPECT_DOUBLE_EQ(1000, carpet().velocity());
    EXPECT_DOUBLE_EQ(0, carpet().accel());
    // 700 units: 1 s of ramp covers 560, the last 140 at 1000 take 0.14 s.
    EXPECT_NEAR(69, settle_frames, 2);
    // Settled with a star and no reward: her success walk, on the next frame.
    phone_.frame();
    EXPECT_EQ(&end_state::state_move_succ_hero::getInstance(), current());
}

TEST_F(carpet_test, the_ramp_starts_from_a_stopped_board_and_slows_a_faster_one_down) {
    ASSERT_NO_FATAL_FAILURE(open_in_play());
    ASSERT_NO_FATAL_FAILURE(board_runs_at(0));
    ASSERT_TRUE(screen()->set_game_end(enums::DEAD_REASON_NONE));
    EXPECT_DOUBLE_EQ(0, carpet().velocity());
    EXPECT_DOUBLE_EQ(1000, carpet().accel());
    frames(60);
    EXPECT_DOUBLE_EQ(1000, carpet().velocity()) << "at the target after 1 s, then held";
    EXPECT_DOUBLE_EQ(0, carpet().accel());

    back_to_play();
    ASSERT_NO_FATAL_FAILURE(board_runs_at(1500));
    ASSERT_TRUE(screen()->set_game_end(enums::DEAD_REASON_NONE));
    EXPECT_DOUBLE_EQ(1500, carpet().velocity());
    EXPECT_DOUBLE_EQ(-500, carpet().accel());
    // Steps of the state itself: the scenery would settle before the second is over.
    carpet().execute(*screen(), 0.5);
    EXPECT_DOUBLE_EQ(1250, carpet().velocity());
    carpet().execute(*screen(), 1);
    EXPECT_DOUBLE_EQ(1000, carpet().velocity()) << "slowed down to the ending's speed, not below";
    EXPECT_DOUBLE_EQ(0, carpet().accel());
}

TEST_F(carpet_test, a_goal_without_a_star_takes_the_fail_ending_and_the_reward_waits_out_of_reach) {
    // Stage 110 (level 10) is a score stage that pays two magic dice on its first clear.
    ASSERT_NO_FATAL_FAILURE(open_stage(110));
    ASSERT_EQ(10, logic::stage_data::stage_data_manager::getInstance().current_stage_lv());
    auto& items = logic::item::item_info_manager::getInstance();
    const std::uint32_t dice = static_cast<std::uint32_t>(
        logic::reward::reward_enum::convert_to_item_index(logic::reward::reward_enum::TYPE_ITEM_MAGIC_DICE));
    const std::uint32_t dice_before = items.get_count(dice);

    ASSERT_TRUE(screen()->set_game_end(enums::DEAD_REASON_NONE));
    ASSERT_EQ(0u, run().game_end_data().star_count()) << "no score reached";
    ASSERT_TRUE(carpet().reward_data());
    EXPECT_EQ(logic::reward::reward_enum::TYPE_ITEM_MAGIC_DICE, carpet().reward_data()->type());
    EXPECT_EQ(dice_before, items.get_count(dice)) << "no star: nothing handed over";
    auto& records = logic::stage_data::info::stage_info_manager::getInstance();
    EXPECT_EQ(0u, records.get_star(110)) << "no star: nothing uploaded at the goal";
    EXPECT_DOUBLE_EQ(700, carpet().velocity_end());
    auto* scene = scenery().normal().get();
    EXPECT_FALSE(scene->img_light()->visible()) << "the light is off";
    ASSERT_EQ(3u, scene->obstacle_vec().size());
    for (const auto& each : scene->obstacle_vec()) EXPECT_TRUE(each->visible());
    ASSERT_TRUE(scene->gift_box());
    EXPECT_TRUE(scene->gift_box()->visible());
    EXPECT_DOUBLE_EQ(stages::game::game_end::scene::normal::GIFT_BOX_Y_FAIL, scene->gift_box()->y());
    EXPECT_EQ(&end_state::state_move_fail_hero::getInstance(), after_carpet()) << "no star: the fail walk";

    // A first clear pays offline: the dice are added and chosen for the next run.
    back_to_play();
    screen()->add_score(5000, -1);
    ASSERT_TRUE(screen()->set_game_end(enums::DEAD_REASON_NONE));
    ASSERT_LE(1u, run().game_end_data().star_count());
    EXPECT_EQ(dice_before + 2, items.get_count(dice));
    EXPECT_EQ(0u, items.get_use_state(dice));
    EXPECT_LE(1u, records.get_star(110)) << "the upload booked the stars on the device";
    EXPECT_DOUBLE_EQ(1000, carpet().velocity_end());
    EXPECT_DOUBLE_EQ(stages::game::game_end::scene::normal::GIFT_BOX_Y_SUCCESS, scene->gift_box()->y());
    EXPECT_EQ(&end_state::reward::state_meet_gift_box::getInstance(), after_carpet()) << "a reward: the gift box";

    // Once the stage is cleared it pays nothing any more.
    back_to_play();
    ASSERT_TRUE(screen()->set_game_end(enums::DEAD_REASON_NONE));
    EXPECT_FALSE(carpet().reward_data());
    EXPECT_EQ(dice_before + 2, items.get_count(dice));
    EXPECT_EQ(&end_state::state_move_succ_hero::getInstance(), after_carpet());
}

// Offline, a first clear's gold and card draws arrive in the message box
// as gifts; the gold's take pays it.
TEST_F(carpet_test, a_first_clear_pays_gold_and_a_card_draw_as_gifts_in_the_box) {
    using logic::message::message_manager;
    message_manager& box = message_manager::getInstance();
    auto& user = logic::user::user_data::getInstance();
    // Stage 102 (level 2) pays 300 gold.
    ASSERT_NO_FATAL_FAILURE(open_stage(102));
    const double gold_before = user.gold();
    screen()->add_score(5000, -1);
    ASSERT_TRUE(screen()->set_game_end(enums::DEAD_REASON_NONE));
    ASSERT_LE(1u, run().game_end_data().star_count());
    ASSERT_EQ(1u, box.total_size());
    const logic::message::data::message_data gift = box.data()[0];
    EXPECT_EQ(logic::reward::reward_enum::TYPE_GOLD, gift.type());
    EXPECT_EQ(300u, gift.count());
    EXPECT_EQ(gold_before, user.gold()) << "the gold waits in the box";
    logic::message::connect_manager::getInstance().send_take_message_req(gift.index(), gift.sender());
    EXPECT_EQ(gold_before + 300, user.gold());
    EXPECT_EQ(0u, box.total_size());

    // Level 21 pays one normal card draw, handed over the same way.
    const logic::reward::reward_data* stage_21 = logic::reward::local_data::getInstance().get_data(21);
    ASSERT_TRUE(stage_21);
    EXPECT_TRUE(end_state::first_clear_reward::take_local(*stage_21));
    ASSERT_EQ(1u, box.total_size());
    const logic::message::data::message_data draw = box.data()[0];
    EXPECT_EQ(logic::reward::reward_enum::TYPE_PICK_CARD_NORMAL, draw.type());
}

// Offline, a kill after any write of a first clear's booking: the start
// after it finds the stage's stars and the first clear's gift both, or
// neither (and the next first clear pays it). What the disk holds before
// each write is copied aside, as a kill there would leave it.
TEST_F(carpet_test, a_kill_after_any_write_of_a_first_clear_keeps_its_stars_and_its_gift_together) {
    namespace fs = std::filesystem;
    struct stored : logic::user::save_data_pattern {
        explicit stored(const char* in_name) : save_data_pattern(in_name) {}
        using save_data_pattern::read_object;
    };
    logic::message::save_data::getInstance().load();
    logic::stage_data::save_data::getInstance().load();
    // Stage 102 (level 2) pays 300 gold.
    ASSERT_NO_FATAL_FAILURE(open_stage(102));
    screen()->add_score(5000, -1);
    rt::local_store::wait_for_writes();
    const fs::path storage = rt::file_roots::current().storage_dir();
    const fs::path kills = storage / "kills";
    std::size_t writes = 0;
    rt::store_commit::set_step_gate([&] {
        const fs::path disk = kills / std::to_string(writes++);
        fs::create_directories(disk);
        for (const auto& entry : fs::directory_iterator(storage))
            if (entry.is_regular_file()) fs::copy_file(entry.path(), disk / entry.path().filename());
        return true;
    });
    ASSERT_TRUE(screen()->set_game_end(enums::DEAD_REASON_NONE));
    rt::local_store::wait_for_writes();
    rt::store_commit::set_step_gate({});
    ASSERT_EQ(1u, logic::message::message_manager::getInstance().total_size());

    // The stars of stage 102 and the gifts, as a start on that disk reads them.
    const auto read_back = [](const fs::path& in_disk) {
        rt::file_roots::current().set_storage_dir(in_disk);
        std::pair<std::int64_t, std::size_t> found{0, 0};
        if (const auto stage = stored(logic::stage_data::save_data::DATA_NAME).read_object()) {
            const auto& results = (*stage)["stage_info"];
            if (results.contains("102")) found.first = results["102"].value("star", 0);
        }
        if (const auto box = stored(logic::message::save_data::DATA_NAME).read_object();
            box && box->contains(logic::message::save_data::KEY_INFO))
            found.second = (*box)[logic::message::save_data::KEY_INFO].size();
        return found;
    };
    ASSERT_LE(2u, writes);
    for (std::size_t written = 0; written < writes; ++written) {
        SCOPED_TRACE("killed after write " + std::to_string(written));
        const auto [stars, gifts] = read_back(kills / std::to_string(written));
        EXPECT_EQ(0 < stars, 0 < gifts) << stars << " stars, " << gifts << " gifts";
    }
    const auto [stars, gifts] = read_back(storage);
    EXPECT_LE(1, stars);
    EXPECT_EQ(1u, gifts);
    rt::file_roots::current().set_storage_dir(storage);
    std::error_code ec;
    fs::remove_all(kills, ec);
}

TEST_F(carpet_test, a_costume_trial_shows_no_scenery_and_walks_off_at_once) {
    ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(3, OPEN_ROAD)));
    ASSERT_TRUE(screen()->set_game_end(enums::DEAD_REASON_NONE));
    EXPECT_FALSE(scenery().visible());
    EXPECT_DOUBLE_EQ(1000, carpet().velocity_end()) << "the success ending";
    phone_.frame();
    EXPECT_EQ(&end_state::state_move_succ_hero::getInstance(), current());
}

}  // namespace
