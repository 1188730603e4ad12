/*
 * Checks the tips screen: its fades, the card panel it builds for a show, its hold on touches and
 * its title's guide picture. Tests take a loading_hold from show_tuto, step the phone's clock past
 * or into the half-second fades and look at the screen and its panel. The panel lives from a show
 * to the end of the hide, so a show that interrupts the fade-out finds the old one. The last test
 * works on a title of its own, without the overlay manager.
 */
#include "loading/loading_tuto/loading_tuto.h"

#include <gtest/gtest.h>

#include <set>


#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "loading_fixture.h"
#include "logic/util/text_lookup.h"

namespace {

using common_lib::layer::layer_enum;
using common_lib::stage::stage_enum;
using loading::loading_tuto::loading_tuto_card;
using test_loading::loading_test;

TEST_F(loading_test, the_tips_screen_fades_in_over_half_a_second_on_its_own_layer) {
    // The lookup echoes the id it is given, so the checks below compare which texts are asked for
    // and need no text table.
    logic::util::text_lookup::set([](std::string_view in_id) { return "text of " + std::string(in_id); });
    loading::loading_hold hold = overlays().show_tuto();
    auto tuto = overlays().tuto();
    ASSERT_NE(nullptr, tuto);
    EXPECT_EQ(kolu_test::game_screens::gpu()->get_layer(layer_enum::LAYER_LOADING_TUTO).get(), tuto->parent());
    EXPECT_DOUBLE_EQ(0, tuto->alpha());
    EXPECT_FALSE(touchable());
    phone_.step_ms(250);
    EXPECT_GT(tuto->alpha(), 0.3);
    EXPECT_LT(tuto->alpha(), 1);
    // 250 + 300 ms is 550 ms, past the half second of the fade-in.
    phone_.step_ms(300);
    EXPECT_DOUBLE_EQ(1, tuto->alpha());
    ASSERT_NE(nullptr, tuto->item_card());
    EXPECT_EQ(loading_tuto_card::CARD_BACK, tuto->item_card()->card_index()) << "no card table: a card's back";
    EXPECT_TRUE(tuto->msg()->visible());
    EXPECT_EQ("text of TXT_TUTO_CARD_DESC", tuto->msg()->text());
    EXPECT_EQ("text of TXT_TUTO_CARD_TITLE", tuto->title()->text());
    EXPECT_EQ(loading::loading_tuto::loading_tuto_title::TYPE_POPO, tuto->title()->texture_type());

    overlays().hide_tuto(hold);
    // 450 ms is just short of the half-second fade-out, and the 100 ms further down take it past
    // the end. Touches stay off up to then.
    phone_.step_ms(450);
    EXPECT_TRUE(tuto->visible());
    EXPECT_FALSE(touchable());
    phone_.step_ms(100);
    EXPECT_FALSE(tuto->visible());
    EXPECT_EQ(nullptr, tuto->item_card()) << "the card panel goes with each hide";
    EXPECT_TRUE(touchable());
}

TEST_F(loading_test, each_show_draws_a_card_of_the_highest_grade_in_a_new_panel) {
    overlays().set_tip_cards([] { return std::vector<int>{11, 22, 33, 44}; });
    std::set<int> drawn;
    // A weak pointer, so that the test does not keep the old panel alive itself. In the first
    // round it is empty, which counts as expired.
    std::weak_ptr<loading_tuto_card> last_panel;
    for (int i = 0; i < 12; ++i) {
        loading::loading_hold hold = overlays().show_tuto();
        auto panel = overlays().tuto()->item_card();
        ASSERT_NE(nullptr, panel);
        EXPECT_TRUE(last_panel.expired());
        drawn.insert(panel->card_index());
        last_panel = panel;
        overlays().hide_tuto(hold);
        // The fade-out must end before the next round, because a show during it would bring back
        // the same panel instead of drawing again.
        phone_.step_ms(600);
    }
    // Were the four cards drawn evenly, twelve draws would all agree about once in 4^11, some four
    // million runs.
    EXPECT_GT(drawn.size(), 1u);
    for (int card : drawn) EXPECT_TRUE(11 == card || 22 == card || 33 == card || 44 == card) << card;
}

TEST_F(loading_test, a_show_during_the_fade_out_brings_the_tips_screen_back_with_its_card) {
    // With a single card the index could not tell a new draw from the old one, so the panel
    // pointers are compared.
    overlays().set_tip_cards([] { return std::vector<int>{7}; });
    loading::loading_hold first = overlays().show_tuto();
    phone_.step_ms(600);
    auto panel = overlays().tuto()->item_card();
    overlays().hide_tuto(first);
    phone_.step_ms(200);
    loading::loading_hold second = overlays().show_tuto();
    // Longer than the rest of the fade-out and a whole fade-in, so an old hide still running would
    // have taken the screen and its panel away.
    phone_.step_ms(700);
    EXPECT_TRUE(overlays().tuto()->visible());
    EXPECT_DOUBLE_EQ(1, overlays().tuto()->alpha());
    EXPECT_EQ(panel, overlays().tuto()->item_card());
    EXPECT_FALSE(touchable());
}

TEST_F(loading_test, the_tips_screen_and_the_circle_keep_touches_off_until_both_are_gone) {
    loading::loading_hold circle = overlays().show_circle();
    loading::loading_hold tips = overlays().show_tuto();
    overlays().hide_circle(circle);
    // The circle's fade is over by now; its end must not give touches back while the other overlay
    // holds them off.
    phone_.step_ms(300);
    EXPECT_FALSE(touchable()) << "the tips screen is still up";
    overlays().hide_tuto(tips);
    phone_.step_ms(600);
    EXPECT_TRUE(touchable());
}

TEST_F(loading_test, no_tips_screen_on_the_login_screen) {
    ASSERT_TRUE(phone_.screens()->change_stage(stage_enum::ID_LOGIN));
    // The refusal shows in an inactive hold, and the tips screen is not even created.
    loading::loading_hold hold = overlays().show_tuto();
    EXPECT_FALSE(hold.active());
    EXPECT_EQ(nullptr, overlays().tuto());
}

TEST_F(loading_test, the_title_changes_its_guide_only_to_a_known_picture_of_the_common_atlas) {
    // The fixture put this atlas in during SetUp; without it the picture cannot be found and the
    // type stays TYPE_NONE.
    rt::asset_registry::main().remove_atlas("common");
    loading::loading_tuto::loading_tuto_title title;
    EXPECT_FALSE(title.set_texture(loading::loading_tuto::loading_tuto_title::TYPE_POPO)) << "no common atlas";
    EXPECT_EQ(loading::loading_tuto::loading_tuto_title::TYPE_NONE, title.texture_type());

    rt::asset_registry::main().add_atlas("common", test_loading::common_atlas());
    EXPECT_TRUE(title.set_texture(loading::loading_tuto::loading_tuto_title::TYPE_POPO));
    // The result tells whether the picture changed, so repeating the current type gives false, as
    // does the unknown type 2.
    EXPECT_FALSE(title.set_texture(loading::loading_tuto::loading_tuto_title::TYPE_POPO)) << "the same guide";
    EXPECT_FALSE(title.set_texture(2));
    EXPECT_TRUE(title.set_texture(loading::loading_tuto::loading_tuto_title::TYPE_RONI));
    // Checked after two successful changes, from none to TYPE_POPO and on to TYPE_RONI, so guides
    // that piled up would show in the count. It also guards the child access below.
    ASSERT_EQ(2, title.num_children());
    auto guide = title.child_at(0);
    EXPECT_DOUBLE_EQ(116, guide->x());
    EXPECT_DOUBLE_EQ(-71, guide->y());
    EXPECT_DOUBLE_EQ(2, guide->scale_x());
}

}  // namespace
