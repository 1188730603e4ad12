// The item suggestion of the item step: due after every third failure in
// a row on the stage, drawn among the offered, opened, not chosen and not
// over-used items, and emptying the series' use counts each time it is due.
#include "ui/popups/start_info/item_suggestion.h"

#include <gtest/gtest.h>

#include "../survival_start_info/item/item_slot_fixture.h"
#include "logic/stage_data/info/fail_info_manager.h"
#include "logic/stage_data/stage_data_manager.h"
#include "runtime/core/loop.h"

namespace ui::popups::start_info {
namespace {

using logic::stage_data::info::fail_info_manager;

// Sets up five offered items of which three can be suggested, thunder, bridge and firework: time
// stop is offered as unusable and tile minus is not opened yet.
class item_suggestion_test : public ui_test::item_slot_fixture {
public:
    void SetUp() override {
        item_slot_fixture::SetUp();
        for (std::uint32_t level : {3, 4, 5, 6, 8}) clear_stage(level);  // tile minus (level 7) stays shut
        // The two stages get different indexes so that failures on one can be told from failures
        // on the other.
        stage_.set_index(40);
        other_.set_index(41);
        stage_.set_enable_item_vec({offer(item_enum::ITEM_THUNDER), offer(item_enum::ITEM_BRIDGE),
                                    offer(item_enum::ITEM_TIME_STOP, item_enum::USE_TYPE_UNABLE),
                                    offer(item_enum::ITEM_TILE_MINUS), offer(item_enum::ITEM_FIREWORK)});
        // No item counts as chosen at the start; a test that needs a chosen one marks it itself.
        for (std::uint32_t item : {0u, 2u, 3u, 7u, 9u, 10u})
            logic::item::item_info_manager::getInstance().set_use_state(item, item_enum::IS_UNUSED_STATE);
    }
    // add_fail_count() takes no stage, so the failing stage is made the current one first. The
    // manager is given its address, which is why the stages are fixture members and not locals.
    void fail(logic::stage_data::data::stage_data& in_stage, int in_times) {
        logic::stage_data::stage_data_manager::getInstance().set_current_stage(&in_stage);
        for (int i = 0; i < in_times; ++i) fail_info_manager::getInstance().add_fail_count();
    }
    logic::stage_data::data::stage_data stage_;
    logic::stage_data::data::stage_data other_;
};

TEST_F(item_suggestion_test, only_every_third_failure_in_a_row_on_the_stage_suggests) {
    // The first number is how many failures are added, not the total. The totals run from 1 to 6
    // and a suggestion is due at 3 and at 6.
    const std::pair<int, bool> cases[] = {{1, false}, {1, false}, {1, true}, {1, false}, {1, false}, {1, true}};
    for (const auto& [more, due] : cases) {
        fail(stage_, more);
        EXPECT_EQ(due, item_suggestion::ITEM_NONE != item_suggestion::pick(stage_))
            << fail_info_manager::getInstance().fail_count();
    }
    // Three failures would be due on the other stage, but they ended the series on this one, so
    // nothing is suggested for it.
    fail(other_, 3);
    EXPECT_EQ(item_suggestion::ITEM_NONE, item_suggestion::pick(stage_)) << "another stage failed last";
}

TEST_F(item_suggestion_test, chosen_unusable_shut_and_over_used_items_are_never_suggested) {
    auto& fails = fail_info_manager::getInstance();
    logic::item::item_info_manager::getInstance().set_use_state(item_enum::ITEM_THUNDER, item_enum::IS_USED_STATE);
    // Three uses in the series rule the firework out while the bridge's two do not, which places
    // the limit between them. Thunder is out because it is already chosen.
    for (int i = 0; i < 3; ++i) fails.use_item(item_enum::ITEM_FIREWORK);
    fails.use_item(item_enum::ITEM_BRIDGE);
    fails.use_item(item_enum::ITEM_BRIDGE);
    EXPECT_EQ((std::vector<std::uint32_t>{item_enum::ITEM_BRIDGE}), item_suggestion::find_candidates(stage_));

    fail(stage_, 3);
    // Only one candidate is left, so the draw has a certain result.
    EXPECT_EQ(item_enum::ITEM_BRIDGE, item_suggestion::pick(stage_));
    EXPECT_EQ(0u, fails.use_item_count(item_enum::ITEM_FIREWORK)) << "the series' use counts are emptied";
    // The firework returns because its use count was emptied by the pick. Thunder stays out, as
    // being chosen is kept apart from the use counts.
    EXPECT_EQ((std::vector<std::uint32_t>{item_enum::ITEM_BRIDGE, item_enum::ITEM_FIREWORK}),
              item_suggestion::find_candidates(stage_));
}

TEST_F(item_suggestion_test, the_draw_is_uniform_over_the_candidates) {
    fail(stage_, 3);
    // A fixed seed makes the draws the same in every run, so the bounds below cannot fail by
    // chance.
    rt::loop::current().set_random(rt::random(7));
    std::map<std::uint32_t, int> drawn;
    // Picking leaves the fail count at 3, so each of the 300 calls is due again. An even draw
    // gives about 100 per item, and the bound of 60 leaves room for scatter. Exactly three
    // different results also means that no call came back with ITEM_NONE.
    for (int i = 0; i < 300; ++i) ++drawn[item_suggestion::pick(stage_)];
    EXPECT_EQ(3u, drawn.size());
    for (std::uint32_t item : {item_enum::ITEM_THUNDER, item_enum::ITEM_BRIDGE, item_enum::ITEM_FIREWORK})
        EXPECT_GT(drawn[item], 60) << item;
}

}  // namespace
}  // namespace ui::popups::start_info
