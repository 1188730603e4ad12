// The first-clear reward popup as the run's end opens it: per reward type
// its picture and line, the share button and item use of booster items,
// only the buttons closing it, and "event_hide_new_item_popup" raised once
// however it goes.
#include "ui/popups/new_item/new_item_gpu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../levelup/levelup_fixture.h"
#include "conf.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"
#include "logic/item/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/message/message_manager.h"
#include "logic/reward/reward_enum.h"
#include "support/app/stand_in_login.h"
#include "support/screen_layout.h"
#include "support/screenshot_file.h"
#include "ui/popup/gpu/popup_enums.h"

namespace ui::popups::new_item {
namespace {

using logic::lang::lang_enum;
using logic::reward::reward_enum;
using logic::item::item_enum;
using ui::popup::gpu::popup_enums;

// Opens the popup on the level-up fixture and listens on the game bus for the two events it can
// raise. Hides are counted and share texts are kept in order, so a test can prove that something
// happened exactly once or not at all.
class new_item_gpu_test : public ui_test::levelup_fixture {
public:
    void SetUp() override {
        levelup_fixture::SetUp();
        // The art has to lie under the resource root before a popup is opened, as the tests check
        // the pictures it shows.
        art_.unpack(root_, {"images/popups/new_item/new_item.xml", "images/popups/new_item/new_item.png",
                            "images/overview_img/reward/gold.png", "images/overview_img/reward/ruby.png",
                            "images/overview_img/reward/heart.png", "images/overview_img/reward/card.png",
                            "images/overview_img/reward/card_slot.png", "images/overview_img/reward/card_rare.png",
                            "images/overview_img/reward/card_above_a.png", "images/overview_img/reward/ticket.png",
                            "images/overview_img/item/thunder.png", "images/overview_img/item/bridge.png",
                            "images/overview_img/item/time_stop.png"});
        logic::item::save_data::getInstance().load();
        new_item_gpu::install();
        auto& bus = logic::game::game_bus::getInstance();
        hide_sub_ = bus.add_listener(logic::game::game_enum::EVENT_HIDE_NEW_ITEM_POPUP, [this](rt::event&) { ++hides_; });
        // The share text travels nested, as "str" inside the event's own "data" record.
        share_sub_ = bus.add_listener(logic::game::game_enum::EVENT_SHARE, [this](rt::event& in_event) {
            shared_.push_back(in_event.data["data"]["str"].as_text());
        });
    }

    std::shared_ptr<new_item_gpu> popup() { return on_layer<new_item_gpu>(common_lib::layer::layer_enum::LAYER_POPUP); }
    // Shows the popup with a reward of this type and count, waits until it is shown and gives it
    // ten more frames. A popup that never comes is recorded as a failure but does not stop the
    // test, and the result may then be null, so callers assert on it before use.
    std::shared_ptr<new_item_gpu> open(std::uint32_t in_type, std::uint32_t in_count) {
        auto reward = std::make_shared<logic::reward::reward_data>();
        reward->set_type(in_type);
        reward->set_count(in_count);
        popups().show(popup_enums::POPUP_NEW_ITEM, rt::payload::object(reward));
        EXPECT_TRUE(until_shown<new_item_gpu>([this] { return popup(); })) << in_type;
        frames(10);
        return popup();
    }
    // Builds the expected line from the same language text, so the test holds no wording of its
    // own. The values fill the text's places in the order given, as with the item's name and then
    // "300" for a booster.
    static std::string filled(std::int32_t in_id, std::vector<std::string> in_values) {
        return logic::lang::lang_format::fill(text(in_id), in_values);
    }

    int hides_ = 0;
    std::vector<std::string> shared_;
    // Declared after the counter and the list their listeners write to, so the subscriptions are
    // destroyed first.
    rt::subscription hide_sub_;
    rt::subscription share_sub_;
};

TEST_F(new_item_gpu_test, pictures_and_names_each_kind_of_reward) {
    auto& items = logic::item::item_info_manager::getInstance();
    // An item of -1 marks a reward that is no booster; 0 and above is the item index the popup
    // must report. An empty desc means that the line must stay empty.
    struct row {
        std::uint32_t type;
        std::string desc;
        bool picture;
        std::int32_t item;
    };
    // Line and picture are independent of each other: survival mode, card shop and coupon expect
    // neither, while the last two rows expect a picture without a line.
    const row rows[] = {
        {reward_enum::TYPE_GOLD, filled(lang_enum::TXT_GET_REWARD_GOLD, {"300"}), true, -1},
        {reward_enum::TYPE_RUBY, filled(lang_enum::TXT_GET_REWARD_RUBY, {"300"}), true, -1},
        {reward_enum::TYPE_HEART, filled(lang_enum::TXT_GET_REWARD_HEART, {"300"}), true, -1},
        {reward_enum::TYPE_PICK_CARD_NORMAL, filled(lang_enum::TXT_GET_REWARD_PICK_CARD_NORMAL, {"300"}), true, -1},
        {reward_enum::TYPE_ITEM_THUNDER, filled(lang_enum::TXT_NEW_GIFT_DESC, {items.get_name(item_enum::ITEM_THUNDER), "300"}), true, 0},
        {reward_enum::TYPE_ITEM_TIME_STOP, filled(lang_enum::TXT_NEW_GIFT_DESC, {items.get_name(item_enum::ITEM_TIME_STOP), "300"}), true, 2},
        {reward_enum::TYPE_OPEN_SURVIVAL_MODE, "", false, -1},
        {reward_enum::TYPE_ADD_CARD_SLOT, text(lang_enum::TXT_GET_REWARD_ADD_CARD_SLOT), true, -1},
        {reward_enum::TYPE_PICK_CARD_RARE, filled(lang_enum::TXT_GET_REWARD_PICK_CARD_RARE, {"300"}), true, -1},
        {reward_enum::TYPE_OPEN_CARD_SHOP, "", false, -1},
        {reward_enum::TYPE_COUPON_PARTNER2, "", false, -1},
        {reward_enum::TYPE_PICK_CARD_ABOVE_A, "", true, -1},
        {reward_enum::TYPE_CRYSTAL, "", true, -1},
    };
    int expected_hides = 0;
    for (const row& r : rows) {
        // Set to 1 beforehand, so that the 0 read further down can only come from the popup having
        // selected the item, not from a state left at 0.
        if (r.item >= 0) items.set_use_state(static_cast<std::uint32_t>(r.item), 1);
        auto shown = open(r.type, 300);
        ASSERT_TRUE(shown) << r.type;
        EXPECT_EQ(r.desc, shown->txt_desc()->text()) << r.type;
        EXPECT_EQ(r.picture, nullptr != shown->img_reward()) << r.type;
        // 102 wide, pulsing between 0.98 and 1.03 of it.
        if (shown->img_reward()) {
            // The pulse moves the width between 102 * 0.98 = 99.96 and 102 * 1.03 = 105.06. That
            // is at most 3.06 away from 102, so a tolerance of 4 holds at whatever moment the
            // frames stop.
            EXPECT_NEAR(new_item_gpu::REWARD_SIZE, shown->reward_holder()->width(), 4) << r.type;
        }
        EXPECT_EQ(r.item, shown->item_index()) << r.type;
        const bool booster = r.item >= 0;
        EXPECT_EQ(booster, shown->share_button()->visible()) << r.type;
        const double middle = shown->confirm_button()->x() + shown->confirm_button()->width() / 2;
        if (booster) {
            EXPECT_LT(middle, new_item_gpu::REWARD_SIZE * 2) << "confirm stands at the left";
            EXPECT_EQ(0u, items.get_use_state(static_cast<std::uint32_t>(r.item))) << "selected for the next run";
        } else {
            // 391 / 2.0 is 195.5, so the button's middle may lie from 194.5 to 196.5.
            EXPECT_NEAR(391 / 2.0, middle, 1) << "confirm alone in the middle";
        }
        // Each row must close its popup before the next one opens, since popup() looks up
        // whichever one is on the layer. The 40 frames let the closing play out.
        tap_on(*shown->confirm_button());
        frames(40);
        EXPECT_FALSE(popup()) << r.type << " gone once hidden";
        // The expected count rises by one per row, so a popup that raised the event twice or not
        // at all fails at its own type. The thirteen rows end at 13.
        EXPECT_EQ(++expected_hides, hides_) << r.type;
    }
    // Two of the rows showed a share button, yet confirm alone was pressed, so no share may have
    // been raised.
    EXPECT_TRUE(shared_.empty());
}

TEST_F(new_item_gpu_test, only_the_buttons_close_it_and_a_second_press_does_nothing) {
    auto shown = open(reward_enum::TYPE_GOLD, 100);
    ASSERT_TRUE(shown);
    // The same 40 frames are enough for a confirmed popup to disappear, so one that is still
    // visible after them has ignored the tap.
    tap_outside();
    frames(40);
    ASSERT_TRUE(popup());
    EXPECT_TRUE(shown->visible());
    EXPECT_EQ(0, hides_);
    tap_on(*shown->confirm_button());
    // The second tap comes before the 40 frames that play out the closing. A popup that still
    // listened then would raise the hide event again and make the count 2.
    tap_on(*shown->confirm_button());
    frames(40);
    EXPECT_FALSE(popup());
    EXPECT_EQ(1, hides_);
}

TEST_F(new_item_gpu_test, share_names_the_item_and_closes_it) {
    auto shown = open(reward_enum::TYPE_ITEM_BRIDGE, 2);
    ASSERT_TRUE(shown);
    tap_on(*shown->share_button()->btn());
    tap_on(*shown->confirm_button());
    frames(40);
    ASSERT_EQ(1u, shared_.size()) << "one press counts, the confirm after it is ignored";
    // The whole text is compared with the popup's own builder, which would also pass if that
    // builder left the item out. The search for the item's name below covers that case.
    EXPECT_EQ(new_item_gpu::share_text_of(item_enum::ITEM_BRIDGE, 2), shared_[0]);
    EXPECT_NE(std::string::npos, shared_[0].find(logic::item::item_info_manager::getInstance().get_name(item_enum::ITEM_BRIDGE)));
    EXPECT_FALSE(popup());
    EXPECT_EQ(1, hides_);
}

TEST_F(new_item_gpu_test, without_a_reward_it_closes_at_once_and_still_says_so) {
    // Shown without a payload, and not through open(), because open() expects the popup to become
    // visible. The hide event must still come, or whoever waits for it at the run's end would wait
    // on.
    popups().show(popup_enums::POPUP_NEW_ITEM);
    frames(60);
    EXPECT_FALSE(popup());
    EXPECT_EQ(1, hides_);
}

// Online the run's upload has made the server put such a reward in the box:
// the popup asks for the box again, for those kinds only.
TEST_F(new_item_gpu_test, online_a_reward_that_arrives_as_a_message_fetches_the_box_again) {
    kolu_test::stand_in_login online({"u1"});
    conf::set_cdnurl(root_.string() + "/");  // the new settings name the test's resource root again
    ASSERT_TRUE(online.log_in("u1"));
    // Puts a gold gift on the server by hand, so that the fetched box has something to show at the
    // end. Opening the popup does not create it.
    ASSERT_TRUE(online.players().add_message("u1", "a_gift", reward_enum::TYPE_GOLD, 300));
    // Counts the box requests since the server started, not per row, which is why the loop keeps a
    // running total.
    const auto asked = [&online] { return online.server().received("get_message_req").size(); };
    struct row {
        std::uint32_t type;
        bool asks;
    };
    // A kind that asks comes last, so one asked by mistake before it shows.
    const row rows[] = {{reward_enum::TYPE_GOLD, true},
                        {reward_enum::TYPE_ADD_CARD_SLOT, false},
                        {reward_enum::TYPE_ITEM_THUNDER, false},
                        {reward_enum::TYPE_PICK_CARD_RARE, true}};
    std::size_t expected = 0;
    for (const row& r : rows) {
        auto shown = open(r.type, 1);
        ASSERT_TRUE(shown) << r.type;
        if (r.asks) {
            ++expected;
            // The request needs loop turns to reach the server. The comparison is >= so that one
            // request too many does not hang the wait; the exact total is checked after the loop.
            ASSERT_TRUE(online.pump([&] { return asked() >= expected; })) << r.type;
        }
        tap_on(*shown->confirm_button());
        frames(40);
    }
    auto& box = logic::message::message_manager::getInstance();
    // A request that has been received is not yet answered, so the loop is turned further until
    // the box holds the gift.
    ASSERT_TRUE(online.pump([&] { return 1u == box.data().size(); })) << "the server's gift is in the box";
    EXPECT_EQ(reward_enum::TYPE_GOLD, box.data()[0].type());
    // The expected total runs 1, 1, 1, 2 over the four rows. A stray request from the card slot or
    // thunder row would make it 3.
    EXPECT_EQ(2u, asked());
}

// As a player sees it, the booster's share button beside its confirm: the
// share badge stands clear of the captions, every control clear.
TEST_F(new_item_gpu_test, as_a_player_sees_it_with_every_control_clear) {
    ASSERT_TRUE(open(reward_enum::TYPE_ITEM_THUNDER, 3));
    frames(20);
    kolu_test::save_screenshot(phone_.app().screenshot(), "new_item_booster.png");
    ASSERT_TRUE(popup()->share_button()->visible());
    kolu_test::expect_clear_screen(phone_.app().stage(), *popup(), "the first-clear gift");
    // The booster popup is closed first, so that popup() and the second picture concern the gold
    // one alone.
    tap_on(*popup()->confirm_button());
    frames(40);
    ASSERT_TRUE(open(reward_enum::TYPE_GOLD, 500));
    frames(20);
    kolu_test::save_screenshot(phone_.app().screenshot(), "new_item_gold.png");
}

}  // namespace
}  // namespace ui::popups::new_item
