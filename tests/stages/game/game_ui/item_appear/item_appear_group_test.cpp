// The run's start-item presentation on the sandbox board, driven as the
// item-appear state drives it: refresh on entry, wait for did_complete,
// then hide.
#include "stages/game/game_ui/item_appear/item_appear_group.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/enums.h"
#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"
#include "logic/stage_data/data/stage_data.h"
#include "obj/tile/tile.h"
#include "stages/game/game_ui/busy_board.h"
#include "stages/game/game_ui/item_appear/item_appear_tile_minus.h"
#include "stages/game/tile/board_fixture.h"
#include "support/screenshot_file.h"
#include "ui/popups/new_item/item_card.h"

namespace {

using logic::dress_room::full_set::full_set_manager;
using logic::item::item_enum;
using logic::item::item_info_manager;
using stages::game::game_ui::item_appear::item_appear_group;
using stages::game::game_ui::item_appear::item_appear_tile_minus;

// This kind is both banned and among the stage's enabled kinds, which the full presentation with
// tile and bursts needs.
constexpr std::uint32_t BANNED = 3;

// Puts the group on the base fixture's board. Selection lives in the shared item table, so the
// fixture saves the use state of each item, starts with nothing selected and restores the states
// at the end.
class item_appear_group_test : public stages_test::board_fixture {
protected:
    item_appear_group_test() {
        // The tests expect the item in the middle of this layout, at 384 by 683.
        logic::enums::init_layout(768, 1366, 1.0 / 60);
        // The states must be saved before the next loop overwrites them. State 1 does not count as
        // selected, so a test presents only what it picks with select().
        for (auto& [index, info] : item_info_manager::getInstance().data()) kept_states_[index] = info.use_state();
        for (auto& [index, info] : item_info_manager::getInstance().data()) info.set_use_state(1);
        stage_.stand_in().enable_tiles = std::map<std::uint32_t, std::uint32_t>{{1, 2}, {BANNED, 1}, {5, 2}};
        stage_.game_data().set_ban_tile_index(logic::tile::to_tile_index(BANNED));
        group_ = std::make_shared<item_appear_group>(stage_);
        phone_.stage().add_child(group_);
    }
    // This body runs before the base fixture goes, so the group is emptied while its stage still
    // exists. The item and trial managers outlive the test and get their former state back.
    ~item_appear_group_test() override {
        group_->clear();
        group_->remove_from_parent();
        full_set_manager::getInstance().reset_trial();
        for (auto& [index, state] : kept_states_) item_info_manager::getInstance().get_info(index)->set_use_state(state);
    }
    // Changes only the shared table; the group takes the selection up at its next refresh().
    static void select(std::uint32_t in_index) {
        item_info_manager::getInstance().get_info(in_index)->set_use_state(item_enum::IS_USED_STATE);
    }
    // Call it only after a refresh() that returned true, since front() needs an entry. The cast
    // throws if the entry is of another type. Do not use the reference after hide(), which empties
    // the list.
    item_appear_tile_minus& tile_minus() {
        return dynamic_cast<item_appear_tile_minus&>(*group_->data().front());
    }
    // ASSERT_ macros need a function returning void, and a failure leaves only this helper while
    // the calling test goes on.
    void set_survival() {
        logic::stage_data::data::stage_data stage;
        ASSERT_TRUE(stage.load(rt::json_value::parse(R"({"b": 2})")));
        ASSERT_TRUE(stage_.game_data().set_stage_info(&stage));
        ASSERT_TRUE(stage_.game_data().is_survival_mode());
    }

    std::map<std::uint32_t, std::uint32_t> kept_states_;
    std::shared_ptr<item_appear_group> group_;
};

TEST_F(item_appear_group_test, presents_only_a_selected_tile_minus) {
    select(item_enum::ITEM_THUNDER);
    select(item_enum::ITEM_MAGIC_DICE);
    select(item_enum::ITEM_TIME_STOP);
    // Three items are selected and still nothing is built, so the false return depends on the kind
    // of item, not on an empty selection.
    EXPECT_FALSE(group_->refresh()) << "no start item but the tile minus has a presentation";
    EXPECT_FALSE(group_->visible());
    select(item_enum::ITEM_TILE_MINUS);
    ASSERT_TRUE(group_->refresh());
    EXPECT_TRUE(group_->visible());
    ASSERT_EQ(1u, group_->data().size());
    EXPECT_EQ(item_enum::ITEM_TILE_MINUS, group_->data()[0]->item_index());
    EXPECT_EQ(8, group_->data()[0]->card()->reward_index());
    // The position is measured after the scaling has ended, from corner plus half the size.
    phone_.step_ms(350);  // scaled in
    const auto& item = *group_->data()[0];
    EXPECT_DOUBLE_EQ(768.0 / 2, item.x() + item.width() / 2) << "one item stands in the middle";
    EXPECT_DOUBLE_EQ(1366.0 / 2, item.y() + item.height() / 2);
}

TEST_F(item_appear_group_test, a_costume_trial_or_a_survival_run_presents_nothing) {
    // The tile minus stays selected throughout, so each refusal has one cause: first the trial,
    // then, with the trial reset, the survival run.
    select(item_enum::ITEM_TILE_MINUS);
    full_set_manager::getInstance().set_trial(1);
    EXPECT_FALSE(group_->refresh());
    full_set_manager::getInstance().reset_trial();
    set_survival();
    EXPECT_FALSE(group_->refresh());
    EXPECT_FALSE(group_->visible());
}

// Follows the timeline from refresh(): full size by 0.35 s, card replaced by the banned tile by
// 0.85 s, tile burst by 1.35 s, complete by 1.85 s.
TEST_F(item_appear_group_test, the_card_pops_up_then_the_banned_tile_shows_and_bursts) {
    select(item_enum::ITEM_TILE_MINUS);
    ASSERT_TRUE(group_->refresh());
    auto& item = tile_minus();
    phone_.step_ms(100);
    EXPECT_LT(item.scale_x(), 1) << "scaling in";
    phone_.step_ms(250);
    EXPECT_DOUBLE_EQ(1, item.scale_x());
    EXPECT_TRUE(item.card()->visible());
    // The tile does not exist yet; it is made when the card goes, so the pointer must be tested
    // before use.
    EXPECT_FALSE(item.ban_tile());
    phone_.step_ms(500);  // 0.85 s
    EXPECT_FALSE(item.card()->visible());
    ASSERT_TRUE(item.ban_tile());
    EXPECT_EQ(BANNED, logic::tile::to_number(item.ban_tile()->index()));
    EXPECT_TRUE(item.ban_tile()->visible());
    // The bursts are counted as a difference, whatever else the effect layer already holds.
    const auto bursts_before = tile_effect_->num_children();
    phone_.step_ms(500);  // 1.35 s
    EXPECT_FALSE(item.ban_tile()->visible());
    EXPECT_EQ(bursts_before + 2, tile_effect_->num_children()) << "one burst with the fade flag, one without";
    EXPECT_FALSE(group_->did_complete());
    phone_.step_ms(500);  // 1.85 s
    EXPECT_TRUE(group_->did_complete());
    EXPECT_FALSE(item.visible());
    EXPECT_FALSE(group_->appear_ani()) << "the sequence is over";
    // Completion hides the item but leaves the list filled; hide() is what empties it and hides
    // the group.
    EXPECT_TRUE(group_->hide());
    EXPECT_TRUE(group_->data().empty());
    EXPECT_FALSE(group_->visible());
}

TEST_F(item_appear_group_test, without_the_banned_kind_the_item_completes_early) {
    struct early_case {
        const char* name;
        std::optional<std::map<std::uint32_t, std::uint32_t>> tiles;
        int done_ms;  // after refresh
    };
    // Without a stage the item is done at 850 ms, when the tile would have appeared. With a stage
    // that lacks kind 3 it is done at 1350 ms, when the tile would have burst.
    for (const early_case& c : {early_case{"no current stage", std::nullopt, 850},
                                {"kind not on the stage", std::map<std::uint32_t, std::uint32_t>{{1, 1}, {5, 1}}, 1350}}) {
        select(item_enum::ITEM_TILE_MINUS);
        stage_.stand_in().enable_tiles = c.tiles;
        ASSERT_TRUE(group_->refresh()) << c.name;
        const auto bursts_before = tile_effect_->num_children();
        // Looks 50 ms before and 50 ms after the expected end: 800 and 900 ms, then 1300 and 1400
        // ms.
        phone_.step_ms(c.done_ms - 50);
        EXPECT_FALSE(group_->did_complete()) << c.name;
        phone_.step_ms(100);
        EXPECT_TRUE(group_->did_complete()) << c.name;
        EXPECT_FALSE(tile_minus().ban_tile()) << c.name;
        EXPECT_EQ(bursts_before, tile_effect_->num_children()) << c.name;
        // Empties the group so that the next case starts a new presentation; the checks on the
        // tile above need the entry and must come before this.
        group_->hide();
    }
}

TEST_F(item_appear_group_test, hidden_mid_way_the_presentation_stops_and_a_new_one_starts_afresh) {
    select(item_enum::ITEM_TILE_MINUS);
    ASSERT_TRUE(group_->refresh());
    // At 900 ms the banned tile is showing and its burst is still due, so the stop has something
    // left to cancel. The 2000 ms that follow would reach well past the end.
    phone_.step_ms(900);
    group_->set_visible(false);
    EXPECT_FALSE(group_->visible());
    EXPECT_TRUE(group_->data().empty());
    phone_.step_ms(2000);
    EXPECT_FALSE(group_->did_complete()) << "nothing of the stopped one runs on";
    group_->set_visible(true);
    EXPECT_FALSE(group_->visible()) << "only refresh shows it";
    ASSERT_TRUE(group_->refresh());
    phone_.step_ms(1900);
    EXPECT_TRUE(group_->did_complete());
}

TEST_F(item_appear_group_test, screenshot_of_the_banned_tile_over_the_board) {
    phone_.stage().add_child_at(kolu_test::busy_board(), 0);
    // The card's picture is a file of its own, so it is unpacked into the cache before refresh()
    // builds the card.
    art_.unpack(dirs_.cache(), {"images/overview_img/item/tile_minus.png"});
    select(item_enum::ITEM_TILE_MINUS);
    ASSERT_TRUE(group_->refresh());
    phone_.step_ms(350);
    kolu_test::save_screenshot(phone_.screenshot(), "item_appear_card.png");
    phone_.step_ms(500);
    kolu_test::save_screenshot(phone_.screenshot(), "item_appear_ban_tile.png");
}

}  // namespace
