/*
 * Drives the list of three revival item cards through touches and stepped time, and checks what
 * each card shows, the price sums it raises and what it says must be bought. A test first shapes
 * the state the cards depend on (cleared stages, the stage's own item list, held items, shop
 * prices) and then calls refresh(), which carries that state over to the cards. Touches after that
 * toggle the selection, and each new sum arrives through the select event and is appended to
 * sums_. Changes made after a refresh stay unseen until the next one, so the order of set up,
 * refresh, touch matters.
 */
#include "stages/game/result/revival/revival_item/revival_item_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common_lib/image/image_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/shop_enum.h"
#include "logic/shop/shop_item_data_manager.h"
#include "logic/stage_data/stage_data_manager.h"
#include "ui/popups/survival_start_info/item/item_slot_fixture.h"
#include "ui/popups/survival_start_info/item/slot/lock_small.h"
#include "ui/util/gpu/button.h"

namespace {

using common_lib::image::image_manager;
using stages::game::result::revival::revival_item::revival_item;
using stages::game::result::revival::revival_item::revival_item_list;

class revival_item_list_test : public ui_test::item_slot_fixture {
public:
    void SetUp() override {
        item_slot_fixture::SetUp();
        auto& images = image_manager::getInstance();
        list_ = std::make_shared<revival_item_list>(
            images.get_texture_from_atlas(image_manager::TEXTURE_ATLAS_OUTGAME, "chance_item/card"),
            images.get_texture_from_atlas(image_manager::TEXTURE_ATLAS_OUTGAME, "chance_item/card_select"),
            images.get_texture_from_atlas(image_manager::TEXTURE_ATLAS_OUTGAME, "chance_item/check"), "items");
        list_->set_position(100, 300);
        screen()->add_child(list_);
        select_sub_ = list_->add_listener(revival_item_list::EVENT_ITEM_SELECT,
                                          [this](rt::event& in_event) { sums_.push_back(in_event.data["cost"].as_uint(999)); });
        // The manager gets the address of the fixture's own stage_, so a test can change the
        // stage's item list in place and needs just a refresh() afterwards.
        logic::stage_data::stage_data_manager::getInstance().set_current_stage(&stage_);
    }
    // The stage pointer is taken back first because stage_ dies with the fixture while the manager
    // is a singleton. The list leaves the screen before the base fixture tears down.
    void TearDown() override {
        logic::stage_data::stage_data_manager::getInstance().set_current_stage(nullptr);
        list_->clear();
        list_->remove_from_parent(true);
        item_slot_fixture::TearDown();
    }

    // The cards left to right: thunder, bridge, firework.
    const std::shared_ptr<revival_item>& card(std::size_t in_at) { return list_->list()[in_at]; }
    // Every item open and listed by the stage.
    void open_all() {
        // Levels 3, 4 and 5 unlock the thunder, the bridge and the firework. Clearing them is half
        // of the condition; the stage's list on the next line is the other half.
        for (std::uint32_t level : {3u, 4u, 5u}) clear_stage(level);
        stage_.set_enable_item_vec({offer(item_enum::ITEM_THUNDER), offer(item_enum::ITEM_BRIDGE), offer(item_enum::ITEM_FIREWORK)});
    }

    logic::stage_data::data::stage_data stage_;
    std::shared_ptr<revival_item_list> list_;
    std::vector<std::uint64_t> sums_;
    // Declared after sums_ and list_, so it is destroyed before them and the listener, which
    // writes to sums_, goes first.
    rt::subscription select_sub_;
};

TEST_F(revival_item_list_test, cards_are_locked_unless_the_stage_lists_the_item_and_its_unlock_stage_holds_a_star) {
    // The item indexes 0, 9 and 7 are not card positions. need_buy() takes these indexes, while
    // card() takes the position 0 to 2.
    EXPECT_EQ(0u, card(0)->item_index());
    EXPECT_EQ(9u, card(1)->item_index());
    EXPECT_EQ(7u, card(2)->item_index());
    // Thunder open but listed unusable, bridge listed but its stage not cleared,
    // firework open but not listed.
    clear_stage(3);
    // Stage 4, the bridge's, is left uncleared, so each of the three cards fails a different
    // condition and all must end up locked.
    clear_stage(5);
    stage_.set_enable_item_vec({offer(item_enum::ITEM_THUNDER, item_enum::USE_TYPE_UNABLE), offer(item_enum::ITEM_BRIDGE)});
    ASSERT_TRUE(list_->refresh());
    for (std::size_t at = 0; at < 3; ++at) {
        SCOPED_TRACE(at);
        EXPECT_FALSE(card(at)->btn()->enabled());
        EXPECT_TRUE(card(at)->lock()->visible());
        EXPECT_FALSE(card(at)->img_cost_icon()->visible());
        EXPECT_EQ(logic::lang::text_of(logic::lang::lang_enum::TXT_UNABLE_USE), card(at)->txt_desc()->text());
    }
    touch(card(1));
    EXPECT_FALSE(card(1)->is_select()) << "a locked card ignores presses";
    EXPECT_TRUE(sums_.empty());

    // An empty item list is still a valid stage, so refresh() returns true. It returns false when
    // there is no current stage, and the cards then stay locked.
    stage_.set_enable_item_vec({});
    EXPECT_TRUE(list_->refresh());
    logic::stage_data::stage_data_manager::getInstance().set_current_stage(nullptr);
    EXPECT_FALSE(list_->refresh());
    EXPECT_FALSE(card(0)->btn()->enabled());
}

// A touch toggles a card, and each toggle raises the new total, not the price of the card touched.
TEST_F(revival_item_list_test, selecting_raises_the_sum_of_the_selected_prices_and_marks_what_must_be_bought) {
    open_all();
    ASSERT_TRUE(list_->refresh());
    struct price {
        std::size_t at;
        std::uint32_t cost;
        const char* text;
    };
    for (const price& row : {price{0, 5, "5"}, price{1, 10, "10"}, price{2, 15, "15"}}) {
        SCOPED_TRACE(row.at);
        EXPECT_TRUE(card(row.at)->btn()->enabled());
        EXPECT_FALSE(card(row.at)->lock()->visible());
        EXPECT_TRUE(card(row.at)->img_cost_icon()->visible());
        EXPECT_EQ(row.cost, card(row.at)->cost());
        EXPECT_EQ(row.text, card(row.at)->txt_desc()->text());
    }
    touch(card(0));
    step(300);
    touch(card(2));
    step(300);
    touch(card(0));
    step(300);
    // With prices 5, 10 and 15: thunder on gives 5, firework on gives 5 + 15 = 20, and thunder off
    // again leaves 15.
    EXPECT_EQ((std::vector<std::uint64_t>{5, 20, 15}), sums_);
    // The thunder was selected and then released, so it no longer needs buying; the bridge was
    // never touched; the firework is still selected.
    EXPECT_FALSE(list_->need_buy(0));
    EXPECT_FALSE(list_->need_buy(9));
    EXPECT_TRUE(list_->need_buy(7));
    EXPECT_FALSE(list_->need_buy(2)) << "no card for the time stop";
    EXPECT_TRUE(card(2)->btn()->up_texture() != card(1)->btn()->up_texture()) << "the selected card picture";
    // No filter means full colour; an unselected card's picture carries a filter.
    EXPECT_EQ(nullptr, card(2)->img_icon()->filter()) << "the selected item's picture in colour";
    EXPECT_NE(nullptr, card(1)->img_icon()->filter());

    // Every show starts with nothing selected.
    ASSERT_TRUE(list_->refresh());
    EXPECT_FALSE(card(2)->is_select());
    EXPECT_FALSE(list_->need_buy(7));
}

// A card in use counts as selected yet is disabled, so is_select() alone does not mean the item
// will be charged.
TEST_F(revival_item_list_test, an_item_held_ready_for_use_shows_as_in_use_and_is_neither_charged_nor_bought) {
    open_all();
    hold(item_enum::ITEM_BRIDGE, 2);
    logic::item::item_info_manager::getInstance().set_use_state(item_enum::ITEM_BRIDGE, item_enum::IS_USED_STATE);
    ASSERT_TRUE(list_->refresh());
    EXPECT_TRUE(card(1)->is_using());
    EXPECT_TRUE(card(1)->is_select());
    EXPECT_FALSE(card(1)->btn()->enabled());
    EXPECT_FALSE(card(1)->img_cost_icon()->visible());
    EXPECT_EQ(logic::lang::text_of(logic::lang::lang_enum::TXT_USING), card(1)->txt_desc()->text());
    EXPECT_FALSE(list_->need_buy(9));
    touch(card(0));
    // The bridge is selected too, but its 10 stays out of the sum; counting it would give 15 here.
    EXPECT_EQ((std::vector<std::uint64_t>{5}), sums_);
    step(300);
    save_screenshot("revival_item_list.png");

    // Spent in this run: offered again.
    logic::item::item_info_manager::getInstance().get_info(item_enum::ITEM_BRIDGE)->set_did_used(true);
    // The use state set above is still in place, so it is the used mark that turns the card back
    // into an ordinary offer.
    ASSERT_TRUE(list_->refresh());
    EXPECT_FALSE(card(1)->is_using());
    EXPECT_TRUE(card(1)->btn()->enabled());
}

TEST_F(revival_item_list_test, a_large_price_shows_with_a_thousands_separator) {
    open_all();
    // The price row belongs to a shared manager, so the old price is kept and put back for later
    // tests.
    auto* row = logic::shop::shop_item_data_manager::getInstance().get_data(logic::shop::shop_enum::TYPE_REVIVAL_ITEM_FIREWORK);
    const double was = row->cost();
    row->set_cost(1200);
    ASSERT_TRUE(list_->refresh());
    row->set_cost(was);
    // The shop already has its old price again here. The card keeps the text and the cost it took
    // over at refresh().
    EXPECT_EQ("1,200", card(2)->txt_desc()->text());
    EXPECT_EQ(1200u, card(2)->cost());
}

// The card's x is not its middle, so narrowing alone would pull the card to one side. To keep the
// middle still, x moves by half the lost width: a card 100 wide at scale 0.5 would stand 25
// further right.
TEST_F(revival_item_list_test, a_flip_halves_the_width_about_the_cards_middle_and_ends_in_place) {
    open_all();
    ASSERT_TRUE(list_->refresh());
    const double x = card(1)->x();
    touch(card(1));
    // 50 ms lands inside the flip, where scale and position are both off their resting values; the
    // 300 ms after it carry the flip to its end.
    step(50);
    EXPECT_LT(card(1)->scale_x(), 1);
    EXPECT_GT(card(1)->x(), x);
    step(300);
    EXPECT_DOUBLE_EQ(1, card(1)->scale_x());
    EXPECT_DOUBLE_EQ(x, card(1)->x());
    // A press on the lock of a locked card opens its message.
    stage_.set_enable_item_vec({});
    ASSERT_TRUE(list_->refresh());
    // The card's own button is disabled while locked, so the touch goes to the lock's control,
    // which still reacts.
    touch(card(2)->lock()->lock());
    EXPECT_TRUE(card(2)->lock()->msg()->visible());
}

}  // namespace
