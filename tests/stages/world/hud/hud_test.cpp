/*
 * Opens the world map and checks the HUD on it: where icons stand, when they carry a lock or a
 * badge, and what a press leads to. Stage results, help records and mail live in shared managers,
 * so each test puts them in place first, then opens the screen and reads the icons it made.
 * Leaving the screen destroys those icons; a test that opens it again must fetch them again.
 * Frames have to be run for animations, loading and most popups to get on, which is why many
 * checks wait.
 */
#include <gtest/gtest.h>

#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"

#include <string>
#include <vector>

#include "logic/enums.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/message/connect_manager.h"
#include "logic/message/message_manager.h"
#include "logic/reward/reward_manager.h"
#include "logic/reward/reward_enum.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "runtime/skeleton/skeleton_clock.h"
#include "stages/world/hud/achievement_icon.h"
#include "stages/world/hud/dress_room_btn.h"
#include "stages/world/hud/event_btn.h"
#include "stages/world/hud/icon_enum.h"
#include "stages/world/hud/icon_factory.h"
#include "stages/world/hud/menu_str.h"
#include "stages/world/hud/msg_box_icon.h"
#include "stages/world/hud/ranking_btn.h"
#include "stages/world/hud/survival_mode_icon.h"
#include "stages/world/reward_rows.h"
#include "stages/world/world_fixture.h"
#include "stages/world/worldmap/map/map_abstract.h"
#include "stages/world/worldmap/stage_btn/btn_list.h"
#include "stages/world/worldmap/stage_btn/stage_btn.h"
#include "stages/world/worldmap/worldmap.h"
#include "ui/gpu/decoration.h"
#include "ui/hud_icon/alarm.h"
#include "ui/hud_icon/card_icon.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popups/message/message_popups.h"
#include "ui/popups/option/option_popups.h"
#include "ui/popups/survival_start_info/item/slot/lock_small.h"
#include "ui/popups/survival_start_info/item/slot/msg_small.h"

namespace world_test {
namespace {

using logic::help::help_enum;
using logic::help::help_manager;
using logic::help::help_type;
using logic::reward::reward_enum;
using stages::world::hud::icon_abstract;

// The stage levels at which the test's own reward rows unlock things. The card shop opens before
// its extra slot, and the padlock test looks for "20" and "30" in the texts.
constexpr std::uint32_t CARD_SHOP_LEVEL = 20;
constexpr std::uint32_t SURVIVAL_LEVEL = 30;
constexpr std::uint32_t CARD_SLOT_LEVEL = 40;

// Takes over the fixture's constructors, which lets the look test below run the same set-up at a
// given screen size.
struct hud_test : world_fixture {
    using world_fixture::world_fixture;

    void SetUp() override {
        world_fixture::SetUp();
        // Help records are kept in a shared manager, so one test's pressed icons would hide badges
        // in the next.
        help_manager::getInstance().reset();
        // The icons' figures play on the skeleton clock, which the program
        // advances once a frame.
        skeleton_frames_ = kolu_test::game_screens::gpu()->add_listener(
            rt::display_events::ENTER_FRAME, [](rt::event&) { rt::skeleton_clock::main().advance_sec(1.0 / 60); });
        // Replaces the reward rows, so the locks depend on these three levels and not on the
        // game's data.
        set_reward_rows({{CARD_SHOP_LEVEL, reward_enum::TYPE_OPEN_CARD_SHOP},
                         {SURVIVAL_LEVEL, reward_enum::TYPE_OPEN_SURVIVAL_MODE},
                         {CARD_SLOT_LEVEL, reward_enum::TYPE_ADD_CARD_SLOT}});
    }
    // Opens the screen and waits until the loading circle has let go of touches.
    void open_and_settle() {
        open();
        frames(30);
    }
    // Storing a result for the level is what counts as clearing it; the unlock rules then see it
    // as passed.
    static void clear_level(std::uint32_t in_level) {
        logic::stage_data::info::stage_info_manager::getInstance().get_data_using_level(in_level, 0)->set_info(100, 1);
    }
    // Accepts null, so a missing icon reads as having no badge.
    static bool badge(const icon_abstract* in_icon) { return in_icon && in_icon->is_alarm_shown(); }
    // An icon without an alarm gives an empty text, which cannot be mistaken for "N" or a count.
    static std::string badge_text(const icon_abstract* in_icon) {
        return in_icon && in_icon->get_alarm() ? in_icon->get_alarm()->text() : "";
    }
    // The middle of an icon's figure, in design units.
    static void tap_icon(kolu_test::game_screens& io_phone, const icon_abstract& in_icon, double in_dx, double in_dy) {
        io_phone.app().tap(in_icon.x() + in_dx, in_icon.y() + in_dy);
    }
    // The plate's position is relative to its icon, so the two are added up and the tap lands 37
    // and 40 units inside the plate. A missing plate ends only this helper, not the test calling
    // it.
    void tap_badge(const icon_abstract& in_icon) {
        const auto& plate = in_icon.get_alarm();
        ASSERT_NE(plate, nullptr);
        tap_icon(phone_, in_icon, plate->x() + 37, plate->y() + 40);
    }
    // Kept as a member so that the clock goes on being driven for the whole test, not just during
    // SetUp.
    rt::subscription skeleton_frames_;
};

TEST_F(hud_test, the_factory_makes_the_six_icons_and_nothing_for_the_dress_room) {
    stages::world::hud::icon_factory factory;
    EXPECT_EQ(factory.make(stages::world::hud::icon_enum::TYPE_DRESS_ROOM), nullptr);
    // One past the last kind; together with the loop this pins the range of kinds to 1 through 6.
    EXPECT_EQ(factory.make(7), nullptr);
    for (unsigned kind = 1; kind <= 6; ++kind) EXPECT_NE(factory.make(kind), nullptr) << kind;
}

TEST_F(hud_test, the_screen_places_the_icons_buttons_and_strip) {
    ASSERT_TRUE(load_tables());
    open();
    auto s = screen();
    const double h = logic::enums::HEIGHT;
    const double w = logic::enums::WIDTH;
    // Stops the test here if the count is wrong, because the table below reads the element at
    // index 3 directly.
    ASSERT_EQ(s->icon_vec().size(), 6u);
    struct place {
        const icon_abstract* icon;
        double x, y;
    };
    // Positions are in design units. Those in the bottom row are taken from the height and the
    // right-hand column from the width, so both follow the design size. The option icon is taken
    // by index.
    const place PLACES[] = {{s->icon_achievement(), 20, h - 106 - 40},   {s->icon_card_shop(), 180, h - 123 - 35},
                            {s->icon_msg_box(), 460, h - 108 - 40},      {s->icon_vec()[3].get(), 670, h - 117},
                            {s->icon_survival_mode(), w - 162, 220},     {s->icon_ticket_shop(), w - 162, 385}};
    for (const place& each : PLACES) {
        ASSERT_NE(each.icon, nullptr);
        EXPECT_EQ(each.icon->x(), each.x);
        EXPECT_DOUBLE_EQ(each.icon->y(), each.y);
        EXPECT_TRUE(each.icon->visible());
    }
    EXPECT_DOUBLE_EQ(s->get_menu_str()->y(), h - 40);
    EXPECT_EQ(s->get_menu_str()->labels().size(), 4u);
    EXPECT_EQ(s->btn_dress_room()->y(), 180);
    EXPECT_NE(s->btn_dress_room()->btn(), nullptr) << "the worn set's big face";
    EXPECT_EQ(s->btn_ranking()->y(), 340);
    EXPECT_TRUE(s->btn_ranking()->visible());
    EXPECT_FALSE(s->btn_event()->visible()) << "offline no notices are held";
}

// What has been cleared and which helps are recorded, followed by the state the icons must show
// for it.
struct badge_case {
    const char* name;
    std::vector<std::uint32_t> cleared;
    std::vector<std::uint32_t> helps;
    bool card_locked, card_badge, survival_locked, survival_badge, ticket_badge;
};

TEST_F(hud_test, locks_and_badges_follow_the_stage_and_help_records) {
    // A badge needs an open icon that has not been pressed. For the card shop, help 48 silences it
    // until the extra slot's level is cleared; then it asks again until 97 is recorded. Survival
    // works the same with 47, and the ticket shop, which has no lock, with 79.
    const badge_case CASES[] = {
        {"fresh", {}, {}, true, false, true, false, true},
        {"card shop open", {CARD_SHOP_LEVEL}, {}, false, true, true, false, true},
        {"card icon pressed", {CARD_SHOP_LEVEL}, {48}, false, false, true, false, true},
        {"extra slot asks again", {CARD_SHOP_LEVEL, CARD_SLOT_LEVEL}, {48}, false, true, true, false, true},
        {"pressed after the slot", {CARD_SHOP_LEVEL, CARD_SLOT_LEVEL}, {97}, false, false, true, false, true},
        {"survival open", {SURVIVAL_LEVEL}, {}, true, false, false, true, true},
        {"survival pressed, ticket pressed", {SURVIVAL_LEVEL}, {47, 79}, true, false, false, false, false},
        {"locked hides even an unpressed badge", {}, {47}, true, false, true, false, true},
    };
    ASSERT_TRUE(load_tables());
    for (const badge_case& each : CASES) {
        SCOPED_TRACE(each.name);
        auto& records = logic::stage_data::info::stage_info_manager::getInstance();
        // The managers outlive the case, so both are emptied before the row's own records go in;
        // otherwise levels cleared in an earlier row would stay cleared.
        records.reset(false);
        help_manager::getInstance().reset();
        for (std::uint32_t level : each.cleared) clear_level(level);
        for (std::uint32_t type : each.helps) help_manager::getInstance().push_data(help_type{type}, false, false);
        // Opened only after the records are set, as the icons are made at this point and take
        // their state from them.
        open();
        auto s = screen();
        auto* card = s->icon_card_shop();
        auto* survival = s->icon_survival_mode();
        EXPECT_EQ(card->lock()->visible(), each.card_locked);
        // A locked icon must not take touches on its figure either.
        EXPECT_EQ(card->deco()->touchable(), !each.card_locked);
        EXPECT_EQ(badge(card), each.card_badge);
        EXPECT_EQ(survival->lock()->visible(), each.survival_locked);
        EXPECT_EQ(badge(survival), each.survival_badge);
        EXPECT_EQ(badge(s->icon_ticket_shop()), each.ticket_badge);
        if (each.card_badge) {
            EXPECT_EQ(badge_text(card), "N");
        }
        EXPECT_FALSE(badge(s->icon_msg_box())) << "no message waits";
        EXPECT_FALSE(badge(s->icon_achievement())) << "no achievement reward waits";
        // Leaving destroys the icons, so the next row is judged on newly made ones.
        screens()->change_stage(stage_enum::ID_IDLE);
        frames(2);
    }
}

// Offline the badge counts what the box holds and follows its changes
// while the map shows.
TEST_F(hud_test, the_mail_badge_counts_the_box_and_follows_it) {
    using logic::message::message_manager;
    using logic::message::data::message_data;
    ASSERT_TRUE(load_tables());
    message_manager& box = message_manager::getInstance();
    // Put in before the screen opens, so the first count of 1 comes from reading the box and not
    // from a change.
    box.push_data(message_data(0, "a_gift", reward_enum::TYPE_GOLD, 300, 0));
    open();
    auto* mail = screen()->icon_msg_box();
    ASSERT_TRUE(badge(mail));
    EXPECT_EQ("1", badge_text(mail));
    // Two cards are added as two messages: 1 + 2 = 3. The badge is read with no frame in between,
    // so it must follow the change at once.
    logic::reward::reward_manager::getInstance().take_reward(reward_enum::TYPE_PICK_CARD_NORMAL, 2, false);
    EXPECT_EQ("3", badge_text(mail));
    // Taking the gift removes its message, leaving the two cards.
    logic::message::connect_manager::getInstance().send_take_message_req(0, "a_gift");
    EXPECT_EQ("2", badge_text(mail));
    // Announces a count of zero without emptying the box, which shows that the badge goes by the
    // announced number.
    box.dispatch_count(0);
    EXPECT_FALSE(badge(mail));
}

// The mail badge, a friend's request waiting, stands on the mail icon and
// off the map's stage buttons (the first of them stands just above the
// icon, a friend's face beside it), on the README's phone and at the
// design size.
struct hud_look_test : hud_test, ::testing::WithParamInterface<std::pair<int, int>> {
    // Hands the width and height of the current parameter to the fixture, which makes the phone
    // that size.
    hud_look_test() : hud_test(GetParam().first, GetParam().second) {}
};

TEST_P(hud_look_test, the_mail_badge_stands_on_its_icon_clear_of_the_stage_buttons) {
    ASSERT_TRUE(load_tables());
    open_and_settle();
    auto* mail = screen()->icon_msg_box();
    // Sets the number directly, so the badge appears without a message in the box.
    mail->set_count(1);
    ASSERT_TRUE(badge(mail));
    // Stage buttons are measured only after the map's backgrounds have loaded, when the map has
    // its final look for the picture as well.
    ASSERT_TRUE(frames_until([] { return 0 == map()->bg_loading_count(); }));
    frames(30);
    // All bounds are taken in the stage's coordinates; rectangles from different parents could not
    // be compared.
    const rt::display_object* root = &phone_.app().stage();
    const rt::rect plate = mail->get_alarm()->bounds_in(root);
    const rt::rect icon = mail->deco()->bounds_in(root);
    EXPECT_FALSE(plate.intersection(icon).empty()) << "on the mail icon";
    int seen = 0;
    for (const auto& button : map()->get_map_using_world_level(1)->stage_btns()->buttons()) {
        const rt::rect place = button->bounds_in(root);
        // Buttons scrolled off the screen cannot collide with the badge in view, so they are
        // passed over.
        if (place.intersection({0, 0, double(phone_.app().stage().stage_width()), double(phone_.app().stage().stage_height())}).empty()) continue;
        ++seen;
        EXPECT_TRUE(place.intersection(plate).empty()) << "over stage " << button->level() << "'s button";
    }
    // Without this the test would pass if no button had been in view and nothing had been
    // compared.
    EXPECT_LT(0, seen) << "stage buttons in view";
    // The width in the name keeps the two sizes from writing over each other's picture.
    save_shot("worldmap_mail_badge_" + std::to_string(GetParam().first) + ".png");
}

// The second size is exactly half the first in both directions, so the layout is the same at
// another scale.
INSTANTIATE_TEST_SUITE_P(phones, hud_look_test, ::testing::Values(std::pair(768, 1366), std::pair(384, 683)));

TEST_F(hud_test, a_padlock_names_its_stage_and_without_an_unlock_row_there_is_none) {
    ASSERT_TRUE(load_tables());
    open();
    auto* card = screen()->icon_card_shop();
    EXPECT_NE(card->lock()->msg()->text().find("20"), std::string::npos);
    EXPECT_NE(screen()->icon_survival_mode()->lock()->msg()->text().find("30"), std::string::npos);
    // The screen is left before the rows change, so the icons opened next are made with no unlock
    // row at all.
    screens()->change_stage(stage_enum::ID_IDLE);
    frames(2);
    set_reward_rows({});
    open();
    // The earlier pointer belonged to an icon that went with the old screen; it must be fetched
    // again before use.
    card = screen()->icon_card_shop();
    EXPECT_EQ(card->lock(), nullptr);
    EXPECT_TRUE(card->deco()->touchable());
    // No level has been cleared here: an icon without an unlock row counts as open, so only the
    // missing press decides.
    EXPECT_TRUE(badge(card)) << "straight to the badge rule";
    EXPECT_EQ(screen()->icon_survival_mode()->lock(), nullptr);
    EXPECT_TRUE(badge(screen()->icon_survival_mode()));
}

TEST_F(hud_test, a_press_plays_touch_then_open_runs_the_action_and_rests_half_a_second) {
    ASSERT_TRUE(load_tables());
    open();
    auto* ticket = screen()->icon_ticket_shop();
    // The figure loads over some frames; before that it has no animation name to compare.
    ASSERT_TRUE(frames_until([&] { return ticket->deco()->armature_set() && !ticket->deco()->ani_name().empty(); }));
    EXPECT_EQ(ticket->deco()->ani_name(), icon_abstract::ANI_NORMAL) << "a shown icon plays its first animation";
    EXPECT_TRUE(ticket->touch(rt::touch_phase::began));
    EXPECT_EQ(ticket->current_ani(), icon_abstract::ANI_TOUCH_DOWN);
    EXPECT_TRUE(ticket->touch(rt::touch_phase::ended));
    EXPECT_EQ(ticket->current_ani(), icon_abstract::ANI_OPEN);
    // A second press during the opening is refused, so the action cannot be run twice.
    EXPECT_FALSE(ticket->touch(rt::touch_phase::began)) << "no touch while it opens";
    // The action does not run on release. The help is still missing here and is recorded only some
    // frames later, which makes it the sign that the action ran.
    EXPECT_FALSE(help_manager::getInstance().is_exist(help_enum::TYPE_CLICK_TICKET_SHOP_ICON));
    ASSERT_TRUE(frames_until([] { return help_manager::getInstance().is_exist(help_enum::TYPE_CLICK_TICKET_SHOP_ICON); }));
    EXPECT_FALSE(badge(ticket)) << "the first press records the help and hides the badge";
    EXPECT_EQ(ticket->current_ani(), icon_abstract::ANI_OPEN);
    // 12 frames after the action are 0.2 seconds, inside the half second of rest. With the 30 that
    // follow it is 0.7 seconds, and the icon must take touches again.
    frames(12);
    EXPECT_FALSE(ticket->touch(rt::touch_phase::began)) << "still resting";
    frames(30);
    EXPECT_EQ(ticket->current_ani(), icon_abstract::ANI_NORMAL);
    EXPECT_TRUE(ticket->touch(rt::touch_phase::began));
}

TEST_F(hud_test, taps_lead_where_each_icon_goes) {
    ASSERT_TRUE(load_tables());
    clear_level(CARD_SHOP_LEVEL);
    // With the slot's level cleared as well, a single press must record both card shop helps, as
    // the two checks below expect.
    clear_level(CARD_SLOT_LEVEL);
    clear_level(SURVIVAL_LEVEL);
    open_and_settle();
    auto s = screen();
    // A press on a badge runs the action at once.
    tap_badge(*s->icon_card_shop());
    auto& helps = help_manager::getInstance();
    EXPECT_TRUE(helps.is_exist(help_enum::TYPE_CLICK_CARD_SHOP_ICON));
    EXPECT_TRUE(helps.is_exist(help_enum::TYPE_CLICK_CARD_SHOP_ICON_AFTER_SLOT_OPEN));
    EXPECT_FALSE(badge(s->icon_card_shop()));
    EXPECT_FALSE(ui::popup::gpu::popup_manager::getInstance().is_show(4)) << "the card shop is not in the game";
    // The option icon, pressed and released on its figure, opens the options.
    ui::popups::option::option_popups::install();
    auto* option = s->icon_vec()[3].get();
    // The figure must be playing before it is pressed, as the tap is aimed at it.
    ASSERT_TRUE(frames_until([&] { return !option->deco()->ani_name().empty(); }));
    // This icon is pressed on its figure, so the opening animation plays first and the popup has
    // to be waited for, unlike the badge press above.
    tap_icon(phone_, *option, 73, 58);
    EXPECT_EQ(option->current_ani(), icon_abstract::ANI_OPEN);
    ASSERT_TRUE(frames_until([] {
        return ui::popup::gpu::popup_manager::getInstance().is_show(ui::popup::gpu::popup_enums::POPUP_OPTION);
    }));
}

// The survival icon records its first tap and enters survival mode:
// offline at once.
TEST_F(hud_test, the_survival_icon_enters_survival_mode) {
    ASSERT_TRUE(load_tables());
    clear_level(SURVIVAL_LEVEL);
    open_and_settle();
    auto s = screen();
    int starts = 0;
    // Listening begins before the tap, because the start comes within the tap itself: the count of
    // 1 is checked without running a frame.
    rt::subscription start = logic::game::game_bus::getInstance().add_listener(
        logic::game::game_enum::EVENT_START, [&](rt::event&) { ++starts; });
    tap_badge(*s->icon_survival_mode());
    EXPECT_TRUE(help_manager::getInstance().is_exist(help_enum::TYPE_CLICK_SURVIVAL_ICON));
    EXPECT_FALSE(badge(s->icon_survival_mode()));
    EXPECT_EQ(1, starts);
}

// The mail badge opens the message box, which shows the gift it counted.
TEST_F(hud_test, the_mail_icon_opens_the_message_box) {
    using logic::message::message_manager;
    using logic::message::data::message_data;
    ASSERT_TRUE(load_tables());
    message_manager::getInstance().push_data(message_data(0, "a_gift", reward_enum::TYPE_GOLD, 300, 0));
    open_and_settle();
    ui::popups::message::message_popups::install();
    auto* mail = screen()->icon_msg_box();
    ASSERT_TRUE(frames_until([&] { return !mail->deco()->ani_name().empty(); }));
    // Measured from the figure as drawn, in stage coordinates, which is why its middle goes to
    // tap_px and not to the tap in design units used elsewhere.
    const rt::rect figure = mail->deco()->bounds_in(&phone_.app().stage());
    phone_.app().tap_px(figure.x + figure.width / 2, figure.y + figure.height / 2);
    ASSERT_TRUE(frames_until([] {
        return ui::popup::gpu::popup_manager::getInstance().is_show(ui::popup::gpu::popup_enums::POPUP_MESSAGE);
    }));
}

TEST_F(hud_test, the_hud_hides_with_the_screen_and_is_made_anew) {
    ASSERT_TRUE(load_tables());
    open();
    // A weak pointer does not keep the icon alive, so its expiry below shows that the screen and
    // everything else let go of it.
    std::weak_ptr<icon_abstract> first = screen()->icon_vec()[0];
    screens()->change_stage(stage_enum::ID_IDLE);
    frames(2);
    EXPECT_TRUE(screen()->icon_vec().empty());
    EXPECT_EQ(screen()->get_menu_str(), nullptr);
    EXPECT_TRUE(first.expired());
    open();
    EXPECT_EQ(screen()->icon_vec().size(), 6u);
}

}  // namespace
}  // namespace world_test
