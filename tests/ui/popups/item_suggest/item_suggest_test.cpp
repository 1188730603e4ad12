// The item suggestion as the start information opens it, drawn from the
// built art: due on entering the item step after a third failure in a
// row, it takes a held item along (its slot shows it at once) or sends
// the player to the item's shop, and only its two buttons close it, once.
#include "ui/popups/item_suggest/item_suggest.h"

#include <gtest/gtest.h>

#include "../start_info/start_info_fixture.h"
#include "../survival_start_info/item/item_slot_fixture.h"
#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/reward/local_data.h"
#include "logic/reward/reward_enum.h"
#include "logic/stage_data/info/fail_info_manager.h"
#include "logic/stage_data/local_data.h"
#include "logic/stage_data/stage_data_manager.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_manager.h"

namespace ui::popups::item_suggest {
namespace {

using logic::lang::lang_enum;
using logic::lang::text_of;
using logic::item::item_enum;
using logic::item::item_info_manager;
using ui::popup::gpu::popup_enums;
using ui::popups::survival_start_info::item::slot::btn_slot_gpu;

// Reaches the suggestion the way a player does: failures are counted for a stage, the start
// information is opened at its item step, and the popup appears on LAYER_POPUP_TOP by itself.
// offer_only() and fail() prepare the stage and must run before open_items(). The outcome is read
// from three places: the item's use state and count, its slot in the item step, and shop_shown_
// for visits to the shop. The item and failure managers are shared instances, so SetUp puts their
// state back.
class item_suggest_test : public ui_test::start_info_fixture {
public:
    void SetUp() override {
        start_info_fixture::SetUp();
        seen_all_helps();
        art_.unpack(root_, {"images/popups/item_suggest/item_suggest.xml", "images/popups/item_suggest/item_suggest.png",
                            "images/popups/help/img/item/item_thunder.jpg",
                            "images/popups/help/img/item/item_bridge.jpg"});
        item_suggest::install();
        // A probe takes the shop's place and notes in shop_shown_ what it was opened with, so the
        // tests need none of the shop's art.
        ui::popup::gpu::popup_factory::getInstance().add_kind(
            popup_enums::POPUP_ITEM_SHOP, [this] { return std::make_shared<ui_test::shop_probe>(shop_shown_); });
        // Thunder opens with the first clear of stage level 5, the bridge of level 6.
        for (auto [item, stage] : {std::pair{item_enum::ITEM_THUNDER, STAGE_SCORE}, {item_enum::ITEM_BRIDGE, STAGE_PLAIN}}) {
            logic::reward::reward_data row;
            row.set_stage_lv(STAGE_SCORE == stage ? 5 : 6);
            // Reward rows carry a reward type, not an item index, hence the conversion.
            row.set_type(static_cast<std::uint32_t>(logic::reward::reward_enum::convert_from_item_index(item)));
            logic::reward::local_data::getInstance().add_data(&row);
            // One star counts the stage as cleared, which together with the row above unlocks the
            // item.
            logic::stage_data::info::stage_info_manager::getInstance().get_data(stage)->set_star(1);
        }
        // Use states live in a shared manager and would carry over: the test that takes thunder
        // along, index 0, leaves it marked as used.
        for (std::uint32_t item : {0u, 2u, 3u, 7u, 9u, 10u})
            item_info_manager::getInstance().set_use_state(item, item_enum::IS_UNUSED_STATE);
        // Failures are counted in a row, so a count left from another test would bring the third
        // one forward.
        logic::stage_data::info::fail_info_manager::getInstance().reset();
    }

    // The plain stage offers one item, which may be taken along.
    void offer_only(std::uint32_t in_item) {
        // Replaces the whole list, so there is one candidate to suggest and it sits in the first
        // slot of its row.
        stage(STAGE_PLAIN)->set_enable_item_vec({ui_test::item_slot_fixture::offer(in_item)});
    }
    static logic::stage_data::data::stage_data* stage(std::uint32_t in_index) {
        return logic::stage_data::local_data::getInstance().get_data_using_index(in_index);
    }
    static void fail(std::uint32_t in_index, int in_times) {
        // add_fail_count() takes no stage, so the stage has to be made the current one before
        // counting.
        logic::stage_data::stage_data_manager::getInstance().set_current_stage(stage(in_index));
        for (int i = 0; i < in_times; ++i) logic::stage_data::info::fail_info_manager::getInstance().add_fail_count();
    }
    std::shared_ptr<item_suggest> suggestion() {
        return on_layer<item_suggest>(common_lib::layer::layer_enum::LAYER_POPUP_TOP);
    }
    bool is_up() { return ui::popup::gpu::popup_manager::getInstance().is_show(popup_enums::POPUP_ITEM_SUGGEST); }
    // The item step's first slot of the row of that item type.
    std::shared_ptr<btn_slot_gpu> slot_of(bool in_passive) {
        // Needs the start information open at its item step. Thunder is looked up in the passive
        // row, the bridge in the active one.
        const auto& bar = popup()->item_step()->item_bar();
        return (in_passive ? bar->passive() : bar->active())->slots()[0];
    }

    // The payloads of the shop's showings in order; empty means that the shop was never opened.
    std::vector<std::uint64_t> shop_shown_;
};

TEST_F(item_suggest_test, only_the_third_failure_in_a_row_opens_it_on_entering_the_items) {
    offer_only(item_enum::ITEM_THUNDER);
    item_info_manager::getInstance().set_count(item_enum::ITEM_THUNDER, 2);
    fail(STAGE_PLAIN, 2);
    open_items(STAGE_PLAIN);
    EXPECT_FALSE(suggestion()) << "two failures";
    // Leaving from the item step takes two closes. The start information must be gone before the
    // next open_items(), so that the item step is really entered anew.
    press_close();
    frames(20);
    press_close();
    frames(40);
    ASSERT_FALSE(popup());
    // Adds to the two failures from before, 2 + 1 = 3, so the count has to survive closing the
    // start information.
    fail(STAGE_PLAIN, 1);
    open_items(STAGE_PLAIN);
    ASSERT_TRUE(until_shown<item_suggest>([this] { return suggestion(); }));
    EXPECT_TRUE(is_up());
    EXPECT_EQ(item_enum::ITEM_THUNDER, suggestion()->item_index());
    EXPECT_EQ(text_of(lang_enum::TXT_ITEM_SUGGEST), suggestion()->title()->text());
    EXPECT_NE(std::string::npos, suggestion()->desc()->text().find(item_info_manager::getInstance().get_name(0)))
        << "the sentence names the item";
    EXPECT_TRUE(popup()->item_step()->visible()) << "it stands over the item step";
}

TEST_F(item_suggest_test, a_held_item_is_taken_along_at_once_and_not_spent) {
    offer_only(item_enum::ITEM_THUNDER);
    item_info_manager::getInstance().set_count(item_enum::ITEM_THUNDER, 2);
    fail(STAGE_PLAIN, 3);
    open_items(STAGE_PLAIN);
    ASSERT_TRUE(until_shown<item_suggest>([this] { return suggestion(); }));
    EXPECT_EQ(btn_slot_gpu::TYPE_UNUSED, slot_of(true)->state()) << "left home before";
    const auto confirm = suggestion()->confirm();
    EXPECT_TRUE(confirm->is_have());
    EXPECT_EQ(text_of(lang_enum::TXT_DO_EQUIP), confirm->label()->text());
    ASSERT_TRUE(confirm->icon()) << "the item's icon from the in-game atlas";
    tap_on(*confirm->button());
    // The second press falls on a popup that is already closing and must change nothing: the item
    // is still in use afterwards and the count is still 2.
    tap_on(*confirm->button());
    frames(40);
    EXPECT_EQ(item_enum::IS_USED_STATE, item_info_manager::getInstance().get_use_state(item_enum::ITEM_THUNDER));
    EXPECT_EQ(btn_slot_gpu::TYPE_USED, slot_of(true)->state()) << "its slot shows it taken along";
    // Taking an item along only marks it; the count of 2 set above stays untouched.
    EXPECT_EQ(2u, item_info_manager::getInstance().get_count(item_enum::ITEM_THUNDER));
    EXPECT_FALSE(suggestion()) << "gone once hidden";
    EXPECT_TRUE(shop_shown_.empty());
}

TEST_F(item_suggest_test, an_item_not_held_sends_the_player_to_its_shop) {
    offer_only(item_enum::ITEM_BRIDGE);
    item_info_manager::getInstance().set_count(item_enum::ITEM_BRIDGE, 0);
    // Six failures open the suggestion as three do, so it is not tied to the third one alone.
    fail(STAGE_PLAIN, 6);
    open_items(STAGE_PLAIN);
    ASSERT_TRUE(until_shown<item_suggest>([this] { return suggestion(); }));
    const auto confirm = suggestion()->confirm();
    EXPECT_FALSE(confirm->is_have());
    EXPECT_EQ(text_of(lang_enum::TXT_GO_TO_BUY), confirm->label()->text());
    tap_on(*confirm->button());
    frames(40);
    // Comparing the whole list checks two things: the shop was opened for the bridge, and only
    // once.
    EXPECT_EQ(std::vector<std::uint64_t>{item_enum::ITEM_BRIDGE}, shop_shown_);
    EXPECT_FALSE(suggestion());
    EXPECT_EQ(btn_slot_gpu::TYPE_DONT_HAVE, slot_of(false)->state());
}

TEST_F(item_suggest_test, taps_outside_never_close_it_and_after_the_close_the_confirm_does_nothing) {
    offer_only(item_enum::ITEM_THUNDER);
    item_info_manager::getInstance().set_count(item_enum::ITEM_THUNDER, 2);
    fail(STAGE_PLAIN, 3);
    open_items(STAGE_PLAIN);
    ASSERT_TRUE(until_shown<item_suggest>([this] { return suggestion(); }));
    tap_outside();
    // As long as the other tests wait for a finished close, so a tap that had begun one would show
    // here.
    frames(40);
    ASSERT_TRUE(is_up());
    tap_on(*suggestion()->close_button());
    // No frames run after the close press, so the popup is still on its layer and its confirm can
    // be touched. The press must not take thunder along any more.
    tap_on(*suggestion()->confirm()->button());
    frames(40);
    EXPECT_FALSE(suggestion());
    EXPECT_EQ(item_enum::IS_UNUSED_STATE, item_info_manager::getInstance().get_use_state(item_enum::ITEM_THUNDER))
        << "the close came first";
    EXPECT_EQ(start_info::start_info::STEP_ITEM, popup()->current_step()) << "the start information stays";
}

TEST_F(item_suggest_test, as_a_player_sees_it) {
    offer_only(item_enum::ITEM_THUNDER);
    item_info_manager::getInstance().set_count(item_enum::ITEM_THUNDER, 2);
    fail(STAGE_PLAIN, 3);
    open_items(STAGE_PLAIN);
    ASSERT_TRUE(until_shown<item_suggest>([this] { return suggestion(); }));
    // The picture may arrive after the popup has opened; without this wait the screenshot could
    // lack it.
    ASSERT_TRUE(frames_until([this] { return nullptr != suggestion()->picture(); }));
    save_screenshot("item_suggest_45.png");
}

}  // namespace
}  // namespace ui::popups::item_suggest
