// The equipped card group as its users build it: the thumbnails and
// padlocks of both slots, the empty-slot hint (at most one, the first
// slot's first, gone by itself on the stepped clock), and the preview a
// touch on a thumbnail opens, with the pair's cards, its shop flag and the
// card shop behind the map's card icon. The shop opens at stage 1 (cleared), the
// second slot at stage 2 (not cleared).
#include <gtest/gtest.h>

#include "../../popups/card_equip/card_popups_fixture.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "runtime/skeleton/skeleton_clock.h"
#include "ui/dress_room/equip_card/card_group.h"
#include "ui/gpu/decoration.h"
#include "ui/hud_icon/alarm.h"
#include "ui/hud_icon/card_icon.h"
#include "ui/popups/card_preview/card_preview.h"

namespace ui::dress_room::equip_card {
namespace {

using popup_enums = ui::popup::gpu::popup_enums;
constexpr std::int32_t LOCK_KILLER = 6;

class card_group_test : public ui_test::card_popups_fixture {
public:
    std::shared_ptr<card_group> make_group(bool in_shop_button) {
        auto group = std::make_shared<card_group>(in_shop_button, 0, 126);
        group->init();
        group->set_position(300, 700);
        // Where the start info shows it.
        layer(common_lib::layer::layer_enum::LAYER_POPUP)->add_child(group);
        groups_.push_back(group);
        return group;
    }
    void TearDown() override {
        for (auto& group : groups_) group->clear();
        card_popups_fixture::TearDown();
    }
    std::shared_ptr<ui::popups::card_preview::card_preview> preview() {
        return on_layer<ui::popups::card_preview::card_preview>(common_lib::layer::layer_enum::LAYER_POPUP_TOP);
    }
    std::vector<std::shared_ptr<card_group>> groups_;
};

TEST_F(card_group_test, locks_follow_the_slots_opening_only_with_the_check) {
    auto group = make_group(true);
    group->refresh(-1, -1, true);
    EXPECT_FALSE(group->slot1()->lock()->visible()) << "the card shop is open";
    EXPECT_TRUE(group->slot2()->lock()->visible());
    EXPECT_NE(std::string::npos, group->slot2()->lock()->msg()->text().find("2"));
    EXPECT_FALSE(group->slot2()->card()->pic()->is_picture_shown()) << "the card back";
    group->refresh(-1, -1, false);
    EXPECT_FALSE(group->slot2()->lock()->visible());
    EXPECT_FALSE(group->slot2()->check_slot_empty()) << "a closed slot has no hint, lock shown or not";
}

TEST_F(card_group_test, one_hint_at_a_time_the_first_slot_first_and_gone_after_its_time) {
    clear_stage(1, 2);
    auto group = make_group(true);
    group->refresh(-1, -1, true);
    EXPECT_TRUE(group->check_slot_empty());
    EXPECT_TRUE(group->slot1()->msg_slot_empty()->visible());
    EXPECT_FALSE(group->slot2()->msg_slot_empty()->visible());
    phone_.step_ms(1500 + 300 + 100);
    EXPECT_FALSE(group->slot1()->msg_slot_empty()->visible()) << "shrunk away by itself";

    owned().add_count(LOCK_KILLER);
    ASSERT_TRUE(cards().set_equip_index(0, LOCK_KILLER, true, false, false, false));
    group->refresh(LOCK_KILLER, -1, true);
    EXPECT_TRUE(group->check_slot_empty());
    EXPECT_FALSE(group->slot1()->msg_slot_empty()->visible());
    EXPECT_TRUE(group->slot2()->msg_slot_empty()->visible());

    ASSERT_TRUE(cards().set_equip_index(1, 4, true, false, false, false));
    EXPECT_FALSE(group->check_slot_empty()) << "the player's slots are read, not the cards shown";
}

TEST_F(card_group_test, a_touch_on_a_card_opens_the_preview_of_both_with_the_shop_behind_the_maps_card_icon) {
    owned().add_count(LOCK_KILLER);
    ASSERT_TRUE(cards().set_equip_index(0, LOCK_KILLER, true, false, false, false));
    auto group = make_group(true);
    group->refresh(LOCK_KILLER, -1, true);
    frames(5);
    // Below its padlock: a locked slot opens the preview too.
    const rt::rect box = group->slot2()->card()->bounds_in(&phone_.app().stage());
    phone_.app().tap_px(box.x + box.width / 2, box.y + box.height - px(8));
    ASSERT_TRUE(until_shown<ui::popups::card_preview::card_preview>([this] { return preview(); }));
    frames(40);
    auto shown = preview();
    EXPECT_TRUE(shown->slot(0)->frame()->is_front());
    EXPECT_FALSE(shown->slot(1)->frame()->is_front()) << "the popup received -1";
    EXPECT_TRUE(shown->slot(1)->lock()->visible()) << "the player's own second slot is closed";
    EXPECT_FALSE(shown->slot(0)->equip_button()->visible()) << "read only";
    EXPECT_TRUE(shop_visible_.empty()) << "the preview does not cover the card shop";
    // The map's card-shop icon, open, with its "N" while it was never pressed.
    const auto icon = shown->shop_icon();
    ASSERT_TRUE(icon->visible());
    EXPECT_FALSE(icon->lock()->visible());
    EXPECT_TRUE(icon->is_alarm_shown());
    EXPECT_EQ("N", icon->get_alarm()->text());
    ASSERT_TRUE(frames_until([&] { return icon->deco()->armature_set() && !icon->deco()->ani_name().empty(); }));
    EXPECT_EQ(ui::hud_icon::icon_abstract::ANI_NORMAL, icon->deco()->ani_name());
    // Pressed and released on its figure, it opens, then the shop shows and
    // the preview goes.
    tap_on(*icon->deco());
    EXPECT_EQ(ui::hud_icon::icon_abstract::ANI_OPEN, icon->current_ani());
    // The skeletons' clock, which the game's root runs, is not in this fixture.
    ASSERT_TRUE(frames_until([&] {
        rt::skeleton_clock::main().advance_sec(1 / 60.0);
        return popups().is_show(popup_enums::POPUP_CARD_SHOP);
    }));
    EXPECT_TRUE(logic::help::help_manager::getInstance().is_exist(logic::help::help_enum::TYPE_CLICK_CARD_SHOP_ICON))
        << "pressed: its N goes for good";
    EXPECT_TRUE(frames_until([&] { return !preview(); }));
}

TEST_F(card_group_test, another_players_pair_shows_no_lock_and_no_card_icon) {
    auto group = make_group(false);
    group->refresh(-1, LOCK_KILLER, false);
    frames(5);
    tap_on(*group->slot1()->card());
    ASSERT_TRUE(until_shown<ui::popups::card_preview::card_preview>([this] { return preview(); }));
    frames(40);
    auto shown = preview();
    EXPECT_FALSE(shown->slot(1)->lock()->visible());
    EXPECT_TRUE(shown->slot(1)->frame()->is_front());
    EXPECT_FALSE(shown->shop_icon()->visible());
    tap_outside();
    EXPECT_TRUE(frames_until([&] { return !preview(); }));
}

}  // namespace
}  // namespace ui::dress_room::equip_card
