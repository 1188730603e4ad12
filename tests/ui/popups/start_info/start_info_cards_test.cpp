// The ready step's card row as the game installs it: both card slots with
// their padlocks until their stages are cleared, the worn card's picture
// and its score bonus in the stat, the hint on the first open empty slot,
// and the preview a touch on a card opens. The picture of the row is left
// beside the build for the eye.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "logic/card/card_info_manager.h"
#include "logic/card/card_manager.h"
#include "logic/card/local_data.h"
#include "logic/card/save_data.h"
#include "logic/reward/local_data.h"
#include "logic/reward/reward_enum.h"
#include "start_info_fixture.h"
#include "ui/dress_room/equip_card/ready_card_row.h"
#include "ui/popups/card_equip/card_equip_popups.h"
#include "ui/hud_icon/card_icon.h"
#include "ui/popups/card_preview/card_preview.h"

namespace ui::popups::start_info {
namespace {

using logic::reward::reward_enum;
using ui::dress_room::equip_card::ready_card_row;
// Number of the card the worn-card test adds to the collection and puts in slot 0.
constexpr std::int32_t LOCK_KILLER = 6;

// Adds the shipped card table, the card pictures and the two unlock rewards to the start
// information fixture. A test sets progress and worn cards first and opens the popup afterwards,
// so the row is built from the finished state.
class start_info_cards_test : public ui_test::start_info_fixture {
public:
    void SetUp() override {
        start_info_fixture::SetUp();
        std::ifstream file(std::filesystem::path(KOLU_SOURCE_DIR) / "assets/data/card.json");
        std::stringstream table;
        table << file.rdbuf();
        // Hands the table text straight to the parser, so there is no load event to wait for as
        // there is with load_table.
        logic::card::local_data::getInstance().process_after_load(table.str(), false);
        // Loaded after the card table, so the table is in place when the saved cards are read.
        logic::card::save_data::getInstance().load();
        for (const auto& card : logic::card::local_data::getInstance().data())
            art_.unpack(root_, {card.filename_small(), card.filename_big()});
        // The card shop opens with stage 5, the second slot with stage 21.
        for (auto [type, level] : {std::pair{reward_enum::TYPE_OPEN_CARD_SHOP, 5u}, {reward_enum::TYPE_ADD_CARD_SLOT, 21u}}) {
            logic::reward::reward_data row;
            row.set_stage_lv(level);
            row.set_type(type);
            logic::reward::local_data::getInstance().add_data(&row);
        }
        ui::popups::card_equip::card_equip_popups::install();
        // Both installs come before any test opens the popup, because the item step's cards() is
        // expected to be a ready_card_row from then on.
        ready_card_row::install();
    }
    // STAGE_SCORE has level 5, the level the card shop reward waits for. One star counts it as
    // cleared and opens the first slot; the second slot waits for level 21 and stays locked.
    static void clear_card_shop_stage() {
        logic::stage_data::info::stage_info_manager::getInstance().get_data(STAGE_SCORE)->set_star(1);
    }
    // Gives null when the item step holds some other kind of row, so tests assert it before use.
    // The popup has to be open already.
    ready_card_row* row() { return dynamic_cast<ready_card_row*>(popup()->item_step()->cards()); }
};

TEST_F(start_info_cards_test, before_their_stages_both_slots_show_the_card_back_under_a_padlock_and_no_hint) {
    open_items(STAGE_PLAIN);
    ASSERT_TRUE(row());
    const auto& group = row()->group();
    EXPECT_TRUE(group->need_show_shop_btn());
    EXPECT_DOUBLE_EQ(ready_card_row::SLOT2_X, group->slot2()->x());
    EXPECT_TRUE(group->slot1()->lock()->visible());
    EXPECT_TRUE(group->slot2()->lock()->visible());
    // Each padlock names the level that opens it, so the two texts must carry the levels given to
    // the reward rows in SetUp.
    EXPECT_NE(std::string::npos, group->slot1()->lock()->msg()->text().find("5"));
    EXPECT_NE(std::string::npos, group->slot2()->lock()->msg()->text().find("21"));
    EXPECT_FALSE(group->slot1()->card()->pic()->is_picture_shown());
    // A locked slot is empty as well, but the hint belongs to open slots only, so neither shows
    // it.
    EXPECT_FALSE(group->slot1()->msg_slot_empty()->visible());
    EXPECT_FALSE(group->slot2()->msg_slot_empty()->visible());
}

TEST_F(start_info_cards_test, an_open_empty_first_slot_pops_its_hint) {
    clear_card_shop_stage();
    open_items(STAGE_PLAIN);
    ASSERT_TRUE(row());
    const auto& group = row()->group();
    EXPECT_FALSE(group->slot1()->lock()->visible());
    EXPECT_TRUE(group->slot2()->lock()->visible());
    EXPECT_TRUE(group->slot1()->msg_slot_empty()->visible());
}

TEST_F(start_info_cards_test, the_worn_card_shows_adds_its_bonus_and_opens_the_preview_with_the_card_icon) {
    clear_card_shop_stage();
    // The card has to be owned before it can be put on, and both happen before the popup opens.
    ASSERT_TRUE(logic::card::card_info_manager::getInstance().add_count(LOCK_KILLER));
    ASSERT_TRUE(logic::card::card_manager::getInstance().set_equip_index(0, LOCK_KILLER, true, false, false, false));
    open_items(STAGE_PLAIN);
    ASSERT_TRUE(row());
    const auto& group = row()->group();
    // The picture arrives some time after the row is built, so the loop is run until it shows.
    ASSERT_TRUE(pump([&] { return group->slot1()->card()->pic()->is_picture_shown(); }));
    EXPECT_FALSE(group->slot1()->msg_slot_empty()->visible());
    const auto bonus = static_cast<std::uint32_t>(logic::card::card_manager::getInstance().calc_score_add());
    // Keeps the comparison below from passing merely because both sides are 0.
    EXPECT_LT(0u, bonus);
    EXPECT_EQ(bonus, row()->score_add());
    // The stat does not print the raw bonus: it goes through calc_score_add first, and the text
    // only has to contain the result.
    EXPECT_NE(std::string::npos, popup()->item_step()->stat_panel()->score_text()->text().find(
                                     std::to_string(info::stat::calc_score_add(bonus))));
    frames(20);
    save_screenshot("start_info_cards.png");

    tap_on(*group->slot1()->card());
    // Looks the preview up afresh on each call, since it is not on the layer until some time after
    // the tap.
    auto preview = [this] {
        return on_layer<ui::popups::card_preview::card_preview>(common_lib::layer::layer_enum::LAYER_POPUP_TOP);
    };
    ASSERT_TRUE(until_shown<ui::popups::card_preview::card_preview>(preview));
    frames(40);
    // The worn card lies face up in the first slot, while the second still has its padlock because
    // level 21 is not cleared.
    EXPECT_TRUE(preview()->slot(0)->frame()->is_front());
    EXPECT_TRUE(preview()->slot(1)->lock()->visible());
    EXPECT_TRUE(preview()->shop_icon()->visible()) << "the map's card-shop icon";
    save_screenshot("card_preview.png");
}

}  // namespace
}  // namespace ui::popups::start_info
