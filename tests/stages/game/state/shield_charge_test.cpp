// The enemy side of the shields and the charge after a revival, on the
// real game screen: a sickle hit taken by the shield booster, a ball hit
// that no shield takes, the card shield with its card over her head and
// with no card to show, and the charge that pushes the board back while the background runs on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common_lib/image/image_manager.h"
#include "logic/card/card_enum.h"
#include "logic/card/card_manager.h"
#include "logic/card/local_data.h"
#include "logic/enums.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/item/item_info_manager.h"
#include "logic/tile/tile_enum.h"
#include "logic/world_tables_fixture.h"
#include "obj/character/hero/hero.h"
#include "obj/monster/local_data.h"
#include "obj/monster/monster.h"
#include "obj/monster/monster_enum.h"
#include "obj/monster/monster_list.h"
#include "obj/monster/sickle_additional_data.h"
#include "obj/tile/logic/tile_generator.h"
#include "obj/tile/tile.h"
#include "stages/game/bg/bg.h"
#include "stages/game/bg/bg_list.h"
#include "stages/game/state/game_end/state_end.h"
#include "stages/game/state/play_fixture.h"
#include "stages/game/state/util/util_state.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/tile_list.h"
#include "stages/game/tile/util/util_physics.h"
#include "support/resource_dirs.h"
#include "ui/card_frame/small/card_pic.h"

namespace {

using logic::enums;
using obj::monster::monster_enum;
using logic::tile::tile_enum;
using play_test::name_of;
using stages::game::state::state_charge;
using stages::game::state::state_play;
using stages::game::state::state_shield_card;
using stages::game::state::util::util_state;

// Enemies are put on her by hand and the contact check is called directly, so a test sees the
// result code and the new state before another frame runs.
class shield_charge_test : public play_test::play_fixture {
protected:
    // A failed ASSERT in the base set-up returns only from that method, so the failure has to be
    // asked for here before going on.
    void SetUp() override {
        play_fixture::SetUp();
        if (HasFatalFailure()) return;
        // A player who knows the enemies: their tips would pause the run.
        auto& helps = logic::help::help_manager::getInstance();
        // Done before any stage opens or enemy is made, so that no tip can stop the frames the
        // helpers below wait for.
        for (auto type : {logic::help::help_enum::TYPE_MONSTER_BALL, logic::help::help_enum::TYPE_MONSTER_SICKLE,
                          logic::help::help_enum::TYPE_MONSTER_ROBOT, logic::help::help_enum::TYPE_MONSTER})
            helps.push_data(type, false, false);
    }
    void open_in_play(std::uint32_t in_chapter) {
        ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(0, in_chapter)));
        ASSERT_EQ("play", states_until(&state_play::getInstance()).back());
    }
    static stages::game::tile::container::container_tiles& grid() { return *screen()->tile_list()->container_tiles(); }
    static obj::character::hero::hero& heroine() { return *screen()->hero(); }
    static stages::game::tile::util::util_physics& physics() { return screen()->tile_list()->util_physics(); }

    // An enemy of that type whose box stands over the middle of her box against enemies.
    obj::monster::monster& enemy_on_her(std::uint32_t in_type) {
        auto* enemies = screen()->monster_list();
        auto* board = screen()->tile_list();
        // Only the sickle takes extra data, built from the board as it is at this moment: its
        // speed, its height and the number of rows. Every other type is made without any.
        const auto sickle = monster_enum::TYPE_SICKLE == in_type
                                ? std::optional(obj::monster::sickle_additional_data{
                                      physics().tile_velocity(), 0, board->y(), grid().length()})
                                : std::nullopt;
        // The method returns a reference, and ASSERT works only in functions returning void, so
        // failures are recorded with EXPECT and the code runs on.
        EXPECT_TRUE(enemies->make_item(in_type, heroine().current_tile_x(),
                                       obj::monster::local_data::getInstance().get_data(in_type), sickle));
        auto& enemy = *enemies->data().back();
        // The box has no width until the animation is there, and centring needs its real size. The
        // enemy is placed after the wait, because the frames run meanwhile may have moved both her
        // and it.
        EXPECT_TRUE(frames_until([&] { return enemy.rect().width > 0; }, 120));
        place_on_her(enemy);
        return enemy;
    }
    // Moves the enemy by the distance between the box centres. With its y at 50, its box centre at
    // 60 and hers at 300, the new y is 50 + 300 - 60 = 290, which brings the centres together.
    static void place_on_her(obj::monster::monster& io_enemy) {
        const rt::rect box = io_enemy.rect();
        const rt::rect her = heroine().rect_for_enemy_collision();
        io_enemy.set_position(io_enemy.x() + her.x + her.width / 2 - (box.x + box.width / 2),
                              io_enemy.y() + her.y + her.height / 2 - (box.y + box.height / 2));
    }
    // Compares addresses and never reads through the pointer, so it can be asked about an enemy
    // that the list has already let go.
    static bool alive(const obj::monster::monster* in_enemy) {
        for (const auto& each : screen()->monster_list()->data())
            if (each.get() == in_enemy) return true;
        return false;
    }
};

TEST_F(shield_charge_test, a_sickle_hit_is_taken_by_the_shield_booster_and_a_ball_hit_by_nothing) {
    // The booster is granted before the stage opens, so that the run begins with it.
    logic::item::item_info_manager::getInstance().set_free(0, true);
    ASSERT_NO_FATAL_FAILURE(open_in_play(OPEN_ROAD));
    auto& sickle = enemy_on_her(monster_enum::TYPE_SICKLE);
    // The check itself changes the state and breaks the sickle; no frame runs before the next two
    // expectations.
    EXPECT_EQ(enums::COLLISION_RESULT_USE_MONSTER_SHIELD, util_state::check_hero_collision(*screen()));
    EXPECT_EQ("shield", name_of(current()));
    EXPECT_FALSE(alive(&sickle)) << "the thunder breaks the sickle over her cell";
    // Sampling starts while the shield is still current, so it is the first entry. The two time
    // stop states must follow before play returns.
    EXPECT_EQ((std::vector<std::string>{"shield", "time stop", "time stop end", "play"}),
              states_until(&state_play::getInstance(), 600));
    EXPECT_FALSE(screen()->hero()->use_shield()) << "the booster is spent";

    // Nothing stands against a ball: the hit ends the run.
    enemy_on_her(monster_enum::TYPE_BALL);
    // The booster went on the sickle, so this second hit meets her without it and gives the plain
    // monster code.
    EXPECT_EQ(enums::COLLISION_RESULT_MONSTER, util_state::check_hero_collision(*screen()));
    EXPECT_EQ(&stages::game::state::game_end::state_end::getInstance(), current());
}

TEST_F(shield_charge_test, a_card_shield_with_no_card_to_show_removes_the_enemy_and_returns_at_once) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(OPEN_ROAD));
    auto& ball = enemy_on_her(monster_enum::TYPE_BALL);
    auto& card = state_shield_card::getInstance();
    // The state must be told which enemy to remove before it is entered. The same name with no
    // argument reads that enemy back.
    card.collision_monster(&ball);
    card.collision_monster(nullptr);
    EXPECT_EQ(&ball, card.collision_monster()) << "null does not clear it";
    // Entering the state already leads back to play within this call, as no frame is run before
    // the checks that follow.
    ASSERT_TRUE(machine().change_state(&card));
    EXPECT_EQ("play", name_of(current()));
    EXPECT_FALSE(alive(&ball));
    // The state drops its enemy by itself when it is done, which the setter cannot do since it
    // ignores null. The next entry therefore starts with none.
    EXPECT_EQ(nullptr, card.collision_monster());
    // Without an enemy it returns at once and removes nothing.
    auto& other = enemy_on_her(monster_enum::TYPE_BALL);
    ASSERT_TRUE(machine().change_state(&card));
    EXPECT_EQ("play", name_of(current()));
    EXPECT_TRUE(alive(&other));
}

// The shipped card 12 shields against any enemy.
TEST_F(shield_charge_test, a_card_shield_shows_its_card_and_the_charges_left_over_her_for_a_second) {
    // The card table has to be loaded before the card is looked up and equipped, and the card
    // equipped before the stage opens, for her shield count is read as soon as play begins.
    logic::card::local_data::getInstance().process_after_load(
        kolu_test::table_file_text(kolu_test::resource_dirs::read(std::string(KOLU_SOURCE_DIR) + "/assets/data/card.json")),
        false);
    constexpr std::int32_t ALL_MONSTER_CARD = 12;
    const auto* card_row = logic::card::local_data::getInstance().get_data_using_index(ALL_MONSTER_CARD);
    // Guards the test against a changed table: if the row were missing or had another ability, the
    // expectations below would mean nothing.
    ASSERT_TRUE(card_row && logic::card::card_enum::ABILITY_TYPE_DEFEND_ALL_MONSTER == card_row->ability_type());
    ASSERT_TRUE(logic::card::card_manager::getInstance().set_equip_index(0, ALL_MONSTER_CARD, false, false, false, true));
    ASSERT_NO_FATAL_FAILURE(open_in_play(OPEN_ROAD));
    const int charges = static_cast<int>(card_row->ability_value());
    ASSERT_EQ(charges, heroine().shield_all_monster_count());
    auto& ball = enemy_on_her(monster_enum::TYPE_BALL);
    // The result code is the same as for the shield booster, so the state that follows is what
    // tells which shield took the hit.
    EXPECT_EQ(enums::COLLISION_RESULT_USE_MONSTER_SHIELD, util_state::check_hero_collision(*screen()));
    ASSERT_EQ("shield card", name_of(current()));
    auto& state = state_shield_card::getInstance();
    // This copy is read again at the end, after the state has given up its own, to see that the
    // card was taken off her.
    const auto card = state.card_pic();
    ASSERT_TRUE(card) << "the card that saved her";
    EXPECT_EQ(&heroine(), card->parent()) << "it follows her";
    EXPECT_TRUE(card->back()->visible()) << "until its picture arrives";
    ASSERT_TRUE(state.img_count());
    EXPECT_EQ(&heroine(), state.img_count()->parent());
    // One charge is already spent by the hit. A card worth 3 charges must show the picture whose
    // name ends in 2, and the same texture object is expected, not just an equal one.
    EXPECT_EQ(common_lib::image::image_manager::getInstance().get_texture_from_atlas("ingame",
                                                                           "text/combo_big/score/" + std::to_string(charges - 1)),
              state.img_count()->get_texture())
        << "the charges left";
    EXPECT_DOUBLE_EQ(2, state.img_count()->scale_x());
    // Half a second in: the card has reached its full size and place, but the shield's second is
    // not over, so the ball must still be in the list.
    frames(30);
    EXPECT_DOUBLE_EQ(1, card->scale_x()) << "popped in";
    EXPECT_DOUBLE_EQ(state_shield_card::CARD_X, card->x());
    EXPECT_DOUBLE_EQ(state_shield_card::CARD_Y, card->y());
    EXPECT_TRUE(card->is_picture_shown()) << "the card's small picture";
    EXPECT_TRUE(alive(&ball)) << "thrown away for a second";
    // A limit of 90 frames leaves half a second to spare over the one second the shield lasts.
    EXPECT_EQ("play", states_until(&state_play::getInstance(), 90).back());
    EXPECT_FALSE(alive(&ball));
    EXPECT_FALSE(state.card_pic());
    EXPECT_FALSE(state.img_count());
    EXPECT_EQ(nullptr, card->parent());
}

TEST_F(shield_charge_test, the_charge_pushes_the_board_back_clears_behind_her_and_the_background_runs_on) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(OPEN_ROAD));
    // The tiles below go one row behind her, and in row 0 that would be row -1, so she must first
    // have reached row 1.
    ASSERT_TRUE(frames_until([] { return screen()->hero()->current_tile_y() >= 1; }, 900)) << "rows behind her";
    const int row = heroine().current_tile_y();
    ASSERT_GE(row, 1) << "rows behind her";
    // A coin and a creature share the row, in columns 0 and 1, so the charge is seen to spare the
    // one and break the other.
    const auto coin = grid().make_tile(0, row - 1, tile_enum::TILE_COIN);
    const auto creature = grid().make_tile(1, row - 1, logic::tile::to_tile_index(1));
    ASSERT_TRUE(coin && creature);
    auto& enemies = *screen()->monster_list();
    // Its place over her does not matter here; it only has to exist, so that the charge has an
    // enemy to clear.
    ASSERT_TRUE(enemies.make_item(monster_enum::TYPE_BALL, 2,
                                  obj::monster::local_data::getInstance().get_data(monster_enum::TYPE_BALL), std::nullopt));
    const double speed = physics().tile_velocity();
    ASSERT_GT(speed, 0);
    const std::uint32_t score = run().score();
    const double start_y = screen()->tile_list()->y();

    // Everything up to the frame loop is checked without running a frame, so it is the work of
    // entering the state.
    ASSERT_TRUE(machine().change_state(&state_charge::getInstance()));
    EXPECT_FALSE(enemies.is_exist());
    EXPECT_EQ(coin, grid().get_tile(0, row - 1)) << "coins behind her stay";
    EXPECT_EQ(nullptr, grid().get_tile(1, row - 1));
    EXPECT_LE(1u, state_charge::getInstance().break_tile_count());
    // The broken creature adds no score.
    EXPECT_EQ(score, run().score());
    // The board must go back faster than it came: from a speed of 120 the velocity has to be below
    // -120, so merely turning it round would fail.
    EXPECT_LT(physics().tile_velocity(), -speed) << "thrown back";
    EXPECT_TRUE(screen()->brain().is_enable_tile_move_mode());

    // Frame by frame: the board goes back, the background always forward.
    auto* bg = screen()->bg()->current_bg();
    ASSERT_NE(nullptr, bg);
    double lowest = start_y;
    int backward_bg = 0;
    int frames_run = 0;
    for (; frames_run < 600 && current() == &state_charge::getInstance(); ++frames_run) {
        const double before = bg->y();
        phone_.frame();
        // A small drop counts as running backward, a drop of 100 or more as the background
        // starting over. From 500 to 498 is counted, from 1000 to 5 is not.
        if (bg->y() < before && bg->y() > before - 100) ++backward_bg;
        // The lowest point is kept over all frames, so the check on the push does not depend on
        // where the board ends up.
        lowest = std::min(lowest, screen()->tile_list()->y());
    }
    EXPECT_EQ("time stop", name_of(current())) << "the retry's stop follows";
    EXPECT_EQ(0, backward_bg);
    EXPECT_GT(frames_run, 60);
    // 648 px back from where it began, or earlier once the board passed its end height.
    const double end_y = screen()->tile_list()->y();
    // The distance is checked only if the board stopped at or above the end height. Starting from
    // 1000, it should then end near 352, give or take 40.
    if (end_y >= state_charge::END_Y) {
        EXPECT_NEAR(start_y - 648, end_y, 40);
    }
    EXPECT_LT(lowest, start_y - 300);
    // The backup is read because the time stop is now current. It must hold the forward speed from
    // before the charge, not the negative one used to push the board back.
    EXPECT_DOUBLE_EQ(speed, physics().tile_velocity_backup()) << "its speed from before, kept by the stop";
}

}  // namespace
