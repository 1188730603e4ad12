// The item slots over the real item table and store: the five states by
// the rules, the player's taps taking a passive item along or leaving it
// home, the choice surviving a stage that does not offer it and a reload
// of the store, the shop asked for by item, the first locked slot's bubble
// and the bar's pop-in.
#include <gtest/gtest.h>

#include <memory>

#include "item_slot_fixture.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "ui/popups/survival_start_info/item/btn_group_gpu.h"
#include "ui/popups/survival_start_info/item/group/group_active.h"
#include "ui/popups/survival_start_info/item/group/group_passive.h"
#include "ui/popups/survival_start_info/item/slot/item_btn_dont_have.h"
#include "ui/popups/survival_start_info/item/slot/item_btn_lock_gpu.h"
#include "ui/popups/survival_start_info/item/slot/item_btn_unused_gpu.h"
#include "ui/popups/survival_start_info/item/slot/item_btn_used_gpu.h"

namespace ui::popups::survival_start_info::item {
namespace {

using logic::lang::lang_enum;
using logic::lang::text_of;
using slot::btn_slot_gpu;
using item_enum = logic::item::item_enum;

// Two rows of three slots, as the start information lays them out.
class item_slots_test : public ui_test::item_slot_fixture {
public:
    void SetUp() override {
        item_slot_fixture::SetUp();
        group::slot_look look{"item/empty", "item/item_card", "item/item_card_use", "item/btn_info", "item/check", 89, 139};
        const auto atlas = start_info_atlas();
        passive_ = std::make_shared<group::group_passive>(atlas, 3, look);
        active_ = std::make_shared<group::group_active>(atlas, 3, look);
        passive_->set_position(60, 700);
        active_->set_position(60, 860);
        screen()->add_child(passive_);
        screen()->add_child(active_);
        // With the reward rows of the base this opens thunder (3), bridge (4), magic dice (6) and
        // time stop (8). Stage 5 is left out too, so the firework is shut as well as forbidden
        // where a test forbids it.
        for (std::uint32_t level : {3, 4, 6, 8}) clear_stage(level);  // tile minus (7) stays shut
    }
    void TearDown() override {
        // Slots are cleared and the rows detached while the base fixture still stands. The casts
        // give both rows one type, which the list needs.
        for (auto* g : {static_cast<group::group_abstract*>(passive_.get()), static_cast<group::group_abstract*>(active_.get())}) {
            g->clear();
            g->remove_from_parent();
        }
        item_slot_fixture::TearDown();
    }

    // What a bar refresh does before its groups fill.
    void fill(const std::vector<logic::stage_data::data::enable_item_data>& in_list) {
        // The use states go back first and the groups write them again as they fill, so an item
        // that gets no slot is left at IS_LOCKED_STATE. The active row fills before the passive
        // one, which decides who gets the first lock bubble. Both rows get the whole list and pick
        // their own kind from it.
        logic::item::item_info_manager::getInstance().validate();
        logic::item::item_info_manager::getInstance().reset_use_state();
        passive_->reset();
        active_->reset();
        active_->refresh(in_list);
        passive_->refresh(in_list);
    }
    // Takes an index of 0 to 2, as the row has three slots; the order is that of the passive
    // offers, not of the whole list.
    const std::shared_ptr<btn_slot_gpu>& p(std::size_t i) { return passive_->slots()[i]; }
    const std::shared_ptr<btn_slot_gpu>& a(std::size_t i) { return active_->slots()[i]; }
    // The cast is unchecked and relies on the slot keeping an item_btn_used_gpu under TYPE_USED;
    // lock_view relies on TYPE_LOCK in the same way.
    std::shared_ptr<slot::item_btn_used_gpu> used_view(const std::shared_ptr<btn_slot_gpu>& in_slot) {
        return std::static_pointer_cast<slot::item_btn_used_gpu>(in_slot->view(btn_slot_gpu::TYPE_USED));
    }
    std::shared_ptr<slot::item_btn_lock_gpu> lock_view(const std::shared_ptr<btn_slot_gpu>& in_slot) {
        return std::static_pointer_cast<slot::item_btn_lock_gpu>(in_slot->view(btn_slot_gpu::TYPE_LOCK));
    }

    std::shared_ptr<group::group_passive> passive_;
    std::shared_ptr<group::group_active> active_;
};

TEST_F(item_slots_test, each_offered_item_takes_its_state_and_writes_its_use_state) {
    hold(item_enum::ITEM_THUNDER, 2);
    hold(item_enum::ITEM_TILE_MINUS, 5);
    hold(item_enum::ITEM_TIME_STOP, 3);
    hold(item_enum::ITEM_FIREWORK, 4);
    // The list is split by kind with its order kept: thunder, magic dice and tile minus fill
    // passive slots 0 to 2, time stop and firework take active slots 0 and 1, and active slot 2
    // stays empty.
    fill({offer(item_enum::ITEM_TIME_STOP), offer(item_enum::ITEM_THUNDER), offer(item_enum::ITEM_MAGIC_DICE),
          offer(item_enum::ITEM_FIREWORK, item_enum::USE_TYPE_UNABLE), offer(item_enum::ITEM_TILE_MINUS)});

    EXPECT_EQ(btn_slot_gpu::TYPE_UNUSED, p(0)->state()) << "a held passive item last left home";
    EXPECT_EQ(item_enum::IS_UNUSED_STATE, use_state(item_enum::ITEM_THUNDER));
    EXPECT_EQ(btn_slot_gpu::TYPE_DONT_HAVE, p(1)->state());
    EXPECT_EQ(item_enum::IS_UNUSED_STATE, use_state(item_enum::ITEM_MAGIC_DICE));
    EXPECT_EQ("0", p(1)->view(btn_slot_gpu::TYPE_DONT_HAVE)->count_text()->text());
    // Five are held, yet the lock wins over the count. The 7 in its text is the level of the
    // reward row.
    EXPECT_EQ(btn_slot_gpu::TYPE_LOCK, p(2)->state()) << "its opening stage is not cleared";
    EXPECT_EQ(logic::lang::lang_format::fill(text_of(lang_enum::TXT_OPEN_AFTER_STAGE_CLEAR), {"7"}),
              lock_view(p(2))->lock()->msg()->text());
    EXPECT_EQ(item_enum::IS_LOCKED_STATE, use_state(item_enum::ITEM_TILE_MINUS));

    EXPECT_EQ(btn_slot_gpu::TYPE_USED, a(0)->state()) << "a held active item always goes along";
    EXPECT_EQ(item_enum::IS_USED_STATE, use_state(item_enum::ITEM_TIME_STOP));
    // The used view serves both kinds; for an active item it has no check and a disabled card, as
    // there is no choice to make.
    EXPECT_FALSE(used_view(a(0))->card()->enabled());
    EXPECT_FALSE(used_view(a(0))->check()->visible());
    EXPECT_EQ(btn_slot_gpu::TYPE_LOCK, a(1)->state()) << "forbidden on this stage";
    // Stage 5 is not cleared either, but the text is the general one: the ban of the stage is told
    // before the missing clear.
    EXPECT_EQ(text_of(lang_enum::TXT_LOCK_ITEM), lock_view(a(1))->lock()->msg()->text());
    EXPECT_TRUE(a(2)->is_empty());
    EXPECT_EQ(item_enum::ITEM_NONE, a(2)->item_index());
    // The bridge is open after stage 4, so this state means left out of the run, not just shut.
    EXPECT_EQ(item_enum::IS_LOCKED_STATE, use_state(item_enum::ITEM_BRIDGE)) << "not offered";

    // A tap on the active item's card does nothing.
    touch(used_view(a(0))->card());
    EXPECT_EQ(btn_slot_gpu::TYPE_USED, a(0)->state());
    step(300);
    save_screenshot("start_info_item_slots.png");
}

TEST_F(item_slots_test, a_passive_choice_made_by_taps_outlives_other_stages_and_a_reload_of_the_store) {
    hold(item_enum::ITEM_THUNDER, 2);
    fill({offer(item_enum::ITEM_THUNDER)});
    ASSERT_EQ(btn_slot_gpu::TYPE_UNUSED, p(0)->state());
    touch(p(0)->view(btn_slot_gpu::TYPE_UNUSED)->card());
    EXPECT_EQ(btn_slot_gpu::TYPE_USED, p(0)->state());
    EXPECT_TRUE(used_view(p(0))->check()->visible());
    EXPECT_TRUE(used_view(p(0))->card()->enabled());
    EXPECT_EQ(item_enum::IS_USED_STATE, use_state(item_enum::ITEM_THUNDER));

    // The run's use state is locked here, while the player's choice is kept apart from it;
    // otherwise the fill after the reload could not bring the item back as used.
    fill({offer(item_enum::ITEM_TIME_STOP)});  // a stage without the thunder
    EXPECT_EQ(item_enum::IS_LOCKED_STATE, use_state(item_enum::ITEM_THUNDER)) << "not taken into this run";

    // The next start of the game: the table as first built, then the store.
    logic::item::item_info_manager::getInstance().get_info(item_enum::ITEM_THUNDER)->load(
        logic::item::item_info_data::json::object());
    // Proves that the table is blank, so that the 2 read below can only come from the store.
    ASSERT_EQ(0u, logic::item::item_info_manager::getInstance().get_count(item_enum::ITEM_THUNDER));
    ASSERT_TRUE(logic::item::save_data::getInstance().load());
    EXPECT_EQ(2u, logic::item::item_info_manager::getInstance().get_count(item_enum::ITEM_THUNDER));
    fill({offer(item_enum::ITEM_THUNDER)});
    EXPECT_EQ(btn_slot_gpu::TYPE_USED, p(0)->state()) << "taken along again";

    step(300);  // the flip and the press spring have ended
    touch(used_view(p(0))->card());
    EXPECT_EQ(btn_slot_gpu::TYPE_UNUSED, p(0)->state());
    EXPECT_EQ(item_enum::IS_UNUSED_STATE, use_state(item_enum::ITEM_THUNDER));
    // Loading once more shows that the tap itself had written the new choice to the store.
    ASSERT_TRUE(logic::item::save_data::getInstance().load());
    EXPECT_EQ(item_enum::IS_UNUSED_STATE, use_state(item_enum::ITEM_THUNDER));
}

TEST_F(item_slots_test, the_card_of_a_missing_item_and_every_info_button_ask_the_shop_for_that_item) {
    hold(item_enum::ITEM_THUNDER, 1);
    fill({offer(item_enum::ITEM_MAGIC_DICE), offer(item_enum::ITEM_THUNDER)});
    ASSERT_EQ(btn_slot_gpu::TYPE_DONT_HAVE, p(0)->state());
    touch(p(0)->view(btn_slot_gpu::TYPE_DONT_HAVE)->card());
    step(300);
    touch(p(1)->view(btn_slot_gpu::TYPE_UNUSED)->info_button());
    // Comparing the whole list proves two asks in the order of the taps and nothing besides.
    EXPECT_EQ((std::vector<std::uint64_t>{item_enum::ITEM_MAGIC_DICE, item_enum::ITEM_THUNDER}), shop_shown_);
    EXPECT_EQ(btn_slot_gpu::TYPE_UNUSED, p(1)->state()) << "the info button changes no choice";
    EXPECT_FALSE(p(2)->buy_item()) << "an empty slot asks for nothing";
}

TEST_F(item_slots_test, an_item_bought_from_a_locked_slot_stays_locked_and_locked_again_in_the_store) {
    hold(item_enum::ITEM_TILE_MINUS, 0);
    fill({offer(item_enum::ITEM_TILE_MINUS)});
    ASSERT_EQ(btn_slot_gpu::TYPE_LOCK, p(0)->state());
    // The purchase takes the item along before the shop's answer.
    logic::item::item_info_manager::getInstance().set_count(item_enum::ITEM_TILE_MINUS, 1);
    // Puts the item in the state a purchase leaves, which the refresh has to undo: stage 7 is
    // still not cleared, so an item held and used ends as locked again.
    logic::item::item_info_manager::getInstance().set_use_state(item_enum::ITEM_TILE_MINUS, item_enum::IS_USED_STATE);
    // The result tells whether a slot of the row holds the item, not whether its state changed.
    EXPECT_TRUE(passive_->refresh_item(item_enum::ITEM_TILE_MINUS));
    EXPECT_EQ(btn_slot_gpu::TYPE_LOCK, p(0)->state());
    EXPECT_EQ(item_enum::IS_LOCKED_STATE, use_state(item_enum::ITEM_TILE_MINUS));
    EXPECT_FALSE(passive_->refresh_item(item_enum::ITEM_BRIDGE)) << "no slot holds it";
}

TEST_F(item_slots_test, the_first_locked_slot_ever_shown_opens_its_bubble_by_itself_once) {
    auto& helps = logic::help::help_manager::getInstance();
    ASSERT_FALSE(helps.is_exist(logic::help::help_enum::TYPE_ITEM_LOCK));
    // The tile minus is listed first but is passive, so the firework in active slot 0 is the first
    // lock shown and takes the bubble.
    fill({offer(item_enum::ITEM_TILE_MINUS), offer(item_enum::ITEM_FIREWORK, item_enum::USE_TYPE_UNABLE)});
    // The active row fills first.
    EXPECT_TRUE(lock_view(a(0))->lock()->msg()->visible());
    EXPECT_TRUE(helps.is_exist(logic::help::help_enum::TYPE_ITEM_LOCK));
    EXPECT_FALSE(lock_view(p(0))->lock()->msg()->visible()) << "only the first one";
    // 1,500 ms open and 300 ms of shrinking end at 1,800, so 1,900 is just past it.
    step(1900);
    EXPECT_FALSE(lock_view(a(0))->lock()->msg()->visible()) << "1.5 s, then the 0.3 s shrink";
    fill({offer(item_enum::ITEM_TILE_MINUS)});
    EXPECT_FALSE(lock_view(p(0))->lock()->msg()->visible());
    touch(lock_view(p(0))->lock()->lock());
    EXPECT_TRUE(lock_view(p(0))->lock()->msg()->visible()) << "a touch on the padlock still opens it";
}

// Tests the bar that owns both rows, with one passive slot and at least three active ones. The six
// opening stages are cleared, so no slot is locked for want of a clear; what is left to check is
// how the bar fills, refuses and animates.
class survival_bar_test : public ui_test::item_slot_fixture {
public:
    void SetUp() override {
        item_slot_fixture::SetUp();
        bar_ = std::make_shared<btn_group_gpu>(art_.parse_atlas("images/popups/survival_start_info/survival_start_info"));
        bar_->set_position(100, 1000);
        screen()->add_child(bar_);
        for (std::uint32_t level : {3, 4, 5, 6, 7, 8}) clear_stage(level);
        for (std::uint32_t item : {0u, 2u, 3u, 7u, 9u, 10u}) hold(item, 1);
    }
    void TearDown() override {
        bar_->clear();
        bar_->remove_from_parent();
        item_slot_fixture::TearDown();
    }
    std::shared_ptr<btn_group_gpu> bar_;
};

TEST_F(survival_bar_test, four_passive_items_fill_the_one_passive_slot_and_the_others_stay_out_of_the_run) {
    logic::stage_data::data::stage_data stage;
    stage.set_enable_item_vec({offer(item_enum::ITEM_MAGIC_DICE), offer(item_enum::ITEM_THUNDER),
                               offer(item_enum::ITEM_TILE_MINUS), offer(item_enum::ITEM_THUNDER)});
    // Set to used beforehand, so the locked state read below has to come from the refresh.
    logic::item::item_info_manager::getInstance().set_use_state(item_enum::ITEM_THUNDER, item_enum::IS_USED_STATE);
    ASSERT_TRUE(bar_->refresh(&stage));
    // The list order decides: the dice comes first and takes the slot, so the thunder, though
    // offered twice, and the tile minus are left out.
    EXPECT_EQ(item_enum::ITEM_MAGIC_DICE, bar_->passive()->slots()[0]->item_index());
    EXPECT_EQ(item_enum::IS_LOCKED_STATE, use_state(item_enum::ITEM_THUNDER));
    EXPECT_EQ(item_enum::IS_LOCKED_STATE, use_state(item_enum::ITEM_TILE_MINUS));
    for (const auto& one : bar_->active()->slots()) EXPECT_TRUE(one->is_empty());

    // An empty list makes refresh return false, but it still empties the slot the dice had and
    // locks the items; a null stage is refused as well.
    stage.set_enable_item_vec({});
    EXPECT_FALSE(bar_->refresh(&stage));
    EXPECT_TRUE(bar_->passive()->slots()[0]->is_empty());
    for (std::uint32_t item : {0u, 2u, 3u, 7u, 9u, 10u}) EXPECT_EQ(item_enum::IS_LOCKED_STATE, use_state(item));
    EXPECT_FALSE(bar_->refresh(nullptr));
}

TEST_F(survival_bar_test, the_filled_slots_pop_in_one_tenth_of_a_second_apart) {
    logic::stage_data::data::stage_data stage;
    // One passive and two active items, which makes the order of the pop-in passive slot 0, then
    // active 0, then active 1.
    stage.set_enable_item_vec({offer(item_enum::ITEM_THUNDER), offer(item_enum::ITEM_BRIDGE), offer(item_enum::ITEM_FIREWORK)});
    ASSERT_TRUE(bar_->refresh(&stage));
    const auto& first = bar_->passive()->slots()[0];
    const auto& second = bar_->active()->slots()[0];
    const auto& third = bar_->active()->slots()[1];
    bar_->ready_show_ani();
    EXPECT_DOUBLE_EQ(1, bar_->active()->slots()[2]->scale_x()) << "an empty slot takes no part";
    EXPECT_DOUBLE_EQ(0, third->scale_x());
    // A hidden bar refuses to animate. The refused call does not use up the pop-in, which starts
    // normally after show.
    bar_->hide();
    EXPECT_FALSE(bar_->show_ani());
    bar_->show();
    ASSERT_TRUE(bar_->show_ani());
    // The slots start at 0, 100 and 200 ms. At 50 ms the first alone has grown, at 150 the second
    // too, and at 700 the third has had 500 ms to reach full size.
    step(50);
    EXPECT_GT(first->scale_x(), 0);
    EXPECT_DOUBLE_EQ(0, second->scale_x());
    step(100);
    EXPECT_GT(second->scale_x(), 0);
    EXPECT_DOUBLE_EQ(0, third->scale_x());
    step(550);
    for (const auto& one : {first, second, third}) EXPECT_DOUBLE_EQ(1, one->scale_x());
}

}  // namespace
}  // namespace ui::popups::survival_start_info::item
