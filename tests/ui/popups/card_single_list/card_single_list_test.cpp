// The card single list (23) in its two modes: from an equip slot (the
// title, owned cards only, from the first) and from the card shop's list
// (the tabs, centred on the card, clamped at the ends), what each item's
// buttons read, which slot an equip goes to, the slot chooser when both
// are full, and the once-only mark of an item.
#include <gtest/gtest.h>

#include "../card_equip/card_popups_fixture.h"
#include "logic/card/card_enum.h"
#include "logic/card/local_data.h"
#include "logic/lang/lang_enum.h"
#include "support/screenshot_file.h"
#include "ui/popups/card_single_list/card_single_list.h"
#include "ui/popups/card_single_list/item.h"

namespace ui::popups::card_single_list {
namespace {

using logic::lang::lang_enum;
using popup_enums = ui::popup::gpu::popup_enums;
// Card indices, not table positions. The two cards can be worn together, which the cases below
// rely on when they fill slots 0 and 1 with them.
constexpr std::int32_t LOCK_KILLER = 6;
constexpr std::int32_t OTHER_KIND = 4;

class card_single_list_test : public ui_test::card_popups_fixture {
public:
    // A slot of 0 or more opens the list on behalf of that equip slot, while -1 opens it as the
    // shop does. A card of -1 names no card to centre on, and in_have limits the list to owned
    // cards.
    std::shared_ptr<card_single_list> open_list(std::int64_t in_slot, std::int64_t in_card, bool in_have) {
        return show_card_popup<card_single_list>(popup_enums::POPUP_CARD_SINGLE_LIST,
                                                 rt::payload_record{{"slot_index", in_slot},
                                                                    {"card_index", in_card},
                                                                    {"need_show_have", in_have}});
    }
    // The item that shows the card, when it is in a cell.
    static std::shared_ptr<item> item_of(const card_single_list& in_popup, std::int32_t in_card) {
        // Cells without a sprite are skipped. A card scrolled out of the cells gives null, so the
        // cases open the list on the card they want before looking it up.
        for (const auto& row : in_popup.card_list()->item_vec()) {
            auto shown = std::dynamic_pointer_cast<item>(row);
            if (shown && shown->sprite() && in_card == shown->card_index()) return shown;
        }
        return nullptr;
    }
    // Counts filled cells rather than table rows, so it equals the number of listed cards as long
    // as they all have a cell, as the one to three owned cards here do.
    static std::size_t listed(const card_single_list& in_popup) {
        std::size_t count = 0;
        for (const auto& row : in_popup.card_list()->item_vec())
            if (std::dynamic_pointer_cast<item>(row)->card_index() != -1 && row->sprite()) ++count;
        return count;
    }
    static std::size_t table_position(std::int32_t in_card) {
        const auto& rows = logic::card::local_data::getInstance().data();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (static_cast<std::int32_t>(rows[i].index()) == in_card) return i;
        return rows.size();
    }
};

TEST_F(card_single_list_test, from_an_equip_slot_it_lists_owned_cards_from_the_first_under_its_title) {
    own(OTHER_KIND, 1);
    own(LOCK_KILLER, 1);
    auto popup = open_list(0, -1, true);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->title()->visible());
    EXPECT_EQ(text(lang_enum::TXT_CARD_SELECT_TO_EQUIP), popup->title()->text());
    EXPECT_FALSE(popup->tabs()->visible());
    EXPECT_EQ(2u, listed(*popup));
    EXPECT_EQ(0, popup->card_list()->offset());
    // shop_visible_ gathers the shop's visibility changes in order: opening the list hides the
    // shop once, and closing it later adds true.
    EXPECT_EQ((std::vector<bool>{false}), shop_visible_);
    frames(60);
    kolu_test::save_screenshot(phone_.app().screenshot(), "card_single_list.png");
}

TEST_F(card_single_list_test, from_the_shop_it_centres_the_card_clamps_at_the_ends_and_a_new_tab_starts_at_the_first) {
    const auto& rows = logic::card::local_data::getInstance().data();
    const std::int32_t middle = static_cast<std::int32_t>(rows[5].index());
    auto popup = open_list(-1, middle, false);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->tabs()->visible());
    EXPECT_FALSE(popup->title()->visible());
    // Row 5 has five cells to its left; shifting by their width brings it to the left edge, and
    // half the spare width of the 768 view then centres it. Were a cell 200 wide, that would be
    // -1000 + 284 = -716.
    EXPECT_EQ(static_cast<int>(-list::CELL_WIDTH * 5 + (768 - list::CELL_WIDTH) / 2), popup->card_list()->offset());
    ASSERT_TRUE(item_of(*popup, middle));
    // The card is given while the list is already open and off centre, so the tap has to both
    // refill the list with the one owned card and bring the offset back to 0.
    own(LOCK_KILLER, 1);
    tap_on(*popup->tabs()->have_tab());
    frames(2);
    EXPECT_EQ(0, popup->card_list()->offset());
    EXPECT_EQ(1u, listed(*popup));
    popups().remove_item(popup_enums::POPUP_CARD_SINGLE_LIST);
    frames(2);

    popup = open_list(-1, static_cast<std::int32_t>(rows.front().index()), false);
    ASSERT_TRUE(popup);
    // Centring row 0 would give a positive offset, half the spare width, and leave a gap on the
    // left; the clamp holds it at 0.
    EXPECT_EQ(0, popup->card_list()->offset()) << "the first card stays at the left edge";
    popups().remove_item(popup_enums::POPUP_CARD_SINGLE_LIST);
    frames(2);
    popup = open_list(-1, static_cast<std::int32_t>(rows.back().index()), false);
    ASSERT_TRUE(popup);
    // The lowest offset is the view width less the width of all cells. With 20 cells of 200 it
    // would be -(4000 - 768) = -3232, where centring the last one would ask for -3800 + 284 =
    // -3516.
    EXPECT_EQ(static_cast<int>(-(list::CELL_WIDTH * rows.size() - 768)), popup->card_list()->offset())
        << "the last card stays at the right edge";
}

TEST_F(card_single_list_test, each_item_reads_equip_reinforce_or_compose_by_its_copies) {
    own(0, 5);            // compose
    own(LOCK_KILLER, 5);  // compose, but worn
    own(OTHER_KIND, 4);   // reinforce, worn
    ASSERT_TRUE(cards().set_equip_index(0, LOCK_KILLER, true, false, false, false));
    // No stage is cleared in this case, and this call passes true as its last argument; the case
    // with both slots full runs clear_stage(1, 2) first and passes false.
    ASSERT_TRUE(cards().set_equip_index(1, OTHER_KIND, true, false, false, true));
    struct row {
        std::int32_t card;
        std::uint32_t extra;
        bool extra_enabled;
        std::int32_t equip_text;
        bool equip_enabled;
    };
    // Five copies turn the extra button to compose, fewer leave it at reinforce. Wearing a card
    // disables compose but not reinforce, and a worn card's equip button is off with its own text.
    // Card 1 has no copies, so both its buttons are disabled.
    const std::vector<row> table{
        {0, item::EXTRA_COMPOSE, true, lang_enum::TXT_DO_EQUIP, true},
        {LOCK_KILLER, item::EXTRA_COMPOSE, false, lang_enum::TXT_EQUIP, false},
        {OTHER_KIND, item::EXTRA_REINFORCE, true, lang_enum::TXT_EQUIP, false},
        {1, item::EXTRA_REINFORCE, false, lang_enum::TXT_DO_EQUIP, false},
    };
    for (const row& expected : table) {
        // The list is opened anew for each row, centred on that card so that it has a cell, and
        // with in_have false because card 1 is not owned and would otherwise be left out.
        auto popup = open_list(-1, expected.card, false);
        ASSERT_TRUE(popup);
        auto shown = item_of(*popup, expected.card);
        ASSERT_TRUE(shown) << expected.card;
        EXPECT_EQ(expected.extra, shown->extra_type()) << expected.card;
        EXPECT_EQ(expected.extra_enabled, shown->extra_button()->btn()->enabled()) << expected.card;
        EXPECT_EQ(text(expected.equip_text), shown->equip_button()->text_field()->text()) << expected.card;
        EXPECT_EQ(expected.equip_enabled, shown->equip_button()->btn()->enabled()) << expected.card;
        popups().remove_item(popup_enums::POPUP_CARD_SINGLE_LIST);
        frames(2);
    }
}

TEST_F(card_single_list_test, with_the_second_slot_locked_an_equip_replaces_the_first_slots_card_once) {
    own(LOCK_KILLER, 1);
    own(OTHER_KIND, 1);
    ASSERT_TRUE(cards().set_equip_index(0, LOCK_KILLER, true, false, false, false));
    auto popup = open_list(-1, OTHER_KIND, false);
    ASSERT_TRUE(popup);
    auto shown = item_of(*popup, OTHER_KIND);
    ASSERT_TRUE(shown);
    tap_on(*shown->equip_button());
    EXPECT_EQ(OTHER_KIND, cards().get_equip_index(0));
    EXPECT_EQ(-1, cards().get_equip_index(1));
    // Slot 0 is set back by hand so that a second equip would show: if the item acted again, the
    // slot would read OTHER_KIND.
    ASSERT_TRUE(cards().set_equip_index(0, LOCK_KILLER, true, false, false, false));
    tap_on(*shown->equip_button());
    EXPECT_EQ(LOCK_KILLER, cards().get_equip_index(0)) << "an item acts once";
    ASSERT_TRUE(until_gone(popup_enums::POPUP_CARD_SINGLE_LIST));
}

TEST_F(card_single_list_test, with_both_slots_full_the_slot_chooser_decides_and_an_equip_popup_below_goes) {
    clear_stage(1, 2);
    own(LOCK_KILLER, 1);
    own(OTHER_KIND, 1);
    own(0, 1);
    ASSERT_TRUE(cards().set_equip_index(0, LOCK_KILLER, true, false, false, false));
    ASSERT_TRUE(cards().set_equip_index(1, OTHER_KIND, true, false, false, false));
    ASSERT_TRUE(show_equip());
    tap_on(*card_popup<ui::popups::card_equip::card_equip>()->slot(0)->frame());
    // The list is opened here by the tap and not by open_list, so the wait checks that it exists
    // before asking for its tween state.
    frames_until([&] { return card_popup<card_single_list>() && 0 == card_popup<card_single_list>()->tween_state(); });
    frames(40);
    EXPECT_TRUE(until_gone(popup_enums::POPUP_CARD_EQUIP)) << "the list's fade ends the equip popup";
    auto popup = card_popup<card_single_list>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(0, popup->slot_index());
    // Worn cards are listed too: the three owned cards include the two in the slots.
    EXPECT_EQ(3u, listed(*popup));

    popups().remove_item(popup_enums::POPUP_CARD_SINGLE_LIST);
    frames(2);
    // With slot -1 the list has no target slot, and neither slot is empty, so the equip press must
    // ask which card to replace.
    popup = open_list(-1, 0, false);
    auto shown = item_of(*popup, 0);
    ASSERT_TRUE(shown);
    tap_on(*shown->equip_button());
    frames(5);
    // Either sign is enough: the manager reports the chooser as shown, or an instance of it is
    // found.
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_CARD_SELECT_TO_EQUIP) ||
                card_popup_of(popup_enums::POPUP_CARD_SELECT_TO_EQUIP));
    EXPECT_EQ(LOCK_KILLER, cards().get_equip_index(0)) << "the chooser decides";
    EXPECT_TRUE(until_gone(popup_enums::POPUP_CARD_SINGLE_LIST));
}

TEST_F(card_single_list_test, an_extra_press_opens_reinforce_or_compose_on_the_cards_grade) {
    // Two copies are enough for reinforce and too few for compose, so the extra button leads to
    // the reinforce popup.
    own(OTHER_KIND, 2);
    auto popup = open_list(-1, OTHER_KIND, true);
    ASSERT_TRUE(popup);
    auto shown = item_of(*popup, OTHER_KIND);
    ASSERT_TRUE(shown);
    // Offline debug-tools builds draw the free-copy pick over the extra
    // button; this case is about the extra button a player meets.
    if (shown->pick_button()) shown->pick_button()->set_visible(false);
    tap_on(*shown->extra_button());
    frames(5);
    auto reinforce = instance(popup_enums::POPUP_CARD_REINFORCE);
    ASSERT_TRUE(reinforce);
    EXPECT_EQ(OTHER_KIND, reinforce->kept()["card_index"].as_int());
    const auto* row = logic::card::local_data::getInstance().get_data_using_index(OTHER_KIND);
    // The tab handed over is the card's grade from the table, so the reinforce popup is asked for
    // the tab that matches the card.
    EXPECT_EQ(static_cast<std::int64_t>(row->grade()), reinforce->kept()["tab_index"].as_int());
    EXPECT_TRUE(until_gone(popup_enums::POPUP_CARD_SINGLE_LIST));
}

TEST_F(card_single_list_test, a_tap_above_the_content_closes_it) {
    auto popup = open_list(-1, -1, false);
    ASSERT_TRUE(popup);
    tap_outside();
    EXPECT_TRUE(until_gone(popup_enums::POPUP_CARD_SINGLE_LIST));
    // The shop is hidden when the list opens and shown again when it closes, one change each and
    // in that order.
    EXPECT_EQ((std::vector<bool>{false, true}), shop_visible_);
}

}  // namespace
}  // namespace ui::popups::card_single_list
