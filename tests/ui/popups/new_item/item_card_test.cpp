/*
 * Puts one item card on a stepped app's stage and checks when a reward type counts as new, where
 * its picture lands and when a late picture is dropped. The fixture registers the "ingame" atlas
 * and unpacks the thunder picture into the cache directory before it makes the card. A picture
 * comes in a later turn than the set_item call that asks for it, so the tests step the app before
 * they look.
 */
#include "ui/popups/new_item/item_card.h"

#include <gtest/gtest.h>

#include <memory>

#include "logic/reward/reward_enum.h"
#include "logic/table_file_fixture.h"
#include "runtime/display/asset_registry.h"
#include "support/app/stepped_app.h"
#include "ui/popups/built_art.h"

namespace {

using logic::reward::reward_enum;
using ui::popups::new_item::item_card;

class item_card_test : public kolu_test::table_file_fixture {
protected:
    item_card_test() {
        art_.register_atlas("ingame");
        art_.unpack(dirs_.cache(), {"images/overview_img/item/thunder.png"});
        card_ = std::make_shared<item_card>();
        phone_.stage().add_child(card_);
    }
    // The atlas sits in a registry shared by the whole process, so without this it would still be
    // there for the next test.
    ~item_card_test() override { rt::asset_registry::main().remove_atlas("ingame"); }

    ui_test::built_art art_;
    kolu_test::stepped_app phone_;
    std::shared_ptr<item_card> card_;
};

TEST_F(item_card_test, the_reward_picture_arrives_90_by_90_in_the_middle_of_the_card) {
    ASSERT_NE(nullptr, card_->img_bg());
    ASSERT_TRUE(card_->set_item(static_cast<std::int32_t>(reward_enum::TYPE_ITEM_THUNDER)));
    EXPECT_EQ(nullptr, card_->img_item()) << "the file arrives in a later turn";
    phone_.step_ms(50);
    ASSERT_NE(nullptr, card_->img_item());
    EXPECT_EQ(90, card_->img_item()->width());
    EXPECT_EQ(90, card_->img_item()->height());
    // Half the space left over goes on either side: a background 110 wide would put the picture at
    // x = 10.
    EXPECT_EQ((card_->img_bg()->width() - 90) / 2, card_->img_item()->x());
    EXPECT_EQ((card_->img_bg()->height() - 90) / 2, card_->img_item()->y());
}

TEST_F(item_card_test, the_type_shown_is_not_loaded_again_and_clear_forgets_it) {
    const auto thunder = static_cast<std::int32_t>(reward_enum::TYPE_ITEM_THUNDER);
    ASSERT_TRUE(card_->set_item(thunder));
    EXPECT_FALSE(card_->set_item(thunder));
    // Type 10 has no picture: false, yet it counts as shown.
    EXPECT_FALSE(card_->set_item(10));
    EXPECT_EQ(10, card_->reward_index());
    EXPECT_FALSE(card_->set_item(10));
    EXPECT_TRUE(card_->clear());
    EXPECT_EQ(-1, card_->reward_index());
    EXPECT_EQ(nullptr, card_->img_bg());
    EXPECT_TRUE(card_->set_item(thunder));
}

TEST_F(item_card_test, a_picture_asked_for_before_another_type_is_not_put_on_the_card) {
    ASSERT_TRUE(card_->set_item(static_cast<std::int32_t>(reward_enum::TYPE_ITEM_THUNDER)));
    // Type 10 takes over while the thunder file is still on its way. The 50 ms below are enough
    // for it to arrive in the first test, so a null picture here means dropped, not late.
    EXPECT_FALSE(card_->set_item(10));
    phone_.step_ms(50);
    EXPECT_EQ(nullptr, card_->img_item());
}

}  // namespace
