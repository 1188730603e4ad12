// The item guide in a real run: which booster of the item bar the
// struggle chooses, the second in which the guide starts, the half dark
// screen with only the booster's slot open and the run held until the
// booster is used or its first-use help closed, and the refusals (a short
// struggle, another lesson running).
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_enum.h"
#include "loading/loading_manager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"
#include "logic/tile/tile_enum.h"
#include "obj/character/hero/hero.h"
#include "obj/item/item_active.h"
#include "obj/tile/logic/tile_generator.h"
#include "stages/game/game_data.h"
#include "stages/game/game_ui/item/item_group.h"
#include "stages/game/state/play_fixture.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/tile_list.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/logic/type/type_abstract.h"
#include "tutorial/ui/tools/item_guide.h"
#include "tutorial/ui/tutorial.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/help_item_first/help_item_first.h"
#include "ui/util/gpu/button.h"

namespace {

using logic::help::help_enum;
using logic::item::item_enum;
using stages::game::state::state_struggle;
using tutorial::logic::tutorial_enum;
using tutorial::logic::tutorial_manager;
using ui::popups::help_item_first::help_item_first;

class silent_lesson : public tutorial::logic::type::type_abstract {
public:
    explicit silent_lesson(tutorial::ui::tutorial& in_tutorial)
        : type_abstract(tutorial_enum::TYPE_WORLD1_START, in_tutorial, 3) {}
    bool set_step(std::uint32_t, const rt::payload&) override { return true; }
};

class item_guide_start_test : public play_test::play_fixture {
protected:
    void SetUp() override {
        play_fixture::SetUp();
        if (HasFatalFailure()) return;
        // A player who knows the blocking tips: they would pause the run.
        auto& helps = logic::help::help_manager::getInstance();
        helps.push_data(help_enum::TYPE_BLOCK_TILE, false, false);
        helps.push_data(help_enum::TYPE_BLOCK_WALL, false, false);
        help_item_first::install();
        tutorial_manager::add_script(tutorial_enum::TYPE_WORLD1_START, [](tutorial::ui::tutorial& in_tutorial) {
            return std::make_unique<silent_lesson>(in_tutorial);
        });
    }

    // A booster taken along from the player's stock.
    static void take_along(std::uint32_t in_item) {
        auto& table = logic::item::item_info_manager::getInstance();
        table.set_count(in_item, 3);
        table.set_use_state(in_item, item_enum::IS_USED_STATE);
    }
    // A run on the road of one creature kind, in play with the item bar
    // out, until the struggle begins.
    void struggle() {
        ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(0, ONE_KIND)));
        ASSERT_EQ("struggle", states_until(&state_struggle::getInstance(), 900).back());
    }
    static tutorial_manager& lessons() { return tutorial_manager::getInstance(); }
    static bool guiding() { return lessons().is_playing(tutorial_enum::TYPE_ITEM_GUIDE); }
    static bool paused() { return screen()->game_data().is_pause(); }
    static std::shared_ptr<obj::item::item_active> slot(std::size_t in_slot) {
        return std::dynamic_pointer_cast<obj::item::item_active>(screen()->item_group()->data().at(in_slot));
    }
    // Frames until the run is paused, at most that many; whether it is.
    bool until_paused(int in_frames) { return frames_until([] { return paused(); }, in_frames); }
    // What the guide was started with.
    static const rt::payload& guide_info() { return lessons().script()->info(); }
    // Frames until the guide's pictures are in, then until what its step
    // opens has settled.
    bool guide_shown() {
        const bool in = frames_until([] {
            const auto& circle = loading::loading_manager::getInstance().circle();
            return lessons().tutorial() && lessons().tutorial()->is_loaded() && !(circle && circle->blocking());
        });
        frames(30);
        return in;
    }
    static std::shared_ptr<help_item_first> help_popup() {
        const auto holder = common_lib::layer::gpu::layer_manager::getInstance()->get_layer(
            common_lib::layer::layer_enum::LAYER_HELP);
        for (int i = holder->num_children() - 1; i >= 0; --i)
            if (auto popup = std::dynamic_pointer_cast<help_item_first>(holder->child_at(i))) return popup;
        return nullptr;
    }
    // Presses and releases the middle of the object, a frame apart.
    void tap(const std::shared_ptr<rt::display_object>& in_object) {
        auto& app = phone_.app().app();
        const rt::rect box = in_object->bounds_in(app.get_stage().get());
        app.pointer_down(box.x + box.width / 2, box.y + box.height / 2);
        phone_.frame();
        app.pointer_up(box.x + box.width / 2, box.y + box.height / 2);
        phone_.frame();
    }
};

// The item bar fills its slots (centre, left, right) in the item table's
// order: time stop, firework, bridge.
struct choice_case {
    const char* name;
    std::vector<std::uint32_t> from_stock;
    std::vector<std::uint32_t> free;
    std::vector<logic::help::help_type> known;
    std::uint32_t item;
    std::uint32_t slot;
};

void PrintTo(const choice_case& in_case, std::ostream* in_out) { *in_out << in_case.name; }

class item_guide_choice_test : public item_guide_start_test, public testing::WithParamInterface<choice_case> {};

TEST_P(item_guide_choice_test, the_first_booster_the_player_may_not_know_is_chosen_in_slot_order) {
    const choice_case& each = GetParam();
    auto& table = logic::item::item_info_manager::getInstance();
    for (const auto help : each.known) logic::help::help_manager::getInstance().push_data(help, false, false);
    for (const std::uint32_t item : each.from_stock) take_along(item);
    for (const std::uint32_t item : each.free) table.set_free(item, true);
    ASSERT_NO_FATAL_FAILURE(struggle());
    EXPECT_EQ(each.item, state_struggle::getInstance().help_guide_item_index());
    EXPECT_EQ(each.slot, state_struggle::getInstance().help_guide_item_location_index());
}

INSTANTIATE_TEST_SUITE_P(
    slots, item_guide_choice_test,
    testing::Values(
        choice_case{"centre_first", {item_enum::ITEM_TIME_STOP, item_enum::ITEM_BRIDGE}, {}, {}, item_enum::ITEM_TIME_STOP, 0},
        choice_case{"known_stock_passed_over",
                    {item_enum::ITEM_TIME_STOP, item_enum::ITEM_FIREWORK},
                    {},
                    {help_enum::TYPE_ITEM_FIRST_TIME_STOP},
                    item_enum::ITEM_FIREWORK,
                    1},
        choice_case{"free_shown_even_when_known",
                    {item_enum::ITEM_TIME_STOP},
                    {item_enum::ITEM_BRIDGE},
                    {help_enum::TYPE_ITEM_FIRST_TIME_STOP, help_enum::TYPE_ITEM_FIRST_BRIDGE},
                    item_enum::ITEM_BRIDGE,
                    1},
        choice_case{"all_known", {item_enum::ITEM_FIREWORK}, {}, {help_enum::TYPE_ITEM_FIRST_FIREWORK},
                    state_struggle::ITEM_NONE, 0}),
    [](const testing::TestParamInfo<choice_case>& in_info) { return std::string(in_info.param.name); });

TEST_F(item_guide_start_test, a_second_of_struggle_starts_the_guide_and_it_holds_the_run_until_the_booster_is_used) {
    take_along(item_enum::ITEM_TIME_STOP);
    logic::help::help_manager::getInstance().push_data(help_enum::TYPE_ITEM_FIRST_TIME_STOP, false, false);
    logic::item::item_info_manager::getInstance().set_free(item_enum::ITEM_BRIDGE, true);
    ASSERT_NO_FATAL_FAILURE(struggle());
    frames(55);
    EXPECT_FALSE(guiding()) << "not in the first second";
    EXPECT_FALSE(paused());
    ASSERT_TRUE(until_paused(10));
    ASSERT_TRUE(guiding());
    EXPECT_EQ(item_enum::ITEM_BRIDGE, guide_info()["item_index"].as_uint());
    EXPECT_EQ(1u, guide_info()["location_index"].as_uint());
    EXPECT_TRUE(guide_info()["is_free"].as_bool());
    EXPECT_EQ(state_struggle::ITEM_NONE, state_struggle::getInstance().help_guide_item_index()) << "one try";
    EXPECT_FALSE(logic::help::help_manager::getInstance().is_exist(help_enum::TYPE_ITEM_FIRST_BRIDGE))
        << "a free booster is shown again in the next struggle";
    ASSERT_TRUE(guide_shown());
    EXPECT_TRUE(lessons().tutorial()->item_guide()->visible());
    EXPECT_FALSE(help_popup()) << "a free booster needs no help";

    // Nothing but the guide lets go of the run.
    screen()->set_is_pause(false);
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_RESUME);
    EXPECT_TRUE(paused());
    frames(240);
    EXPECT_EQ(&state_struggle::getInstance(), current()) << "the countdown waits";
    // The dark part of the screen takes the tap on the other slot.
    tap(slot(0)->btn());
    EXPECT_FALSE(slot(0)->did_used());
    EXPECT_TRUE(guiding());

    // The guided booster, used through its open slot, ends the guide and the run goes on.
    tap(slot(1)->btn());
    EXPECT_TRUE(slot(1)->did_used());
    EXPECT_FALSE(lessons().is_playing());
    EXPECT_FALSE(paused());
    EXPECT_NE(&state_struggle::getInstance(), current()) << "the bridge takes her on";
    frames(2);
    EXPECT_EQ(nullptr, lessons().gpu_mask()) << "nothing of the guide is left";
}

TEST_F(item_guide_start_test, a_stock_booster_is_introduced_once_and_closing_its_help_resumes_the_run) {
    take_along(item_enum::ITEM_FIREWORK);
    ASSERT_NO_FATAL_FAILURE(struggle());
    ASSERT_TRUE(until_paused(70));
    ASSERT_TRUE(guiding());
    EXPECT_FALSE(guide_info()["is_free"].as_bool());
    EXPECT_EQ(item_enum::ITEM_FIREWORK, guide_info()["item_index"].as_uint());
    EXPECT_EQ(0u, guide_info()["location_index"].as_uint());
    EXPECT_TRUE(logic::help::help_manager::getInstance().is_exist(help_enum::TYPE_ITEM_FIRST_FIREWORK));
    ASSERT_TRUE(guide_shown());
    ASSERT_TRUE(frames_until([] { return help_popup() && help_popup()->picture(); }));
    EXPECT_EQ(item_enum::ITEM_FIREWORK, help_popup()->item_index());
    shoot("tuto_item_guide.png");
    // Closing its help without using the booster also resumes the run.
    tap(help_popup()->close_button());
    EXPECT_FALSE(lessons().is_playing());
    EXPECT_FALSE(paused());
    EXPECT_FALSE(slot(0)->did_used());
    frames(40);
    EXPECT_FALSE(help_popup()) << "gone once hidden";
    EXPECT_EQ(&state_struggle::getInstance(), current()) << "the struggle goes on";
}

TEST_F(item_guide_start_test, a_struggle_shorter_than_a_second_shows_no_guide) {
    take_along(item_enum::ITEM_TIME_STOP);
    ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(0, OPEN_ROAD)));
    ASSERT_EQ("play", states_until(&stages::game::state::state_play::getInstance()).back());
    // A row of creatures ahead of her, which the player clears at once.
    auto& grid = *screen()->tile_list()->container_tiles();
    const int row = screen()->hero()->current_tile_y() + 1;
    while (static_cast<int>(grid.length()) <= row)
        grid.push_row(obj::tile::logic::tile_row(logic::tile::tile_enum::TILE_MAX_COL));
    for (int col = 0; col < static_cast<int>(logic::tile::tile_enum::TILE_MAX_COL); ++col) {
        if (auto old = grid.get_tile(col, row)) grid.remove_tile_totally(old, false);
        grid.make_tile(col, row, logic::tile::to_tile_index(1));
    }
    ASSERT_EQ("struggle", states_until(&state_struggle::getInstance(), 600).back());
    ASSERT_NE(state_struggle::ITEM_NONE, state_struggle::getInstance().help_guide_item_index());
    frames(30);
    for (int i = 0; i < 4; ++i)
        if (auto* block = screen()->find_collision_tile())
            grid.remove_tile_totally(grid.get_tile(block->array_pos_x(), block->array_pos_y()), false);
    ASSERT_EQ("play", states_until(&stages::game::state::state_play::getInstance(), 5).back());
    EXPECT_FALSE(until_paused(120));
    EXPECT_FALSE(lessons().is_playing());
    EXPECT_FALSE(logic::help::help_manager::getInstance().is_exist(help_enum::TYPE_ITEM_FIRST_TIME_STOP));
}

TEST_F(item_guide_start_test, another_lesson_running_refuses_the_guide_for_the_whole_struggle) {
    take_along(item_enum::ITEM_TIME_STOP);
    ASSERT_NO_FATAL_FAILURE(struggle());
    ASSERT_TRUE(lessons().start(tutorial_enum::TYPE_WORLD1_START));
    EXPECT_FALSE(until_paused(70));
    EXPECT_FALSE(logic::help::help_manager::getInstance().is_exist(help_enum::TYPE_ITEM_FIRST_TIME_STOP));
    EXPECT_EQ(state_struggle::ITEM_NONE, state_struggle::getInstance().help_guide_item_index());
    // The lesson ends within the same second: the struggle does not try again.
    lessons().end();
    frames(10);
    EXPECT_FALSE(lessons().is_playing());
    EXPECT_FALSE(paused());
}

}  // namespace
