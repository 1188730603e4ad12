// The workshop's widgets on the headless display tree, with the atlas the
// asset build made: the grade tabs, the priced button and the two-slot
// overview, and their edge cases.
#include <gtest/gtest.h>

#include <vector>

#include "../card_reinforce/card_workshop_fixture.h"
#include "common_lib/image/image_manager.h"
#include "ui/popups/card_compose/btn_action.h"
#include "ui/popups/card_compose/tab_list.h"
#include "ui/popups/card_reinforce/overview.h"

namespace ui::popups::card_compose {
namespace {

// Tests the workshop's widgets by themselves, without the popups that normally hold them. SetUp
// parses the popup's atlas from the built archive, and place() puts a widget on the popup layer
// and builds it. Callbacks write into local lists or counters, so a test can check what was
// reported, in which order and how often.
class card_widgets_test : public ui_test::card_workshop_fixture {
public:
    void SetUp() override {
        card_workshop_fixture::SetUp();
        ui_test::built_art art;
        atlas_ = art.parse_atlas(ATLAS);
        ASSERT_TRUE(atlas_);
    }
    // A widget on the popup layer, built.
    template <class T>
    std::shared_ptr<T> place(std::shared_ptr<T> in_widget) {
        // The widget joins the layer before init() builds it, and one frame passes before a test
        // reads or taps it.
        layer(common_lib::layer::layer_enum::LAYER_POPUP_CARD_SHOP)->add_child(in_widget);
        in_widget->init();
        frames(1);
        return in_widget;
    }
    std::shared_ptr<rt::texture_atlas> atlas_;
};

TEST_F(card_widgets_test, a_tab_row_selects_one_grade_and_tells_it_once) {
    // Every report is appended, so a repeated or missing one shows up as a different list.
    std::vector<std::uint32_t> told;
    auto check = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
        common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME, "card/check");
    // The row runs from grade 3 down to grade 0, so the tab at position i has grade 3 - i. Tabs
    // stand 169 apart, which puts the fourth at 507. Nothing is selected or reported until a tap
    // or a call.
    auto row = place(std::make_shared<tab_list>(atlas_->get_texture("tab"), check, 3, 0, 169, 150, 59,
                                                [&](std::uint32_t in_grade) { told.push_back(in_grade); }));
    ASSERT_EQ(4u, row->tabs().size());
    EXPECT_EQ(3u, row->tabs()[0]->grade());
    EXPECT_EQ(169 * 3, row->tabs()[3]->x());
    EXPECT_EQ(nullptr, row->selected());
    for (const auto& tab : row->tabs()) EXPECT_FALSE(tab->check()->visible());

    tap_on(*row->tabs()[1]->btn());
    EXPECT_EQ(std::vector<std::uint32_t>{2}, told);
    EXPECT_TRUE(row->tabs()[1]->check()->visible());
    EXPECT_EQ(tab_btn::TXT_COLOR_SELECT, row->tabs()[1]->label()->color());
    // The selected tab again, or a grade without a tab: nothing.
    tap_on(*row->tabs()[1]->btn());
    // The refusal is told by the return value alone; grade 2 stays selected.
    EXPECT_FALSE(row->select_btn_using_grade(4));
    EXPECT_EQ(std::vector<std::uint32_t>{2}, told);
    EXPECT_EQ(2u, row->selected()->grade());

    // Selecting from code reports through the same callback as a tap, and the tab left behind
    // loses its check mark and its selected colour.
    EXPECT_TRUE(row->select_btn_using_grade(0));
    EXPECT_EQ((std::vector<std::uint32_t>{2, 0}), told);
    EXPECT_FALSE(row->tabs()[1]->check()->visible());
    EXPECT_EQ(tab_btn::TXT_COLOR_NORMAL, row->tabs()[1]->label()->color());
}

TEST_F(card_widgets_test, the_action_button_shows_its_cost_with_separators_and_resets_to_none) {
    int taps = 0;
    auto button = place(std::make_shared<btn_action>("go", [&] { ++taps; }));
    button->refresh(12000);
    EXPECT_EQ("12,000", button->price()->text());
    EXPECT_EQ(12000, button->cost());
    // The fraction is dropped, not rounded: 1234.9 gives 1234, where rounding would give 1235.
    button->refresh(1234.9);
    EXPECT_EQ(1234, button->cost()) << "cut to a whole number";
    // A cost of zero leaves the price blank instead of showing "0", but the button still takes
    // taps; reset() is what disables it.
    button->refresh(0);
    EXPECT_EQ("", button->price()->text());
    tap_on(*button->btn());
    EXPECT_EQ(1, taps);
    button->reset();
    EXPECT_FALSE(button->enabled());
    EXPECT_EQ(0, button->cost());
    tap_on(*button->btn());
    EXPECT_EQ(1, taps) << "disabled";
}

TEST_F(card_widgets_test, an_overview_slot_shows_a_card_or_its_blank_number_and_only_a_shown_card_takes_a_tap) {
    ASSERT_TRUE(owned().set_count(3, 2));
    std::vector<std::uint32_t> told;
    // The two numbers after the atlas are the slots' counts. With -1 slot 1 shows the copies
    // owned, so card 3 reads "x2" there, while slot 2 shows its given count, "x1", for the same
    // card.
    auto both = place(std::make_shared<card_reinforce::overview>(atlas_, -1, 1, "one", "two",
                                                                 [&](std::uint32_t in_target) { told.push_back(in_target); }));
    ASSERT_TRUE(both->slot1() && both->slot2());
    EXPECT_EQ(card_reinforce::overview::SLOT2_X, both->slot2()->x());
    // An index of -1 means no card: the call returns false and the slot keeps its number and
    // caption in place of a face.
    EXPECT_FALSE(both->set_src(-1));
    EXPECT_FALSE(both->slot1()->face()->visible());
    EXPECT_EQ("1", both->slot1()->number()->text());
    EXPECT_EQ("one", both->slot1()->caption()->text());
    tap_on(*both->slot1());
    EXPECT_TRUE(told.empty()) << "an empty slot";
    EXPECT_FALSE(both->set_dst(99)) << "a card the table lacks";

    EXPECT_TRUE(both->set_src(3));
    EXPECT_TRUE(both->set_dst(3));
    EXPECT_EQ("x2", both->slot1()->face()->count_text()->text()) << "the copies owned";
    EXPECT_EQ("x1", both->slot2()->face()->count_text()->text()) << "the slot's count";
    tap_on(*both->slot2()->face());
    // The callback receives the slot's number counted from 1, so the second slot reports 2.
    EXPECT_EQ(std::vector<std::uint32_t>{2}, told);
    EXPECT_FALSE(both->click_item(3));

    // Without the blank card no slot is made.
    auto bare = place(std::make_shared<card_reinforce::overview>(nullptr, -1, 1, "one", "two", nullptr));
    // With no slots made, set_src() has to return false rather than reach for one. Card 3 is in
    // the table and owned, so the refusal comes from the missing slot.
    EXPECT_FALSE(bare->slot1());
    EXPECT_FALSE(bare->set_src(3));
}

}  // namespace
}  // namespace ui::popups::card_compose
