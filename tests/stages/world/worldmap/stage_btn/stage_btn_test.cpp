/*
 * Follows single stage buttons on an open map through their star figure, the play marker, taps and
 * reward pictures. Stars are stored in stage_info_manager, and a button takes them up when the map
 * opens or refreshes, so a test sets them before open() or calls refresh() afterwards. A tap goes
 * through click_btn, which either makes the button the map's current one or refuses and brings up
 * a message. Clips, pictures and popups arrive over several frames, so the tests run frames until
 * the expected state shows before they check it.
 */
#include "stages/world/worldmap/stage_btn/stage_btn.h"

#include <gtest/gtest.h>

#include "logic/reward/reward_enum.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "runtime/skeleton/skeleton_clock.h"
#include "stages/world/reward_rows.h"
#include "stages/world/world_fixture.h"
#include "stages/world/worldmap/map/map_abstract.h"
#include "stages/world/worldmap/stage_btn/btn_list.h"
#include "stages/world/worldmap/stage_btn/btn_obj.h"
#include "stages/world/worldmap/stage_btn/play_stage.h"
#include "stages/world/worldmap/stage_btn/reward/reward_bubble.h"
#include "stages/world/worldmap/stage_btn/reward/reward_character.h"
#include "stages/world/worldmap/stage_btn/reward/reward_img.h"
#include "stages/world/worldmap/stage_btn/reward/reward_layer.h"
#include "stages/world/worldmap/stage_btn/star.h"
#include "ui/gpu/decoration.h"
#include "ui/popup/gpu/popup_enums.h"

namespace world_test {
namespace {

using logic::reward::reward_enum;
using logic::stage_data::info::stage_info_manager;
using stages::world::worldmap::stage_btn::stage_btn;
using ui::popup::gpu::popup_enums;
namespace reward = stages::world::worldmap::stage_btn::reward;

struct stage_btn_test : world_fixture {
    void SetUp() override {
        world_fixture::SetUp();
        // Moves the skeleton clock one sixtieth of a second on each frame. The waits for one
        // animation to follow another rely on this clock moving.
        skeleton_frames_ = kolu_test::game_screens::gpu()->add_listener(
            rt::display_events::ENTER_FRAME, [](rt::event&) { rt::skeleton_clock::main().advance_sec(1.0 / 60); });
        // Starts from an empty set of reward rows, so a test sees just the pictures it asks for.
        set_reward_rows({});
    }
    // Writes the stage data and leaves the buttons alone; an open map needs refresh() to show the
    // change.
    static void stars(std::uint32_t in_index, std::uint32_t in_count) {
        stage_info_manager::getInstance().get_data(in_index)->set_info(100, in_count);
    }
    // Looks up by table index, such as 101, whereas at_level takes the running level number, such
    // as 1.
    static std::shared_ptr<stage_btn> btn(std::int32_t in_index) { return map()->get_stage_btn(in_index); }
    // The button of a global stage level on the shipped maps.
    static std::shared_ptr<stage_btn> at_level(std::uint32_t in_level) {
        // Levels run on across the worlds, so the search goes through each map and the first match
        // is the one wanted.
        for (const auto& each : map()->map_vec())
            for (const auto& button : each->stage_btns()->buttons())
                if (button->level() == in_level) return button;
        return nullptr;
    }
    // Turns a level into the table index that stars() needs. The level must have a button, since
    // the result of at_level is used without a null check.
    static std::uint32_t index_of(std::uint32_t in_level) {
        return static_cast<std::uint32_t>(at_level(in_level)->stage_index());
    }
    static bool popup_shown(unsigned in_kind) { return ui::popup::gpu::popup_manager::getInstance().is_show(in_kind); }
    // Kept in the fixture so that the clock listener's subscription lasts as long as the test.
    rt::subscription skeleton_frames_;
};

TEST_F(stage_btn_test, the_look_follows_the_stars_held) {
    ASSERT_TRUE(load_tables());
    stars(101, 2);
    open();
    // No star: the grey plate with the level on it, even when it may be
    // entered (level 2 is the challenge, under the marker).
    for (std::uint32_t level : {2u, 3u}) {
        auto plain = at_level(level);
        EXPECT_TRUE(plain->btn()->visible());
        EXPECT_FALSE(plain->get_star()->visible());
        EXPECT_EQ(plain->txt_stage()->x(), stage_btn::TEXT_PLATE_X);
        EXPECT_EQ(plain->txt_stage()->y(), stage_btn::TEXT_PLATE_Y);
    }
    // The star on level 1 opens level 2, yet its look stays plain: the figure follows the stars
    // held on the stage itself, not the right to enter it.
    EXPECT_TRUE(at_level(2)->is_enable_enter());
    auto starred = at_level(1);
    // Both lookups must give the same object, which ties table index 101 to level 1 for the checks
    // that follow.
    ASSERT_EQ(starred, btn(101));
    EXPECT_EQ(starred->star_count(), 2u);
    EXPECT_FALSE(starred->btn()->visible()) << "touches reach the figure";
    EXPECT_TRUE(starred->get_star()->visible());
    // Clips are chosen by star count, so two stars show clip 2.
    EXPECT_EQ(starred->get_star()->current(), starred->get_star()->clip(2));
    EXPECT_TRUE(starred->txt_stage()->visible());
    EXPECT_EQ(starred->txt_stage()->y(), stage_btn::TEXT_STAR_Y) << "the level reads above the figure";
    EXPECT_EQ(starred->stage_name(), "1");
    // A refused count returns false and hides the clip on show, but current() still points at clip
    // 2, so callers never find it empty here.
    EXPECT_FALSE(starred->get_star()->set_info(4)) << "no figure for four stars";
    EXPECT_FALSE(starred->get_star()->clip(2)->visible());
    EXPECT_EQ(starred->get_star()->current(), starred->get_star()->clip(2)) << "the current clip stays chosen";
}

TEST_F(stage_btn_test, the_star_landing_plays_fall_then_normal) {
    ASSERT_TRUE(load_tables());
    stars(101, 3);
    open();
    auto starred = btn(101);
    auto* figure = starred->get_star();
    // The animation name stays empty until the clip has loaded and started, so wait for that
    // before asking for the fall.
    ASSERT_TRUE(frames_until([&] { return !figure->current()->ani_name().empty(); })) << "loaded and playing";
    // Hidden first, so that the checks below prove play_star_fall_ani itself brings the figure
    // back.
    starred->hide_star();
    EXPECT_FALSE(figure->visible());
    EXPECT_TRUE(starred->play_star_fall_ani());
    EXPECT_TRUE(figure->visible());
    EXPECT_EQ(figure->current()->ani_name(), stages::world::worldmap::stage_btn::star::ANI_FALL);
    // The normal animation takes over when the fall has run out, without another call from the
    // test.
    ASSERT_TRUE(frames_until([&] { return figure->current()->ani_name() == stages::world::worldmap::stage_btn::star::ANI_NORMAL; }));
}

TEST_F(stage_btn_test, the_play_marker_is_the_animated_plate_with_the_level_that_taps_the_challenge) {
    using stages::world::worldmap::stage_btn::btn_obj;
    ASSERT_TRUE(load_tables());
    stars(101, 1);
    open();
    auto* marker = map()->play_stage_btn();
    ASSERT_TRUE(marker->visible());
    // Level 1 has its star, so the stage to play next is level 2.
    EXPECT_EQ(marker->level_text()->text(), "2");
    btn_obj* plate = marker->plate();
    ASSERT_TRUE(plate->visible());
    // The clip may still be null while it loads, so it is tested before its name is read.
    ASSERT_TRUE(frames_until([&] { return plate->clip() && !plate->clip()->ani_name().empty(); })) << "loaded and playing";
    EXPECT_EQ(plate->clip()->armature_name(), btn_obj::ARMATURE);

    EXPECT_FALSE(marker->set_info(7, true)) << "a bonus stage keeps the old level";
    EXPECT_EQ(marker->level_text()->text(), "2");
    EXPECT_FALSE(plate->show([] {})) << "already shown";

    // Shown again with the map's own callback: the challenge stage's button.
    map()->refresh();
    // The call runs the callback held by the plate, which taps the challenge button; that is why
    // level 2 becomes current on the next line.
    EXPECT_TRUE(marker->show_stage_info_popup());
    EXPECT_EQ(map()->current_stage_btn(), at_level(2));
    marker->hide();
    EXPECT_FALSE(plate->visible());
    EXPECT_FALSE(marker->show_stage_info_popup()) << "a hidden plate drops its callback";
}

TEST_F(stage_btn_test, a_stage_that_may_not_be_entered_says_so_and_confirm_opens_the_challenge) {
    ASSERT_TRUE(load_tables());
    stars(101, 1);
    open();
    frames(30);
    // A starred stage may be played again: it becomes the current one.
    EXPECT_TRUE(at_level(1)->click_btn());
    EXPECT_EQ(map()->current_stage_btn(), at_level(1));
    auto locked = at_level(3);
    // Level 2 has no star, so level 3 is still closed; the refusal below depends on it.
    ASSERT_FALSE(locked->is_enable_enter());
    EXPECT_FALSE(locked->click_btn());
    // A refused tap must leave the earlier choice in place, here level 1.
    EXPECT_EQ(map()->current_stage_btn(), at_level(1));
    ASSERT_TRUE(frames_until([] { return popup_shown(popup_enums::POPUP_COMMON); }));
    frames(40);  // popped in
    // A tap outside the message chooses its one button, which taps the
    // marker of the stage to play.
    phone_.app().tap(5, 300);
    // Level 2 can become current here just through the confirm: the message's button taps the
    // marker, and the marker taps the challenge button.
    EXPECT_TRUE(frames_until([&] { return map()->current_stage_btn() == at_level(2); }));
}

TEST_F(stage_btn_test, the_confirm_opens_nothing_while_the_marker_is_hidden) {
    ASSERT_TRUE(load_tables());
    stars(101, 1);
    open();
    frames(30);
    at_level(1)->click_btn();
    // Hiding the marker drops its callback, so the confirm later finds nothing to run. The message
    // itself comes from level 3 and still appears.
    map()->play_stage_btn()->hide();
    at_level(3)->click_btn();
    ASSERT_TRUE(frames_until([] { return popup_shown(popup_enums::POPUP_COMMON); }));
    frames(40);  // popped in
    phone_.app().tap(5, 300);
    // The message closing proves that the tap landed; without this wait, an unchanged current
    // button could simply mean a missed tap.
    ASSERT_TRUE(frames_until([] { return !popup_shown(popup_enums::POPUP_COMMON); }));
    // Leaves time for a late change of the current button to show up before the check.
    frames(30);
    EXPECT_EQ(map()->current_stage_btn(), at_level(1));
}

TEST_F(stage_btn_test, a_bonus_gold_stage_is_entered_without_start_information) {
    kolu_test::world_tables tables;
    // Stage 101 alone is given a type. As the first stage of the first world it can be entered
    // without stars, so no star is set here.
    tables.stage = R"([{"i": 101, "t": 1}, {"i": 102}, {"i": 103}, {"i": 150}, {"i": 151}, {"i": 201}, {"i": 202}])";
    ASSERT_TRUE(load_tables(tables));
    open();
    auto bonus = btn(101);
    ASSERT_TRUE(bonus->is_enable_enter());
    EXPECT_TRUE(bonus->click_btn());
    EXPECT_EQ(map()->current_stage_btn(), bonus);
    // Gives a start popup time to appear, so that its absence means something.
    frames(60);
    EXPECT_FALSE(popup_shown(popup_enums::POPUP_START_INFO));
}

TEST_F(stage_btn_test, reward_pictures_by_type_until_the_first_star) {
    ASSERT_TRUE(load_tables());
    // Rows are keyed by level. Level 5 is left out on purpose, and level 6 has a reward type
    // without an icon.
    set_reward_rows({{1, reward_enum::TYPE_GOLD},
                     {2, reward_enum::TYPE_OPEN_CARD_SHOP},
                     {3, reward_enum::TYPE_OPEN_SURVIVAL_MODE},
                     {4, reward_enum::TYPE_ITEM_THUNDER},
                     {6, reward_enum::TYPE_HEART_UNLIMITED}});
    open();
    // dx and dy are the picture's expected distance from its button.
    struct expected {
        std::uint32_t level;
        double dx, dy;
    };
    for (const expected& each : {expected{1, 25, 10}, expected{2, 50, -60}, expected{3, 45, -45},
                                 expected{4, 50, -70}}) {
        auto button = at_level(each.level);
        ASSERT_NE(button->get_reward(), nullptr) << each.level;
        EXPECT_TRUE(button->get_reward()->visible());
        EXPECT_EQ(button->get_reward()->parent(), map()->get_map_using_world_level(1)->reward_layer());
        // The reward sits in the world's reward layer, not inside the button, so its own place and
        // the picture's offset are added before comparing. For level 2 the sum must be the
        // button's x + 50 and y - 60.
        EXPECT_EQ(button->get_reward()->x() + button->get_reward()->picture()->x(), button->x() + each.dx);
        EXPECT_EQ(button->get_reward()->y() + button->get_reward()->picture()->y(), button->y() + each.dy);
    }
    EXPECT_NE(dynamic_cast<reward::reward_img*>(at_level(1)->get_reward()->picture()), nullptr);
    auto* frog = dynamic_cast<reward::reward_character*>(at_level(2)->get_reward()->picture());
    ASSERT_NE(frog, nullptr);
    EXPECT_EQ(frog->deco()->armature_name(), "card_shop_frog");
    auto* devu = dynamic_cast<reward::reward_character*>(at_level(3)->get_reward()->picture());
    ASSERT_NE(devu, nullptr);
    EXPECT_EQ(devu->deco()->armature_name(), "worldmap_devu");
    EXPECT_DOUBLE_EQ(devu->deco()->scale_x(), 0.8);
    auto* bubble = dynamic_cast<reward::reward_bubble*>(at_level(4)->get_reward()->picture());
    ASSERT_NE(bubble, nullptr);
    // The icon is null until its picture has loaded, so its place and size are read after the
    // wait.
    ASSERT_TRUE(frames_until([&] { return bubble->icon() != nullptr; })) << "the thunder's picture in the bubble";
    EXPECT_EQ(bubble->icon()->x(), reward::reward_bubble::ICON_X);
    EXPECT_EQ(bubble->icon()->width(), reward::reward_bubble::ICON_SIZE);
    ASSERT_TRUE(frames_until([] { return at_level(1)->get_reward() && static_cast<reward::reward_img*>(at_level(1)->get_reward()->picture())->img(); }));
    EXPECT_EQ(at_level(5)->get_reward(), nullptr) << "no row, no picture";
    // Unlike level 5, which has no reward object at all, level 6 has one whose picture is null;
    // code that reads picture() must allow for both.
    ASSERT_NE(at_level(6)->get_reward(), nullptr);
    EXPECT_EQ(at_level(6)->get_reward()->picture(), nullptr) << "a reward without an icon shows no empty bubble";

    // The first star takes the picture away for good.
    stars(index_of(2), 1);
    // The stored star reaches the button through this refresh, which removes the reward of level
    // 2; level 3 has no star and keeps its own.
    map()->refresh();
    EXPECT_EQ(at_level(2)->get_reward(), nullptr);
    EXPECT_NE(at_level(3)->get_reward(), nullptr);
    // The reward is not a child of the button, so hiding the button does not hide it by itself;
    // hide() has to pass it on.
    at_level(3)->hide();
    EXPECT_FALSE(at_level(3)->get_reward()->visible()) << "hidden with its button";
}

}  // namespace
}  // namespace world_test
