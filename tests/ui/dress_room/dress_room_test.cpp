// The dress room as the map's icon opens it, on the real display tree:
// the worn set shown with its strip of cards, a set not owned previewed
// with its lock, an owned one worn by a tap, purchases for gold (at once)
// and for rubies (after the question) ending in the bought popup with the
// set worn, and a shortage leaving the set unowned. The picture it leaves
// beside the build is for looking at the look.
#include "ui/dress_room/dress_room.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dress_room_fixture.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/shop_enum.h"
#include "logic/shop/shop_item_data_manager.h"
#include "logic/user/user_data.h"
#include "runtime/render/bitmap.h"
#include "runtime/skeleton/skeleton_clock.h"
#include "support/readable_text.h"
#include "support/screen_layout.h"
#include "support/screenshot_file.h"
#include "ui/dress_room/bubble.h"
#include "ui/popups/dress_bought/dress_bought.h"
#include "ui/sale_frame/sale_tag.h"

namespace ui::dress_room {
namespace {

using logic::lang::lang_enum;

class dress_room_test : public ui_test::dress_room_fixture {
public:
    using dress_room_fixture::dress_room_fixture;
    std::shared_ptr<ui::popups::dress_bought::dress_bought> bought() {
        return on_layer<ui::popups::dress_bought::dress_bought>(common_lib::layer::layer_enum::LAYER_POPUP_TOP);
    }
    void confirm_question() {
        ASSERT_TRUE(message_shown());
        tap_on(*message_popup()->button_of(ui::popups::common::common_popup::BTN_OK));
        frames(40);
    }
};

TEST_F(dress_room_test, opens_on_the_worn_set_with_its_strip_and_no_card_raised) {
    auto shown = open_room();
    ASSERT_TRUE(shown);
    EXPECT_EQ(0, shown->select_full_set_index());
    EXPECT_FALSE(shown->lock_button()->visible()) << "her own clothes are owned";
    EXPECT_EQ(sets().get_full_name(0), shown->stat_panel()->txt_name()->text());
    EXPECT_EQ("+0%", shown->stat_panel()->txt_score()->text());
    ASSERT_TRUE(strip());
    EXPECT_FALSE(strip()->card_list()->select_item());
    EXPECT_EQ(5u, strip()->card_list()->item_vec().size());
    EXPECT_EQ(0, strip()->card_list()->content_x()) << "the first sets rest at the strip's left end";
    EXPECT_TRUE(card_of(0)->img_use()->visible());
    EXPECT_FALSE(card_of(1)->img_use()->visible());
    EXPECT_TRUE(card_of(0)->level_panel()->visible());
    EXPECT_TRUE(card_of(1)->challenge_panel()->lock_icon()->visible()) << "a set not owned rests locked";
}

TEST_F(dress_room_test, a_set_not_owned_is_previewed_with_its_lock_and_its_ruby_price) {
    auto shown = open_room();
    ASSERT_TRUE(shown);
    tap_on(*card_of(1)->card_button());
    frames(40);
    EXPECT_EQ(0u, sets().current_full_set_index()) << "tapping a set not owned wears nothing";
    EXPECT_EQ(1, shown->select_full_set_index());
    EXPECT_TRUE(shown->lock_button()->visible());
    EXPECT_EQ(card_of(1), strip()->card_list()->select_item());
    EXPECT_EQ(card::item::UP_POS_Y, card_of(1)->sprite()->child_at(0)->y()) << "raised";
    EXPECT_TRUE(card_of(1)->ruby_button()->visible()) << "its challenge is not met";
    EXPECT_FALSE(card_of(1)->gold_button()->visible());
    EXPECT_TRUE(card_of(1)->challenge_bubble()->visible());
    EXPECT_EQ(80, card_of(1)->ruby_button()->price());
    EXPECT_EQ(text(lang_enum::TXT_BACK), card_of(1)->view_button()->button()->text_field()->text());
    tap_on(*card_of(1)->view_button()->button());
    EXPECT_FALSE(card_of(1)->is_front());
    EXPECT_EQ(text(lang_enum::TXT_FRONT), card_of(1)->view_button()->button()->text_field()->text());
}

// A set not owned wears the label of the goods it would sell; when the
// shop takes the label away, the card drops the tag it showed.
TEST_F(dress_room_test, a_cards_tag_follows_its_goods_label_and_goes_with_it) {
    using logic::shop::shop_enum;
    auto* row = logic::shop::shop_item_data_manager::getInstance().get_data(
        shop_enum::convert_full_set_type_to_shop_type(1, shop_enum::PAY_TYPE_RUBY));
    ASSERT_TRUE(row);
    const std::uint32_t shipped = row->label_type();
    row->set_label_type(ui::sale_frame::sale_tag::TYPE_HOT);
    auto shown = open_room();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(card_of(1)->tag()->visible());
    ASSERT_TRUE(card_of(1)->tag()->tag_img());
    row->set_label_type(ui::sale_frame::sale_tag::TYPE_NONE);
    tap_on(*card_of(1)->card_button());
    frames(40);
    EXPECT_FALSE(card_of(1)->tag()->visible()) << "no label, no tag";
    row->set_label_type(shipped);
}

TEST_F(dress_room_test, an_owned_set_is_worn_by_a_tap_and_the_mark_moves_to_it) {
    ASSERT_TRUE(progress().buy(2));
    auto shown = open_room();
    ASSERT_TRUE(shown);
    tap_on(*card_of(2)->card_button());
    frames(40);
    EXPECT_EQ(2u, sets().current_full_set_index());
    EXPECT_EQ(2, shown->select_full_set_index());
    EXPECT_TRUE(card_of(2)->img_use()->visible());
    EXPECT_FALSE(card_of(0)->img_use()->visible());
    EXPECT_FALSE(card_of(2)->gold_button()->visible()) << "an owned set never shows a price";
    EXPECT_FALSE(card_of(2)->ruby_button()->visible());
}

TEST_F(dress_room_test, gold_buys_at_once_once_the_challenge_is_met_and_the_set_is_worn) {
    meet_magician_challenge();
    user().set_gold(12000);
    auto shown = open_room();
    ASSERT_TRUE(shown);
    tap_on(*card_of(1)->card_button());
    frames(40);
    ASSERT_TRUE(card_of(1)->gold_button()->visible());
    EXPECT_EQ(10000, card_of(1)->gold_button()->price());
    tap_on(*card_of(1)->gold_button()->button());
    ASSERT_TRUE(until_shown<ui::popups::dress_bought::dress_bought>([this] { return bought(); }));
    EXPECT_EQ(2000, user().gold()) << "charged once, at the shown price";
    EXPECT_TRUE(progress().is_bought(1));
    EXPECT_EQ(1u, sets().current_full_set_index()) << "bought offline, the set is worn";
    EXPECT_NE(std::string::npos, bought()->txt_title()->text().find(sets().get_full_name(1)));
    tap_on(*bought()->ok_button());
    frames(40);
    EXPECT_FALSE(bought());
    EXPECT_EQ(1, room()->select_full_set_index());
    EXPECT_FALSE(room()->lock_button()->visible());
}

TEST_F(dress_room_test, rubies_are_spent_only_after_the_question) {
    user().set_ruby(100);
    auto shown = open_room();
    ASSERT_TRUE(shown);
    tap_on(*card_of(1)->card_button());
    frames(40);
    tap_on(*card_of(1)->ruby_button()->button());
    ASSERT_TRUE(message_shown());
    EXPECT_NE(std::string::npos, message_popup()->message()->text().find("80")) << "the price to pay, in plain digits";
    EXPECT_EQ(100, user().ruby()) << "nothing charged before OK";
    confirm_question();
    ASSERT_TRUE(until_shown<ui::popups::dress_bought::dress_bought>([this] { return bought(); }));
    EXPECT_EQ(20, user().ruby());
    EXPECT_EQ(1u, sets().current_full_set_index());
}

TEST_F(dress_room_test, the_lock_asks_before_gold_and_a_shortage_leaves_the_set_unowned) {
    meet_magician_challenge();
    user().set_gold(500);
    auto shown = open_room();
    ASSERT_TRUE(shown);
    tap_on(*card_of(1)->card_button());
    frames(40);
    tap_on(*shown->lock_button());
    confirm_question();
    EXPECT_FALSE(progress().is_bought(1));
    EXPECT_EQ(500, user().gold());
    EXPECT_TRUE(message_shown()) << "the gold shortage message";
    EXPECT_FALSE(bought());
}

// Every set's furnishings, pictures and clips alike, stand clear of the stat
// panel, which is drawn over them.
TEST_F(dress_room_test, no_furnishing_of_any_set_hides_behind_the_stat_panel) {
    auto shown = open_room();
    ASSERT_TRUE(shown);
    const auto* space = shown->group().get();
    const rt::rect panel = shown->stat_panel()->bounds_in(space);
    for (std::int64_t set = 0; set < 5; ++set) {
        SCOPED_TRACE("set " + std::to_string(set));
        tap_on(*card_of(set)->card_button());
        frames(40);
        const auto& furnishing = shown->room_deco()->current_deco();
        ASSERT_TRUE(furnishing);
        ASSERT_FALSE(furnishing->images().empty()) << "its room picture at least";
        for (const auto& img : furnishing->images())
            EXPECT_TRUE(img->bounds_in(space).intersection(panel).empty())
                << "a picture at (" << img->x() << ", " << img->y() << ")";
        for (const auto& clip : furnishing->decos())
            EXPECT_FALSE(panel.contains(clip->bounds_in(space).x, clip->bounds_in(space).y))
                << "a clip at x " << clip->x();
    }
}

// The magician's crystal balls, the bear's stars and the knight's objects
// load and keep moving in their rooms; each room's picture is left beside
// the build.
TEST_F(dress_room_test, the_rooms_ornaments_load_and_move) {
    auto shown = open_room();
    ASSERT_TRUE(shown);
    const auto* space = shown->group().get();
    const std::pair<std::int64_t, const char*> rooms[] = {
        {1, "dress_room_magician.png"}, {3, "dress_room_greenbear.png"}, {4, "dress_room_knight.png"}};
    for (const auto& [set, picture] : rooms) {
        SCOPED_TRACE("set " + std::to_string(set));
        tap_on(*card_of(set)->card_button());
        frames(40);
        const auto& furnishing = shown->room_deco()->current_deco();
        ASSERT_TRUE(furnishing);
        ASSERT_FALSE(furnishing->decos().empty());
        std::vector<rt::rect> before;
        for (const auto& clip : furnishing->decos()) {
            EXPECT_GT(clip->num_children(), 0) << "its clip loaded";
            EXPECT_FALSE(clip->ani_name().empty()) << "and playing";
            before.push_back(clip->bounds_in(space));
        }
        // As the game's root frame handler does each frame.
        rt::skeleton_clock::main().advance_sec(0.4);
        for (std::size_t i = 0; i < before.size(); ++i) {
            const rt::rect now = furnishing->decos()[i]->bounds_in(space);
            EXPECT_TRUE(now.x != before[i].x || now.y != before[i].y || now.width != before[i].width ||
                        now.height != before[i].height)
                << "clip " << i << " stood still";
        }
        kolu_test::save_screenshot(phone_.app().screenshot(), picture);
    }
}

// The strip stands just above the screen's bottom edge: every card, its
// lock plate or level gauge included, ends inside the screen with room,
// selected or not, on the usual phone and on the README's 384 x 683.
class dress_room_small_phone_test : public dress_room_test {
public:
    dress_room_small_phone_test() : dress_room_test(384, 683) {}
};

void expect_the_strip_inside_the_screen_with_room(dress_room_test& in_test) {
    auto shown = in_test.open_room();
    ASSERT_TRUE(shown);
    auto& phone = in_test.phone_.app();
    const double room = ui::dress_room::card::card::FOOT_ROOM * phone.app().width_px() / 768.0;
    const double bottom = phone.app().height_px() - room + 0.5;
    const auto card_of = [&](std::int64_t in_set) { return in_test.card_of(in_set); };
    auto check = [&] {
        for (std::int64_t set = 0; set < 5; ++set) {
            SCOPED_TRACE("set " + std::to_string(set));
            auto card = card_of(set);
            ASSERT_TRUE(card);
            const auto* stage = &phone.stage();
            EXPECT_LE(card->card_button()->bounds_in(stage).bottom(), bottom) << "the card's face";
            const auto& plate = card->challenge_panel();
            if (plate && plate->visible() && plate->lock_bg() && plate->lock_bg()->visible()) {
                EXPECT_LE(plate->lock_bg()->bounds_in(stage).bottom(), bottom) << "the lock plate";
            }
            if (card->level_panel() && card->level_panel()->visible()) {
                EXPECT_LE(card->level_panel()->bounds_in(stage).bottom(), bottom) << "the level gauge";
            }
        }
    };
    check();
    in_test.tap_on(*card_of(1)->card_button());
    in_test.frames(40);
    check();
}

TEST_F(dress_room_test, every_card_of_the_strip_ends_inside_the_screen_with_room) {
    expect_the_strip_inside_the_screen_with_room(*this);
}

TEST_F(dress_room_small_phone_test, every_card_of_the_strip_ends_inside_the_screen_with_room) {
    expect_the_strip_inside_the_screen_with_room(*this);
    kolu_test::save_screenshot(phone_.app().screenshot(), "dress_room_384.png");
}

// A raised card's challenge bubble stands over its card and inside the
// screen with room, even for the card at the strip's right end (the green
// bear's "무한모드 총 점수 30만 도전 중"), and its lines read.
void expect_challenge_bubbles_inside_and_read(dress_room_test& in_test, const std::string& in_phone) {
    auto shown = in_test.open_room();
    ASSERT_TRUE(shown);
    auto& phone = in_test.phone_.app();
    const double room = kolu_test::TEXT_ROOM_UNITS * phone.app().width_px() / 768.0;
    for (const std::int64_t set : {1, 3}) {
        SCOPED_TRACE("set " + std::to_string(set));
        auto card = in_test.card_of(set);
        ASSERT_TRUE(card);
        in_test.tap_on(*card->card_button());
        in_test.frames(40);
        const auto& bubble = card->challenge_bubble();
        ASSERT_TRUE(bubble->visible());
        const rt::rect box = bubble->bounds_in(&phone.stage());
        EXPECT_LE(room - 0.5, box.x);
        EXPECT_LE(box.right(), phone.app().width_px() - room + 0.5) << "not cut at the right edge";
        const std::string picture = "dress_room_challenge_" + std::to_string(set) + in_phone + ".png";
        kolu_test::save_screenshot(phone.screenshot(), picture);
        kolu_test::expect_readable_texts(phone.stage(), *bubble, [&] { return phone.screenshot(); }, picture);
    }
}

TEST_F(dress_room_test, a_challenge_bubble_stands_inside_the_screen_and_reads) {
    expect_challenge_bubbles_inside_and_read(*this, "");
}

TEST_F(dress_room_small_phone_test, a_challenge_bubble_stands_inside_the_screen_and_reads) {
    expect_challenge_bubbles_inside_and_read(*this, "_384");
}

// Offline and before a nickname (the server's "undefined") the plate names
// the heroine's room, never "의 드레스룸" with nobody before it.
TEST_F(dress_room_test, without_a_nickname_the_plate_names_the_heroines_room) {
    using logic::lang::lang_enum;
    const std::string heroines = logic::lang::lang_format::fill(logic::lang::text_of(lang_enum::TXT_DRESS_ROOM),
                                                                {logic::lang::text_of(lang_enum::TXT_KOLU)});
    user().set_name("");
    auto shown = open_room();
    ASSERT_TRUE(shown);
    tap_on(*card_of(1)->card_button());
    frames(60);
    EXPECT_EQ(heroines, shown->profile_plate()->txt_name()->text());
    kolu_test::save_screenshot(phone_.app().screenshot(), "dress_room_unnamed.png");
    user().set_name("undefined");
    tap_on(*card_of(3)->card_button());
    frames(40);
    EXPECT_EQ(heroines, shown->profile_plate()->txt_name()->text());
    user().set_name("별토끼");
    tap_on(*card_of(1)->card_button());
    frames(40);
    EXPECT_EQ(logic::lang::lang_format::fill(logic::lang::text_of(lang_enum::TXT_DRESS_ROOM), {"별토끼"}),
              shown->profile_plate()->txt_name()->text());
}

TEST_F(dress_room_test, as_a_player_sees_it) {
    // A player always has a nickname by now; the name plate shows it.
    user().set_name("별토끼");
    auto shown = open_room();
    ASSERT_TRUE(shown);
    tap_on(*card_of(1)->card_button());
    frames(60);
    kolu_test::save_screenshot(phone_.app().screenshot(), "dress_room.png");
}

// The status message can arrive at any time (it is asked for at its first
// read): a forced line, as the survival result's ranking, stays; a bought
// set's bubble takes the message.
TEST_F(dress_room_test, a_status_message_arriving_later_keeps_a_forced_line) {
    struct seen_case {
        bool forced;
        const char* shown;
    };
    for (const seen_case each : {seen_case{true, "1위!"}, seen_case{false, "hello"}}) {
        logic::user::user_data::getInstance().set_input_msg("");
        auto talk = std::make_shared<bubble>(rt::texture::from_bitmap(rt::bitmap(60, 46, 0xFFFFFFFF)), nullptr);
        talk->set_info("1위!", true, each.forced, 0);
        ASSERT_EQ("1위!", talk->txt()->text());
        logic::user::user_data::getInstance().set_input_msg("hello");
        EXPECT_EQ(each.shown, talk->txt()->text()) << each.forced;
        talk->clear();
    }
    logic::user::user_data::getInstance().set_input_msg("");
}

}  // namespace
}  // namespace ui::dress_room
