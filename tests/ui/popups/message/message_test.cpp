// The message box drawn from the atlases the asset build made and opened
// through the popup manager as the map's mail badge opens it: takes, the
// "new" badges, friend requests, and, with a second player on the stand-in
// game server, a friend's heart read back from the server, also one sent
// while the box was closed and the player stayed on the map (each opening
// reads the box again), with a tab lit from the opening, on the README's
// phone and at the design size. The pictures it leaves beside the build
// are for looking at the look.
#include "ui/popups/message/message.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../built_art.h"
#include "../common/common_popup_fixture.h"
#include "common_lib/file_loader/file_loader_one_by_one.h"
#include "conf.h"
#include "logic/Session.h"
#include "logic/enums.h"
#include "logic/friend/friend_data.h"
#include "logic/friend/friend_manager.h"
#include "logic/game/save_data.h"
#include "logic/heart/heart_manager.h"
#include "logic/heart/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/message/message_enum.h"
#include "logic/message/message_manager.h"
#include "logic/message/save_data.h"
#include "logic/reward/reward_enum.h"
#include "logic/user/save_data.h"
#include "logic/user/user_data.h"
#include "runtime/display/asset_registry.h"
#include "runtime/io/file_roots.h"
#include "runtime/text/fonts.h"
#include "support/app/stand_in_login.h"
#include "support/readable_text.h"
#include "support/screenshot_file.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/message/item.h"
#include "ui/popups/message/message_popups.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::message {
namespace {

namespace fs = std::filesystem;
using logic::lang::lang_enum;
using logic::message::data::message_data;
using logic::reward::reward_enum;
using ui::popup::gpu::popup_enums;
using request = logic::message::data::message_friend_request_data;

// Fills the message and friend managers, opens the box through the popup manager and compares the
// rows, tabs and badges it draws with what those managers hold. The maker registered in SetUp
// keeps a weak pointer to the box, which open() waits on and returns, and shown_rows() reads the
// list as it stands at that moment. Error texts are collected in errors_ instead of being shown.
// The online fixtures derived from it add a server with two players, where a test waits with
// pump() for an answer to arrive.
class message_test : public ui_test::common_popup_fixture {
public:
    using common_popup_fixture::common_popup_fixture;

    void SetUp() override {
        common_popup_fixture::SetUp();
        // The storage folder is set before the loads below, so that the four save_data singletons
        // read from this test's own folder.
        rt::file_roots::current().set_storage_dir(root_ / "storage");
        logic::game::save_data::getInstance().load();
        logic::user::save_data::getInstance().load();
        logic::heart::save_data::getInstance().load();
        logic::message::save_data::getInstance().load();
        message_popups::install();
        // Registered after install() for the same kind, because open() depends on this maker
        // having filled made_box_. The pointer is weak, so the fixture does not keep a closed box
        // alive.
        ui::popup::gpu::popup_factory::getInstance().add_kind(popup_enums::POPUP_MESSAGE, [this] {
            auto made = std::make_shared<message>();
            made_box_ = made;
            return made;
        });
        // The callback passed with the text is neither kept nor called, so a test sees the error
        // but not what would follow its confirmation.
        logic::Session::getInstance().set_error_popup([this](const std::string& in_text, std::function<void()>) {
            errors_.push_back(in_text);
        });
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs with its
        // texts lacking their font.
        ASSERT_TRUE(rt::fonts::current().register_pack_file(fs::path(KOLU_APP_DIR) / "font/nanum.pack"));
        unpack_art();
    }
    void TearDown() override {
        // The popups leave before the atlases below are removed, so none is still up when its
        // pictures go.
        popups().remove_item(popup_enums::POPUP_MESSAGE);
        popups().remove_item(popup_enums::POPUP_COMMON);
        for (const char* name : {"common", "outgame"}) rt::asset_registry::main().remove_atlas(name);
        popup_fixture::TearDown();
    }

    void unpack_art() {
        ui_test::built_art art;
        art.unpack(root_, {"images/popups/message/message.xml", "images/popups/message/message.png"});
        // The same two names are removed again in TearDown; an atlas added here has to be added
        // there too.
        for (const char* name : {"common", "outgame"}) art.register_atlas(name);
    }

    std::shared_ptr<message> open() {
        EXPECT_TRUE(popups().show(popup_enums::POPUP_MESSAGE));
        // The wait allows for a box that has not been made yet as well as for one not yet visible.
        // If neither changes, the function returns null or a hidden box, so callers check the
        // pointer.
        frames_until([&] { return made_box_.lock() && made_box_.lock()->visible(); });
        frames(40);  // popped in
        return made_box_.lock();
    }
    void tap(const rt::display_object& in_object) {
        tap_on(in_object);
        frames(2);
    }
    // The rows that show a record now, in order.
    static std::vector<std::shared_ptr<item>> shown_rows(const message& in_box) {
        // The list can also hold rows without a sprite or a record, and those are left out. The
        // result is a snapshot: after a take, a denial or a change of tab it has to be read again.
        std::vector<std::shared_ptr<item>> rows;
        for (const auto& row : in_box.rows()->item_vec()) {
            auto shown = std::static_pointer_cast<item>(row);
            if (shown->sprite() && (shown->record().message || shown->record().request)) rows.push_back(shown);
        }
        return rows;
    }
    // The scroller's report of a fast fling starting or ending.
    static void fling(const message& in_box, bool in_is_start, bool in_need_refresh) {
        // A start is sent as (true, false) and an end as (false, true); the end's need_refresh
        // asks for the held rows to be drawn.
        in_box.scroller()->dispatch_event(
            ui::gpu::decorator::scroll_decorator::EVENT_STRONG_AUTO_MOVE,
            rt::payload(rt::payload_record{{"is_start", in_is_start}, {"need_refresh", in_need_refresh}}));
    }
    static logic::message::message_manager& box() { return logic::message::message_manager::getInstance(); }
    static logic::friend_::friend_manager& friends() { return logic::friend_::friend_manager::getInstance(); }

    std::weak_ptr<message> made_box_;
    std::vector<std::string> errors_;
};

TEST_F(message_test, a_gift_is_taken_once_and_its_row_and_count_leave) {
    ASSERT_TRUE(box().push_data(message_data(0, "a_gift", reward_enum::TYPE_GOLD, 300, 0)));
    std::vector<std::uint32_t> badge;
    // Subscribed after the push, so the push itself is not recorded. The later comparison with
    // exactly {0} then means one refresh between here and the check, with an empty box at that
    // time; a second refresh would give {0, 0}.
    auto count_sub = box().on<logic::message::message_manager::refresh_event>(
        [&badge](const auto&) { badge.push_back(box().total_size()); });
    auto& user = logic::user::user_data::getInstance();
    // Read before the box opens, so a payment made by the opening alone would show as well. The
    // take has to add 300 to this amount, and a double payment would add 600.
    const double gold = user.gold();
    auto popup = open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(message::TAB_ITEM, popup->current_tab()) << "only item messages: the item tab";
    auto rows = shown_rows(*popup);
    ASSERT_EQ(1u, rows.size());
    // The sender is "a_gift", yet the row shows the TXT_RONI text: the name drawn is not the
    // sender's id here.
    EXPECT_EQ(text(lang_enum::TXT_RONI), rows[0]->name_text()->text());
    ASSERT_TRUE(rows[0]->take_button() && rows[0]->take_button()->visible());
    tap(*rows[0]->take_button());
    EXPECT_EQ(gold + 300, user.gold());
    EXPECT_TRUE(box().data().empty());
    EXPECT_EQ(std::vector<std::uint32_t>{0}, badge) << "the badge follows the take";
    EXPECT_TRUE(popup->is_empty_shown());
    EXPECT_TRUE(shown_rows(*popup).empty());
    EXPECT_EQ(gold + 300, user.gold()) << "paid once";
}

TEST_F(message_test, an_offline_take_of_what_only_the_server_gives_asks_for_the_network_and_keeps_the_row) {
    ASSERT_TRUE(box().push_data(message_data(0, "a_gift", reward_enum::TYPE_HEART_UNLIMITED, 1, 0)));
    auto popup = open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(message::TAB_HEART, popup->current_tab());
    auto rows = shown_rows(*popup);
    ASSERT_EQ(1u, rows.size());
    tap(*rows[0]->take_button());
    // Comparing the whole list also fails if the tap raised the error twice.
    EXPECT_EQ(std::vector<std::string>{text(lang_enum::TXT_NEED_NETWORK)}, errors_);
    EXPECT_EQ(1u, box().data().size());
    EXPECT_EQ(1u, shown_rows(*popup).size());
}

// The tab the player is not on shows "new" while it holds more than when
// last looked at; looking at it stores its count.
TEST_F(message_test, the_new_badges_follow_the_seen_counts) {
    auto& seen = logic::game::save_data::getInstance();
    ASSERT_TRUE(box().push_data(message_data(0, "a_heart", reward_enum::TYPE_HEART, 1, 0)));
    for (std::uint32_t index = 1; index <= 2; ++index)
        ASSERT_TRUE(box().push_data(message_data(index, "a_gift", reward_enum::TYPE_GOLD, 100, 0)));
    auto popup = open();
    EXPECT_EQ(message::TAB_HEART, popup->current_tab()) << "both kinds: the heart tab";
    // The stored count already equals the two gifts while the item tab's badge is lit, so right
    // after an opening the badge cannot be worked out from the stored count alone.
    EXPECT_EQ(2, seen.msg_item_count()) << "first set to what the tab holds";
    EXPECT_TRUE(popup->tab(message::TAB_ITEM)->is_new_visible());
    EXPECT_FALSE(popup->tab(message::TAB_HEART)->is_new_visible());

    ASSERT_TRUE(box().push_data(message_data(3, "a_gift", reward_enum::TYPE_GOLD, 100, 0)));
    // Choosing the tab that is already open makes the box compare the counts again: three gifts
    // held against the two stored lights the item tab.
    popup->select_tab(message::TAB_HEART);
    EXPECT_TRUE(popup->tab(message::TAB_ITEM)->is_new_visible()) << "3 messages, 2 seen";
    tap(*popup->tab(message::TAB_ITEM)->button());
    EXPECT_EQ(message::TAB_ITEM, popup->current_tab());
    EXPECT_FALSE(popup->tab(message::TAB_ITEM)->is_new_visible());
    // Looking at the tab stored its present count, 3, so the badge stays off until a fourth gift
    // comes.
    EXPECT_EQ(3, seen.msg_item_count());
    EXPECT_EQ(3u, shown_rows(*popup).size());
}

// An accept refused before it is sent (the friend list is full) keeps the
// request's row, to be accepted once there is room; a denied one leaves.
TEST_F(message_test, a_refused_accept_keeps_its_row_and_a_denied_request_leaves) {
    for (const char* uid : {"kolu_friend_long_id", "bb"}) {
        const request waiting(uid, std::string("nick_") + uid, 0);
        ASSERT_TRUE(friends().push_request_data(&waiting));
    }
    // Fills the friend list to its limit with the ids "f0", "f1" and so on, none of which is one
    // of the two requesters, so the accept below meets a full list.
    for (std::uint32_t each = 0; each < logic::friend_::friend_manager::MAX_FRIENDS_COUNT; ++each)
        friends().push_installed_user_data(
            logic::friend_::friend_data("f" + std::to_string(each), "", "", "f", "", "", "", false, true));
    auto popup = open();
    popup->select_tab(message::TAB_FRIEND_REQUEST);
    // The test sends the refresh itself, after choosing the tab, and reads the rows after both.
    friends().dispatch_request_data_refresh();
    EXPECT_TRUE(popup->tab(message::TAB_FRIEND_REQUEST)->is_selected());
    auto rows = shown_rows(*popup);
    ASSERT_EQ(2u, rows.size());
    // The row shows the uid, not the nickname "nick_kolu_friend_long_id", and cuts it to its first
    // ten characters followed by two dots.
    EXPECT_EQ("kolu_frien..", rows[0]->name_text()->text());
    EXPECT_FALSE(rows[0]->take_button()->visible());

    tap(*rows[0]->accept_button());
    EXPECT_EQ(std::vector<std::string>{text(lang_enum::TXT_FRIEND_REQUEST_FAIL_FRIEND_MAX)}, errors_);
    EXPECT_EQ(2u, friends().request_vec().size());
    // Read again after the refused accept, so the checks and the tap on the second row use what
    // the list shows now.
    rows = shown_rows(*popup);
    ASSERT_EQ(2u, rows.size()) << "the refused request keeps its row";
    EXPECT_EQ("kolu_friend_long_id", rows[0]->record().request->uid());

    tap(*rows[1]->deny_button());
    ASSERT_TRUE(message_shown());
    // The tap on deny only opens a question that names the player; both requests must stay until
    // its OK button is tapped.
    ASSERT_EQ(2u, friends().request_vec().size()) << "asked first";
    EXPECT_NE(std::string::npos, message_popup()->message()->text().find("bb"));
    ASSERT_TRUE(message_popup()->button_of(ui::popups::common::common_popup::BTN_OK));
    tap(*message_popup()->button_of(ui::popups::common::common_popup::BTN_OK));
    frames(40);
    ASSERT_EQ(1u, friends().request_vec().size());
    EXPECT_EQ("kolu_friend_long_id", friends().request_vec()[0].uid());
    EXPECT_EQ(1u, shown_rows(*popup).size());
}

// A fast fling through a long box, as the scroller reports it: the rows it
// brings into view stay blank while frames run and the picture loads queued
// before it are dropped; when it ends every row in view is drawn.
TEST_F(message_test, a_fast_fling_holds_the_rows_back_and_drops_queued_pictures_until_it_rests) {
    // Thirty rows leave room for the flight: twelve rows further on there are still eighteen
    // messages from there to the end.
    for (std::uint32_t index = 0; index < 30; ++index)
        ASSERT_TRUE(box().push_data(message_data(index, "a_gift", reward_enum::TYPE_GOLD, 100 + index, 0)));
    auto popup = open();
    ASSERT_TRUE(popup);
    const auto first = shown_rows(*popup);
    ASSERT_FALSE(first.empty());
    // A row counts as drawn when its name is visible and reads TXT_RONI. All thirty messages have
    // the same sender, so one text serves for every row.
    const auto is_drawn = [](const item& in_row) {
        return in_row.name_text() && in_row.name_text()->visible() && text(lang_enum::TXT_RONI) == in_row.name_text()->text();
    };
    for (const auto& row : first) EXPECT_TRUE(is_drawn(*row));

    // Loads waiting as the fling starts; the list flies twelve rows on.
    int answered = 0;
    auto& pictures = common_lib::file_loader::file_loader_one_by_one::getInstance();
    for (int i = 0; i < 3; ++i)
        pictures.add_load_img((root_ / ("waiting" + std::to_string(i) + ".png")).string(),
                              [&answered](const std::string&, const rt::bitmap&) { ++answered; });
    // The start is reported before the list moves, because rows are held back only while the box
    // knows of the fling; moved first, they could be drawn on the way.
    fling(*popup, true, false);
    ASSERT_TRUE(popup->is_strong_auto_move());
    popup->rows()->move(0, -static_cast<int>(item::HEIGHT * 12));
    frames(20);
    std::size_t blank = 0;
    for (const auto& row : shown_rows(*popup))
        if (!is_drawn(*row)) ++blank;
    // At least one blank row is asked for, not all of them, so the test does not depend on how
    // many rows fit in view.
    EXPECT_LT(0u, blank) << "rows met in the fling are not drawn";

    fling(*popup, false, true);
    EXPECT_FALSE(popup->is_strong_auto_move());
    const auto rested = shown_rows(*popup);
    ASSERT_FALSE(rested.empty());
    // Without this check the last loop could pass on the rows drawn before the fling, had the list
    // not moved at all.
    EXPECT_NE(first.front()->record().message->index(), rested.front()->record().message->index()) << "it flew on";
    for (const auto& row : rested) EXPECT_TRUE(is_drawn(*row)) << "drawn once it rests";
    // Time for a load that was still queued to be answered, so that the 0 below means dropped and
    // not merely late.
    frames(30);
    EXPECT_EQ(0, answered) << "the queued loads were dropped";
}

// The two looks the issue asks to be seen: the heart tab with hearts from
// the game and from friends, and the requests tab.
TEST_F(message_test, the_heart_and_request_tabs_as_the_player_sees_them) {
    // Two of the three heart senders below become friends here; "a_heart" stays outside the list,
    // so the picture shows both kinds of row.
    for (const char* name : {"토끼", "kolu_sprout"}) {
        logic::friend_::friend_data pal(name, "", "", name, "", "", "", false, true);
        friends().push_installed_user_data(pal);
    }
    ASSERT_TRUE(box().push_data(message_data(0, "토끼", reward_enum::TYPE_HEART, 1, 0)));
    ASSERT_TRUE(box().push_data(message_data(1, "a_heart", reward_enum::TYPE_HEART, 1, 0)));
    ASSERT_TRUE(box().push_data(message_data(2, "kolu_sprout", reward_enum::TYPE_HEART, 1, 0)));
    ASSERT_TRUE(box().push_data(message_data(3, "a_gift", reward_enum::TYPE_GOLD, 300, 0)));
    // Put on the screen before the box opens, so that it lies behind it. The 16 by 16 colour is
    // stretched to the full design size.
    auto backdrop = ui::util::gpu::util::init_img_using_texture(screen(), ui_test::solid(16, 16, 0x58B4E8FF));
    backdrop->set_width(logic::enums::WIDTH);
    backdrop->set_height(logic::enums::HEIGHT);
    auto popup = open();
    ASSERT_TRUE(popup);
    // Three of the four messages: the gold gift belongs to the item tab.
    ASSERT_EQ(3u, shown_rows(*popup).size());
    frames(10);
    kolu_test::save_screenshot(phone_.app().screenshot(), "message_box_hearts.png");

    for (const char* uid : {"sunny_day_kolu", "moonlight", "berry"}) {
        const request waiting(uid, uid, 0);
        ASSERT_TRUE(friends().push_request_data(&waiting));
    }
    popup->select_tab(message::TAB_FRIEND_REQUEST);
    friends().dispatch_request_data_refresh();
    ASSERT_EQ(3u, shown_rows(*popup).size());
    frames(10);
    kolu_test::save_screenshot(phone_.app().screenshot(), "message_box_requests.png");
}

// Two players on one stand-in game server; the box belongs to u1.
class message_online_test : public message_test {
public:
    using message_test::message_test;

    void SetUp() override {
        message_test::SetUp();
        // Made after the base SetUp, because it brings settings of its own; the address set by the
        // base has to be put back after it.
        online_ = std::make_unique<kolu_test::stand_in_login>(std::initializer_list<const char*>{"u1", "u2"});
        conf::set_cdnurl(root_.string() + "/");  // the new settings name the test's resource root again
    }
    void TearDown() override {
        // The server goes first, while what the base fixture set up is still in place.
        online_.reset();
        message_test::TearDown();
    }

    // The ASSERT is fatal for the test but returns from this helper alone, so the lines after a
    // call still run.
    void log_in(const std::string& in_uid) { ASSERT_TRUE(online_->log_in(in_uid)); }
    // Used where a server answer is awaited; frames_until() serves the waits that need only
    // frames.
    static bool pump(const std::function<bool()>& in_done) { return kolu_test::stand_in_login::pump(in_done); }
    kolu_test::player_answers& players() { return online_->players(); }
    // A heart from u2 to u1, as u2's own game sends it.
    void heart_from_u2() {
        // Handed straight to the server's player records, not through u1's game, so nothing on
        // u1's side learns of the heart until the box is read again.
        kolu_test::game_server_request send;
        send.packet = "heart_send_req";
        send.fields = {{"uid", "u2"}, {"receiver", "u1"}};
        ASSERT_EQ("0|2|u1", players().answer(send).value_or(""));
    }
    static std::vector<int> lit_tabs(const message& in_box) {
        std::vector<int> lit;
        // Looks at all the tabs instead of asking for the current one, so a box with no tab lit,
        // or with two, shows up.
        for (int tab = 0; tab < message::TAB_COUNT; ++tab)
            if (in_box.tab(tab)->is_selected()) lit.push_back(tab);
        return lit;
    }

    // The box opened empty, closed, and opened again after u2 sent a heart
    // meanwhile: the heart shows, and a tab is lit every time.
    void expect_a_heart_sent_meanwhile_shows_at_the_next_opening(const std::string& in_shot) {
        // The ASSERTs need a function returning void. The steps depend on their order: the first
        // opening must have fetched an empty box before the heart is sent, or the second could
        // pass without reading again.
        log_in("u1");
        auto popup = open();
        ASSERT_TRUE(popup);
        ASSERT_TRUE(pump([&] { return 1u == online_->server().received("get_message_req").size(); }));
        frames(10);
        EXPECT_TRUE(popup->is_empty_shown());
        EXPECT_EQ((std::vector<int>{message::TAB_HEART}), lit_tabs(*popup)) << "an empty box lights its heart tab";
        kolu_test::expect_readable_texts(phone_.app().stage(), *popup, [&] { return phone_.app().screenshot(); },
                                         "the empty box");
        tap(*popup->close_button());
        ASSERT_TRUE(frames_until([&] { return !popups().is_show(popup_enums::POPUP_MESSAGE); }));
        frames(40);
        // Lets go of the first box, so that the test's own pointer does not keep it alive into the
        // second opening.
        popup.reset();

        heart_from_u2();
        popup = open();
        ASSERT_TRUE(popup);
        // Checked before the wait for the row, and only for the number of lit tabs; which tab it
        // is gets checked once the heart is shown.
        EXPECT_EQ(1u, lit_tabs(*popup).size()) << "lit while the box is read";
        ASSERT_TRUE(pump([&] { return 1u == shown_rows(*popup).size(); })) << "the box read again at this opening";
        // One request for each opening makes two in all: a third would be a needless read, and a
        // missing second would mean that the row came from somewhere else.
        EXPECT_EQ(2u, online_->server().received("get_message_req").size());
        EXPECT_EQ((std::vector<int>{message::TAB_HEART}), lit_tabs(*popup));
        EXPECT_EQ("u2", shown_rows(*popup)[0]->record().message->sender());
        frames(10);
        kolu_test::save_screenshot(phone_.app().screenshot(), in_shot);
    }

    std::unique_ptr<kolu_test::stand_in_login> online_;
};

// The screen size is fixed in a constructor because TEST_F creates the fixture without arguments;
// the size goes through the constructors that message_test takes from its base.
class message_online_design_size_test : public message_online_test {
protected:
    message_online_design_size_test() : message_online_test(768, 1366) {}
};
// Half the other fixture's width and height, 384 by 683 against 768 by 1366, so the same steps run
// at the same proportions on a quarter of the pixels.
class message_online_small_phone_test : public message_online_test {
protected:
    message_online_small_phone_test() : message_online_test(384, 683) {}
};

TEST_F(message_online_design_size_test, a_heart_sent_while_the_box_was_closed_shows_at_its_next_opening) {
    expect_a_heart_sent_meanwhile_shows_at_the_next_opening("message_box_heart_sent_meanwhile_768.png");
}

TEST_F(message_online_small_phone_test, a_heart_sent_while_the_box_was_closed_shows_at_its_next_opening) {
    expect_a_heart_sent_meanwhile_shows_at_the_next_opening("message_box_heart_sent_meanwhile_384.png");
}

TEST_F(message_online_test, a_heart_sent_by_another_player_is_taken_and_the_server_counts_it) {
    log_in("u1");
    kolu_test::game_server_request send;
    send.packet = "heart_send_req";
    send.fields = {{"uid", "u2"}, {"receiver", "u1"}};
    ASSERT_EQ("0|2|u1", players().answer(send).value_or(""));
    // Read after the heart was sent and before it is taken, so the increase of one checked below
    // comes from the take and not from the sending.
    const auto hearts_before = players().find("u1")->progress.hearts.heart;

    auto popup = open();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(pump([&] { return 1u == shown_rows(*popup).size(); })) << "the box is fetched at the first opening";
    EXPECT_EQ(message::TAB_HEART, popup->current_tab());
    auto row = shown_rows(*popup)[0];
    ASSERT_TRUE(row->record().message);
    EXPECT_EQ("u2", row->record().message->sender());
    EXPECT_TRUE(row->take_button()->visible()) << "a sender not yet in the friend list still offers the take";

    tap(*row->take_button());
    // The emptied box is the sign that the take went through; the server's count is compared after
    // it.
    ASSERT_TRUE(pump([] { return box().data().empty(); }));
    EXPECT_EQ(hearts_before + 1, players().find("u1")->progress.hearts.heart);
    frames(2);
    EXPECT_TRUE(popup->is_empty_shown());
}

// u2's request on the server: the first accept is refused (the server
// answers no) and the row stays; accepted again, the row leaves on the
// server's yes and the two are friends there.
TEST_F(message_online_test, an_accept_the_server_refuses_keeps_the_row_until_one_it_grants) {
    log_in("u1");
    kolu_test::game_server_request ask;
    ask.packet = "friend_request_add_req";
    ask.fields = {{"uid", "u1"}, {"sender_uid", "u2"}};
    ASSERT_EQ("0|1", players().answer(ask).value_or(""));

    auto popup = open();
    ASSERT_TRUE(popup);
    popup->select_tab(message::TAB_FRIEND_REQUEST);
    ASSERT_TRUE(pump([&] { return 1u == shown_rows(*popup).size(); }));
    // Takes the place of the server's own answer for one accept. The player records do not see
    // that accept, so u2's request still stands there and the second tap can be granted.
    online_->server().queue_answer("friend_request_accept_req",
                                   kolu_test::game_server_answer::enciphered("0|0|nick_u2"));

    tap(*shown_rows(*popup)[0]->accept_button());
    // The refusal shows nowhere but in errors_, and waiting for it makes sure that the row is
    // checked after the answer, not before it.
    ASSERT_TRUE(pump([&] { return !errors_.empty(); }));
    EXPECT_EQ(text(lang_enum::TXT_FRIEND_REQUEST_FAIL_NOT_ENABLE), errors_.back());
    frames(2);
    ASSERT_EQ(1u, shown_rows(*popup).size()) << "refused: the row stays";
    EXPECT_EQ("u2", shown_rows(*popup)[0]->record().request->uid());

    errors_.clear();
    tap(*shown_rows(*popup)[0]->accept_button());
    // This time no answer is queued, so the player records answer and also enter the friendship.
    ASSERT_TRUE(pump([&] { return friends().request_vec().empty(); }));
    frames(2);
    EXPECT_TRUE(shown_rows(*popup).empty());
    EXPECT_TRUE(popup->is_empty_shown());
    const std::vector<std::string> befriended = players().find("u1")->friends;
    // A count of exactly one rules out a missing friend as well as one entered twice by the two
    // accepts.
    EXPECT_EQ(1, std::count(befriended.begin(), befriended.end(), "u2"));
}

}  // namespace
}  // namespace ui::popups::message
