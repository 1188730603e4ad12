/*
 * Checks the end-of-stage scenery piece by piece: the scroll of holder and gate, the finish line,
 * the decorations of each world, the reward box or figure, the lock tiles of a failed run and the
 * two story scenes. The holder owns the usual scene and makes the story scenes when they are first
 * shown; showing one scene hides the one before it. Positions are plain numbers that change with
 * the distance passed to update or move, while fades and loaded art need frames from the fixture's
 * play and pump. A show call comes first in most tests, because it resets what an earlier ending
 * left behind.
 */
#include "stages/game/game_end/game_end.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "common_lib/image/image_manager.h"
#include "logic/reward/reward_enum.h"
#include "stages/game/game_end/game_end_fixture.h"
#include "stages/game/game_end/obj/finish_line.h"
#include "stages/game/game_end/obj/gate.h"
#include "stages/game/game_end/obj/gift_box.h"
#include "stages/game/game_end/obj/obstacle.h"
#include "stages/game/game_end/scene/jack_home.h"
#include "stages/game/game_end/scene/nightmare_entrance.h"
#include "stages/game/game_end/scene/normal.h"
#include "stages/game/game_end/scene/richard_talk_left.h"
#include "stages/game/game_end/scene/richard_talk_right.h"
#include "ui/gpu/decoration.h"
#include "ui/util/skeleton/armature_set.h"

namespace stages::game::game_end {
namespace {

// Puts holder, finish line and gate on the stage in that order. They are made after the base
// fixture has set up the layout and art, and are cleared while the phone and its stage still
// exist.
class game_end_test : public stages_test::game_end_fixture {
protected:
    game_end_test() {
        phone_.stage().add_child(holder_);
        phone_.stage().add_child(line_);
        phone_.stage().add_child(gate_);
    }
    // Runs after tests that have already cleared a piece themselves; a second clear does nothing
    // and answers false, as the finish line test shows.
    ~game_end_test() override {
        holder_->clear();
        line_->clear();
        gate_->clear();
    }

    static logic::reward::reward_data reward(std::uint32_t in_type) {
        logic::reward::reward_data data;
        data.set_type(in_type);
        data.set_count(1);
        return data;
    }
    // Valid only until holder_->clear(), after which holder_->normal() is null and this would
    // dereference it.
    scene::normal& normal() { return *holder_->normal(); }

    std::shared_ptr<game_end> holder_ = std::make_shared<game_end>();
    std::shared_ptr<obj::finish_line> line_ = std::make_shared<obj::finish_line>();
    std::shared_ptr<obj::gate> gate_ = std::make_shared<obj::gate>();
};

TEST_F(game_end_test, the_holder_and_the_gate_scroll_from_minus_700_and_stop_flush_at_0) {
    EXPECT_EQ(game_end::START_POS_Y, holder_->y());
    // Never shown (a trial stage): the first step already answers false.
    holder_->set_visible(false);
    // A hidden piece does not scroll: update answers false at once and y stays at -700, so a loop
    // that runs while update is true ends straight away.
    EXPECT_FALSE(holder_->update(10));
    EXPECT_EQ(-700, holder_->y());
    gate_->hide();
    EXPECT_FALSE(gate_->update(10));

    holder_->show(1);
    gate_->show();
    // The carpet's distance of each frame, as the end states hand it on.
    struct step {
        double distance;
        bool moved;
        double y;
    };
    // From -700, 400 gives -300 and 290 gives -10. The next 15 would reach 5 but is cut to 0, and
    // still counts as a move; only the step after it answers false. The holder and the gate must
    // agree at each step, or the gate would drift against the scenery.
    const step steps[] = {{400, true, -300}, {290, true, -10}, {15, true, 0}, {5, false, 0}, {100, false, 0}};
    for (const step& each : steps) {
        EXPECT_EQ(each.moved, holder_->update(each.distance)) << each.distance;
        EXPECT_EQ(each.moved, gate_->update(each.distance)) << each.distance;
        EXPECT_EQ(each.y, holder_->y());
        EXPECT_EQ(each.y, gate_->y());
    }
    EXPECT_TRUE(holder_->is_out_of_region());
    // A new show starts the scroll again from the top.
    holder_->show(2);
    gate_->show();
    EXPECT_EQ(-700, holder_->y());
    EXPECT_EQ(-700, gate_->y());
    // Even a step of 1 moves again, so the stop at 0 was not carried over into the new show.
    EXPECT_TRUE(holder_->update(1));
}

TEST_F(game_end_test, the_finish_line_waits_above_the_screen_and_hides_once_past_its_bottom) {
    ASSERT_EQ(2u, line_->obj_vec().size());
    EXPECT_EQ(20, line_->obj_vec()[0]->x());
    EXPECT_EQ(657, line_->obj_vec()[1]->x());
    line_->reset();
    EXPECT_EQ(-507, line_->y());
    EXPECT_FALSE(line_->visible());
    // While hidden, the line ignores the distance and stays at its waiting place.
    EXPECT_FALSE(line_->move(50));
    EXPECT_EQ(-507, line_->y());

    line_->show();
    // -507 + 1873 is exactly 1366, the screen's height, and there the line is still visible. It
    // takes one more unit to pass the bottom, which sends it back to -507 and hides it along with
    // its parts.
    EXPECT_TRUE(line_->move(1366 + 507));
    EXPECT_EQ(1366, line_->y());
    EXPECT_TRUE(line_->visible());
    EXPECT_TRUE(line_->move(1));
    EXPECT_EQ(-507, line_->y());
    EXPECT_FALSE(line_->visible());
    EXPECT_FALSE(line_->obj_vec()[0]->visible());
    EXPECT_TRUE(line_->clear());
    // The first clear removed the parts, so a second one finds nothing to do.
    EXPECT_FALSE(line_->clear());
}

TEST_F(game_end_test, each_world_gets_its_own_decorations_beside_the_road) {
    struct world {
        std::uint32_t level;
        std::size_t count;
        std::string first_armature;
    };
    // The count is the whole number of decorations for the level, and the name is that of the
    // first one. Level 9 gets the same four soul lights as levels 1 and 2.
    const world worlds[] = {{1, 4, "soul_light"}, {2, 4, "soul_light"}, {3, 3, "cube"},    {4, 4, "world4_book"},
                            {5, 4, "flowerpot"},  {6, 5, "flying_flower"}, {7, 3, "crystal"}, {8, 7, "paperbox"},
                            {9, 4, "soul_light"}};
    // One holder goes through all the levels, so the counts also show that a show replaces the old
    // decorations: added up, level 2 would have 8 instead of 4.
    for (const world& each : worlds) {
        holder_->show(each.level);
        ASSERT_EQ(each.count, normal().deco_vec().size()) << each.level;
        EXPECT_EQ(each.first_armature, normal().deco_vec()[0]->armature_name()) << each.level;
        EXPECT_TRUE(normal().visible());
        EXPECT_TRUE(normal().img_light()->visible());
    }
    // World 8 adds five flying flowers to its two paper boxes.
    holder_->show(8);
    // Index 6 is the last of the 2 + 5 = 7 decorations.
    EXPECT_EQ("flying_flower", normal().deco_vec()[6]->armature_name());
    // World 3's cubes wear their pink face once loaded.
    holder_->show(3);
    auto cube = normal().deco_vec()[0];
    // The armature is null until its pack has loaded, so the bone can be read only after this
    // wait.
    ASSERT_TRUE(pump([&] { return cube->armature_set()->armature() != nullptr; }));
    EXPECT_NE(nullptr, cube->armature_set()->armature()->bone("body")->display());
    // An unknown part name is refused with false.
    EXPECT_FALSE(cube->set_texture("body", "no_such_part"));
}

TEST_F(game_end_test, the_reward_picks_the_gift_box_or_a_figure) {
    holder_->show(1);
    auto box = normal().gift_box();
    EXPECT_EQ(330, box->x());
    EXPECT_EQ(100, box->height());

    // Without a reward the answer is false and the box stays hidden.
    EXPECT_FALSE(normal().set_reward(std::nullopt, true, false));
    EXPECT_FALSE(box->visible());

    // This type gets a figure in place of the box. On a won stage the devu figure is made but kept
    // hidden, so deco_reward() being set does not mean that it can be seen.
    EXPECT_TRUE(normal().set_reward(reward(logic::reward::reward_enum::TYPE_OPEN_SURVIVAL_MODE), true, false));
    EXPECT_FALSE(box->visible());
    ASSERT_NE(nullptr, normal().deco_reward());
    EXPECT_EQ("worldmap_devu", normal().deco_reward()->armature_name());
    EXPECT_FALSE(normal().deco_reward()->visible());

    EXPECT_TRUE(normal().set_reward(reward(logic::reward::reward_enum::TYPE_OPEN_CARD_SHOP), false, false));
    EXPECT_EQ("card_shop_frog", normal().deco_reward()->armature_name());
    EXPECT_TRUE(normal().deco_reward()->visible());
    EXPECT_EQ(500, normal().deco_reward()->y());

    struct case_ {
        bool success;
        bool tutorial;
        double y;
        bool visible;
        const char* texture;
    };
    // A won stage puts the box at 680 and a lost one at 500. The tutorial flag swaps gold for mint
    // and leaves the box hidden, though it already has its place. The same box goes through all
    // three rows, so each call has to overwrite position, visibility and texture.
    const case_ cases[] = {{true, false, 680, true, obj::gift_box::TEXTURE_GOLD},
                           {false, false, 500, true, obj::gift_box::TEXTURE_GOLD},
                           {true, true, 680, false, obj::gift_box::TEXTURE_MINT}};
    for (const case_& each : cases) {
        EXPECT_TRUE(normal().set_reward(reward(logic::reward::reward_enum::TYPE_GOLD), each.success, each.tutorial));
        EXPECT_EQ(each.y, box->y());
        EXPECT_EQ(each.visible, box->visible());
        EXPECT_EQ(each.texture, box->box_texture());
        ASSERT_TRUE(normal().reward_data());
    }
    // A mint box keeps hidden until it falls in.
    box->show(obj::gift_box::ANI_FALL);
    EXPECT_TRUE(box->visible());
    // Drops only the stored reward; the pieces on screen are taken away by the next show.
    normal().reset_reward_data();
    EXPECT_FALSE(normal().reward_data());
    // A new ending takes every reward piece away again.
    holder_->show(1);
    EXPECT_EQ(nullptr, normal().deco_reward());
    EXPECT_FALSE(box->visible());
}

TEST_F(game_end_test, the_reward_picture_goes_where_the_box_is_and_fades) {
    holder_->show(1);
    auto texture = common_lib::image::image_manager::getInstance().get_texture_from_atlas("ingame", "gold_box");
    ASSERT_NE(nullptr, texture);
    // An empty name and a null texture are both refused, before any reward is set.
    EXPECT_FALSE(normal().show_reward("", 0, 0, true));
    EXPECT_FALSE(normal().show_reward_using_texture(nullptr, 0, 0, true));

    ASSERT_TRUE(normal().set_reward(reward(logic::reward::reward_enum::TYPE_GOLD), true, false));
    normal().gift_box()->set_y(640);  // pushed along by a walk
    // With true as the last argument the given 0, 0 is ignored: the picture takes the box's
    // current place, 330 and the pushed 640, is fitted to a width of 100, and the box is hidden.
    ASSERT_TRUE(normal().show_reward_using_texture(texture, 0, 0, true));
    auto picture = normal().img_reward();
    ASSERT_NE(nullptr, picture);
    EXPECT_FALSE(normal().gift_box()->visible());
    EXPECT_EQ(330, picture->x());
    EXPECT_EQ(640, picture->y());
    EXPECT_NEAR(100, picture->width(), 1e-6);
    EXPECT_EQ(1, picture->alpha());

    ASSERT_TRUE(normal().set_visible_img_reward(false, true));
    // 66 frames, enough for the fade to finish. The picture ends at alpha 0 but still counts as
    // visible, so alpha is what tells that it is gone.
    play(1.1);
    EXPECT_TRUE(picture->visible());
    EXPECT_EQ(0, picture->alpha());

    // With false the given position is used and the picture keeps its own size, scale 1.
    ASSERT_TRUE(normal().show_reward_using_texture(texture, 310, 300, false));
    EXPECT_EQ(310, normal().img_reward()->x());
    EXPECT_EQ(1, normal().img_reward()->scale_x());

    // The story's card-shop icon fades in at its place.
    ASSERT_TRUE(normal().init_deco_card_shop_icon());
    EXPECT_EQ(0, normal().deco_card_shop_icon()->alpha());
    play(1.1);
    EXPECT_EQ(1, normal().deco_card_shop_icon()->alpha());
    // A reward figure fades out and goes.
    ASSERT_TRUE(normal().init_deco_flower());
    // True means that a fade has begun. The figure is let go by the end of that fade, so a later
    // call finds none and answers false.
    EXPECT_TRUE(normal().hide_deco_reward());
    play(1.1);
    EXPECT_EQ(nullptr, normal().deco_reward());
    EXPECT_FALSE(normal().hide_deco_reward());
}

TEST_F(game_end_test, the_failed_run_shows_its_lock_tiles_and_the_fail_mark) {
    holder_->show(2);
    ASSERT_EQ(3u, normal().obstacle_vec().size());
    // The three tiles stand 88 apart, the middle one at the gift box's x of 330.
    const double xs[] = {242, 330, 418};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& lock = normal().obstacle_vec()[i];
        EXPECT_EQ(xs[i], lock->x());
        EXPECT_EQ(665, lock->y());
        EXPECT_EQ(::logic::tile::tile_enum::TILE_LOCK, lock->type());
        ASSERT_NE(nullptr, lock->img());
        EXPECT_EQ(108, lock->img()->width());
        // A show prepares the tiles but leaves them hidden; they appear only with show_obstacle,
        // so a won stage keeps its road open.
        EXPECT_FALSE(lock->visible());
    }
    EXPECT_TRUE(normal().show_obstacle());
    EXPECT_TRUE(normal().obstacle_vec()[1]->visible());
    EXPECT_TRUE(normal().show_fail_emotion(500, 830));
    EXPECT_TRUE(holder_->set_visible_light(false));
    EXPECT_FALSE(normal().img_light()->visible());
}

TEST_F(game_end_test, the_story_scenes_are_made_on_first_show_and_take_the_usual_scene_s_place) {
    EXPECT_EQ(nullptr, holder_->jack_home());
    ASSERT_TRUE(holder_->show_nightmare_entrance());
    auto nightmare = holder_->nightmare_entrance();
    ASSERT_NE(nullptr, nightmare);
    // Showing one story scene does not make the other.
    EXPECT_EQ(nullptr, holder_->jack_home());
    EXPECT_FALSE(normal().visible());
    // Before its picture: no bubbles to show, the talk changes nothing.
    EXPECT_FALSE(nightmare->set_visible_talk(true));
    EXPECT_TRUE(nightmare->set_talk("a", "b"));
    ASSERT_TRUE(pump([&] { return nightmare->talk_left() != nullptr; }));
    EXPECT_FALSE(nightmare->talk_left()->visible());
    EXPECT_TRUE(nightmare->jack()->visible());
    EXPECT_EQ(40, nightmare->talk_left()->x());
    EXPECT_EQ(160, nightmare->talk_right()->y());
    ASSERT_TRUE(nightmare->set_visible_talk(true));
    nightmare->set_talk("Left line", "Right line");
    EXPECT_EQ("Right line", nightmare->talk_right()->text());
    // A new show hides the bubbles again.
    holder_->show_nightmare_entrance();
    // The scene object is reused, so each show has to put the bubbles back to hidden.
    EXPECT_FALSE(nightmare->talk_right()->visible());

    ASSERT_TRUE(holder_->show_jack_home());
    auto home = holder_->jack_home();
    EXPECT_FALSE(nightmare->visible());
    // The door, like the bubbles, is null until the picture has loaded.
    ASSERT_TRUE(pump([&] { return home->door() != nullptr; }));
    EXPECT_EQ(303, home->door()->x());
    EXPECT_EQ(3u, home->deco_flowerpot_vec().size());
    EXPECT_FALSE(home->jack()->visible());
    // What the story did to the door and Jack is undone by the next show.
    home->door()->set_alpha(0);
    home->jack()->show();
    holder_->hide();
    // home is the scene from before the hide. It is kept and reset, not made anew: the door's
    // alpha goes back to 1 and Jack is hidden.
    holder_->show_jack_home();
    EXPECT_EQ(1, home->door()->alpha());
    EXPECT_FALSE(home->jack()->visible());

    // A usual ending takes its place back from the story scene, which is hidden but not destroyed.
    holder_->show(4);
    EXPECT_TRUE(normal().visible());
    EXPECT_FALSE(home->visible());
    // After the clear the holder has no usual scene, so setting the light finds nothing to act on
    // and answers false.
    EXPECT_TRUE(holder_->clear());
    EXPECT_EQ(nullptr, holder_->normal());
    EXPECT_FALSE(holder_->set_visible_light(true));
}

TEST_F(game_end_test, richard_s_bubble_holds_its_line_until_cleared) {
    auto left = std::make_shared<scene::richard_talk_left>();
    phone_.stage().add_child(left);
    // A line of 60 wide letters with no space to break at; text() still has to give it back whole,
    // however the bubble lays it out.
    left->set_text(std::string(60, 'W'));
    phone_.frame();
    EXPECT_EQ(std::string(60, 'W'), left->text());
    EXPECT_TRUE(left->clear());
    // A cleared bubble takes no new text and reads as empty.
    left->set_text("ignored");
    EXPECT_EQ("", left->text());
}

}  // namespace
}  // namespace stages::game::game_end
