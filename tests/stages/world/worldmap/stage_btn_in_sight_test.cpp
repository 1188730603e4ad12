// Every stage button of every world stays in sight and takes its own tap:
// nothing the map draws above the buttons (decorations, gates, the line
// pictures, another stage's reward picture, the companions waiting before
// a gate) covers more than a small edge of one, and a touch at a button's
// centre reaches that button. The wandering chasers are left out: they
// never stay in one place.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "logic/enums.h"
#include "stages/world/hud/dress_room_btn.h"
#include "stages/world/hud/icon_abstract.h"
#include "stages/world/hud/ranking_btn.h"
#include "stages/world/hud/survival_mode_icon.h"
#include "stages/world/worldmap/util/util_scroll.h"
#include "stages/world/reward_rows.h"
#include "stages/world/world_fixture.h"
#include "support/screen_layout.h"
#include "stages/world/worldmap/map/deco/chaser.h"
#include "stages/world/worldmap/map/map_abstract.h"
#include "stages/world/worldmap/scene/scene.h"
#include "stages/world/worldmap/stage_btn/btn_list.h"
#include "stages/world/worldmap/stage_btn/reward/reward_layer.h"
#include "stages/world/worldmap/stage_btn/stage_btn.h"
#include "ui/figure/friend/friend_list.h"

namespace world_test {
namespace {

using stages::world::worldmap::scene::scene_enum;
using stages::world::worldmap::stage_btn::stage_btn;

// A small edge of a button may lie under a neighbour; its own reward
// picture stands on its right edge by design (the figures of the features
// a stage opens are the tallest).
constexpr double MAX_COVERED = 0.10;
constexpr double MAX_COVERED_BY_OWN_REWARD = 0.40;

bool drawn(const rt::display_object* in_object) {
    for (const rt::display_object* o = in_object; o; o = o->parent())
        if (!o->visible() || 0 == o->alpha()) return false;
    return true;
}

bool within(const rt::display_object* in_object, const rt::display_object* in_ancestor) {
    for (const rt::display_object* o = in_object; o; o = o->parent())
        if (o == in_ancestor) return true;
    return false;
}

struct stage_btn_in_sight_test : world_fixture {
    // What the map draws above its buttons, one figure or picture each
    // (the layers' per-map holders opened up).
    static std::vector<const rt::display_object*> drawn_above() {
        std::vector<const rt::display_object*> found;
        auto* scene = map()->scene();
        for (unsigned layer = scene_enum::SCENE_CHARACTER; layer < scene_enum::SCENE_MAX; ++layer) {
            auto* holder = scene->get_scene(layer);
            for (int i = 0; i < holder->num_children(); ++i) {
                auto child = holder->child_at(i);
                auto group = std::dynamic_pointer_cast<rt::container>(child);
                if (group && typeid(*group) == typeid(rt::container))
                    for (int j = 0; j < group->num_children(); ++j) found.push_back(group->child_at(j).get());
                else found.push_back(child.get());
            }
        }
        return found;
    }
    static rt::rect plate_of(const stage_btn& in_button) { return in_button.btn()->bounds_in(map()); }
    static double covered(const rt::rect& in_plate, const rt::display_object& in_cover) {
        const rt::rect in = in_plate.intersection(in_cover.bounds_in(map()));
        return in.empty() ? 0 : in.width * in.height / (in_plate.width * in_plate.height);
    }
    // The button in the middle of the screen, the chasers away.
    static void view(const rt::rect& in_plate) {
        map()->set_y(logic::enums::HEIGHT / 2 - in_plate.y);
        map()->force_culling();
        for (const auto& each_map : map()->map_vec())
            if (auto* chaser = each_map->chaser()) chaser->hide();
    }
    static std::vector<std::shared_ptr<stage_btn>> all_buttons() {
        std::vector<std::shared_ptr<stage_btn>> buttons;
        for (const auto& each_map : map()->map_vec())
            for (const auto& button : each_map->stage_btns()->buttons()) buttons.push_back(button);
        return buttons;
    }
};

TEST_F(stage_btn_in_sight_test, every_button_of_every_world_is_uncovered_and_takes_its_tap) {
    ASSERT_TRUE(load_tables());
    ASSERT_TRUE(load_shipped_reward_table(dirs_.cache()));
    open();
    const auto buttons = all_buttons();
    ASSERT_GE(buttons.size(), 190u);
    // Every map's clips come in while it is in view.
    for (const auto& button : buttons) {
        view(plate_of(*button));
        frames(2);
    }
    frames(60);
    for (const auto& button : buttons) {
        const rt::rect plate = plate_of(*button);
        view(plate);
        frames(1);
        const rt::point centre = map()->local_to_global({plate.x + plate.width / 2, plate.y + plate.height / 2});
        rt::display_object* hit = map()->hit_test(map()->global_to_local(centre));
        EXPECT_TRUE(within(hit, button.get())) << "stage " << button->level() << ": its centre reaches "
                                                << (hit ? typeid(*hit).name() : "nothing");
        for (const rt::display_object* cover : drawn_above()) {
            if (!drawn(cover)) continue;
            const bool own_reward = cover == button->get_reward();
            EXPECT_LE(covered(plate, *cover), own_reward ? MAX_COVERED_BY_OWN_REWARD : MAX_COVERED)
                << "stage " << button->level() << " under " << typeid(*cover).name() << " at " << cover->bounds_in(map()).x
                << ", " << cover->bounds_in(map()).y;
        }
    }
}

// The map scrolls only between its two ends, so a button near an end is
// seen there, not in the middle of the screen. At the reachable place
// nearest the middle every button is on the screen, a touch at its centre
// reaches it through the HUD, and nothing of the HUD (the icons along the
// bottom, the bars above) covers more than a tenth of it.
TEST_F(stage_btn_in_sight_test, every_button_is_clear_of_the_hud_where_the_map_can_scroll_to) {
    ASSERT_TRUE(load_tables());
    ASSERT_TRUE(load_shipped_reward_table(dirs_.cache()));
    open();
    frames(60);
    const auto* scroll = map()->util_scroll();
    ASSERT_NE(nullptr, scroll);
    for (const auto& button : all_buttons()) {
        const rt::rect plate = plate_of(*button);
        map()->set_y(std::clamp(logic::enums::HEIGHT / 2 - plate.y, scroll->min_y(), scroll->max_y()));
        map()->force_culling();
        for (const auto& each_map : map()->map_vec())
            if (auto* chaser = each_map->chaser()) chaser->hide();
        frames(1);
        rt::stage& stage = phone_.app().stage();
        kolu_test::screen_layout_detail::walker drawn;
        drawn.walk(stage, std::nullopt);
        const auto face = std::find_if(drawn.leaves.begin(), drawn.leaves.end(),
                                       [&](const auto& in_piece) { return in_piece.node == button->btn().get(); });
        ASSERT_NE(drawn.leaves.end(), face) << "stage " << button->level() << " is not drawn";
        const rt::rect box = face->box;
        const std::string where = "stage " + std::to_string(button->level()) + " at map y " + std::to_string(map()->y());
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.right() <= stage.stage_width() && box.bottom() <= stage.stage_height())
            << where << " runs off the screen";
        const rt::display_object* hit = stage.hit_test({box.x + box.width / 2, box.y + box.height / 2});
        EXPECT_TRUE(within(hit, button.get())) << where << ": its centre reaches " << (hit ? typeid(*hit).name() : "nothing");
        for (const auto& piece : drawn.leaves) {
            // The map's own pieces are the test above's.
            if (piece.order < face->order || within(piece.node, map())) continue;
            const rt::rect over = piece.box.intersection(box);
            const double share = over.empty() ? 0 : over.width * over.height / (box.width * box.height);
            EXPECT_LE(share, MAX_COVERED) << where << " under " << typeid(*piece.node).name() << " at " << piece.box.x
                                          << ", " << piece.box.y;
        }
    }
}

// The HUD's side columns (the dress-room and ranking buttons on the left,
// the survival and ticket signposts on the right) stand still while the
// map scrolls under them, so no button may lie in their columns.
TEST_F(stage_btn_in_sight_test, no_button_runs_under_the_huds_side_columns) {
    ASSERT_TRUE(load_tables());
    open();
    frames(60);
    auto world = screen();
    const double right_column = std::min(world->icon_survival_mode()->bounds_in(world.get()).x,
                                         world->icon_ticket_shop()->bounds_in(world.get()).x);
    double left_column = 0;
    for (const rt::display_object* control :
         {static_cast<const rt::display_object*>(world->btn_dress_room()), static_cast<const rt::display_object*>(world->btn_ranking())})
        if (control) left_column = std::max(left_column, control->bounds_in(world.get()).right());
    ASSERT_GT(left_column, 0);
    for (const auto& button : all_buttons()) {
        const rt::rect plate = button->btn()->bounds_in(world.get());
        EXPECT_LE(plate.right(), right_column) << "stage " << button->level() << " under the signposts";
        EXPECT_GE(plate.x, left_column) << "stage " << button->level() << " under the left column";
    }
}

TEST_F(stage_btn_in_sight_test, the_companions_before_every_gate_leave_the_buttons_uncovered) {
    ASSERT_TRUE(load_tables());
    open();
    const auto buttons = all_buttons();
    auto* companions = map()->friend_list();
    ASSERT_NE(companions, nullptr);
    for (int level = 2; level <= 9; ++level) {
        map()->place_before_gate(level);
        frames(5);
        ASSERT_TRUE(companions->visible());
        for (int i = 0; i < companions->num_children(); ++i) {
            const auto& companion = *companions->child_at(i);
            ASSERT_FALSE(companion.bounds_in(map()).empty());
            for (const auto& button : buttons)
                EXPECT_LE(covered(plate_of(*button), companion), MAX_COVERED)
                    << "before gate " << level << ", companion " << i << " over stage " << button->level();
        }
    }
}

}  // namespace
}  // namespace world_test
