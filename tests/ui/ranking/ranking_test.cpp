// The stage ranking strip (popup 10) drawn from the atlases the asset
// build made and opened through the popup manager: offline, with friends'
// scores fetched from the stand-in game server, and the row buttons. The
// picture it leaves beside the build is for looking at the look.
#include "ui/ranking/ranking.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../popups/built_art.h"
#include "../popups/common/common_popup_fixture.h"
#include "conf.h"
#include "logic/friend/friend_data.h"
#include "logic/friend/friend_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/heart/save_data.h"
#include "logic/score/score_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/user/player_request.h"
#include "logic/user/save_data.h"
#include "logic/user/user_data.h"
#include "runtime/display/asset_registry.h"
#include "runtime/text/fonts.h"
#include "support/app/stand_in_login.h"
#include "support/readable_text.h"
#include "support/screenshot_file.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/ranking/btn_add_friend.h"
#include "ui/ranking/btn_heart.h"
#include "ui/ranking/btn_home.h"
#include "ui/ranking/list/item.h"

namespace ui::ranking {
namespace {

namespace fs = std::filesystem;
using logic::friend_::friend_data;
using ui::popup::gpu::popup_enums;

// Stage indices count from 0, while scores are filed by stage number from 1. A strip opened with
// index 4 therefore shows the list that the tests read back with get_ranking_vec(5, 0).
constexpr std::int64_t STAGE_5_INDEX = 4;

class ranking_test : public ui_test::common_popup_fixture {
public:
    using common_popup_fixture::common_popup_fixture;
    void SetUp() override {
        common_popup_fixture::SetUp();
        // The storage directory has to point below root_ before the three saves load, so that they
        // are read from this test's own directory.
        rt::file_roots::current().set_storage_dir(root_ / "storage");
        logic::game::save_data::getInstance().load();
        logic::user::save_data::getInstance().load();
        logic::heart::save_data::getInstance().load();
        auto& stages = logic::stage_data::info::stage_info_manager::getInstance();
        // Indices 0 to 24 get the numbers 1 to 25, so index 4 becomes stage 5 in group 0 of the
        // score lists.
        for (std::uint32_t index = 0; index < 25; ++index) stages.get_data(index)->set_level_info(index + 1, 0);
        ranking::install();
        // These factories note the kind asked for and hand back no popup. A test can then compare
        // opened_ with the exact kinds and order it expects, without drawing a profile or a dress
        // room.
        for (unsigned kind : {popup_enums::POPUP_PROFILE, popup_enums::POPUP_DRESS_ROOM})
            ui::popup::gpu::popup_factory::getInstance().add_kind(kind, [this, kind] {
                opened_.push_back(kind);
                return std::shared_ptr<ui::popup::gpu::popup>();
            });
        ASSERT_TRUE(rt::fonts::current().register_pack_file(fs::path(KOLU_APP_DIR) / "font/nanum.pack"));
        // The strip's own atlas is unpacked as files below root_, the directory go_online() later
        // names as the resource address; the two shared atlases are registered directly.
        ui_test::built_art art;
        art.unpack(root_, {"images/ranking/ranking.xml", "images/ranking/ranking.png"});
        for (const char* name : {"common", "outgame"}) art.register_atlas(name);
    }
    // The popups go before the atlases are removed, as they draw from those pictures. The atlas
    // registry and the popup manager are reached through shared accessors, so what stays in them
    // would be met by the next test.
    void TearDown() override {
        online_.reset();
        popups().remove_item(popup_enums::POPUP_RANKING);
        popups().remove_item(popup_enums::POPUP_COMMON);
        popups().remove_item(popup_enums::POPUP_COMMON_CONFIRM);
        for (const char* name : {"common", "outgame"}) rt::asset_registry::main().remove_atlas(name);
        popup_fixture::TearDown();
    }

    // The layer is searched anew on each call, so this tells whether the strip is on the layer
    // now, whereas a pointer kept from open() holds the object even after it has left.
    std::shared_ptr<ranking> strip() { return on_layer<ranking>(common_lib::layer::layer_enum::LAYER_POPUP); }
    // Shows popup 10 and waits until it can be examined. The default centre of -1 ties the strip
    // to no popup; a popup kind given there makes the strip depend on that popup being open.
    std::shared_ptr<ranking> open(std::int64_t in_center = -1, std::int64_t in_stage = STAGE_5_INDEX) {
        rt::payload argument;
        argument.set(ranking::KEY_CENTER_POPUP_INDEX, in_center);
        argument.set(ranking::KEY_STAGE_INDEX, in_stage);
        // An EXPECT, because gtest's ASSERT macros return without a value and so cannot be used in
        // a function that returns one.
        EXPECT_TRUE(popups().show(popup_enums::POPUP_RANKING, argument));
        // The strip may reach the layer, be built and finish its tween in different frames, so the
        // three are tested in that order, the pointer first. The outcome of the wait is not
        // reported here; the returned pointer is null if no strip stands on the layer.
        frames_until([&] { return strip() && strip()->is_built() && 0 == strip()->tween_state(); });
        frames(40);  // faded in
        return strip();
    }
    void go_online(std::initializer_list<const char*> in_uids) {
        online_ = std::make_unique<kolu_test::stand_in_login>(in_uids);
        conf::set_cdnurl(root_.string() + "/");
        ASSERT_TRUE(online_->log_in("me"));
    }
    // A friend of the player on the server's record and in the friend list.
    void befriend(const std::string& in_uid, const std::string& in_name, std::int64_t in_stage_5_score) {
        // Both sides have to know the friend: the server's record supplies the score it answers
        // with, and the client's friend list decides whose uid is asked for and whose card is
        // shown.
        kolu_test::player_answers::player who;
        who.uid = in_uid;
        who.nickname = in_name;
        // A score of 0 is still stored as a result on stage 5; a negative one leaves the player
        // without any entry for the stage.
        if (0 <= in_stage_5_score) who.progress.stages[5] = {in_stage_5_score, 1};
        online_->players().add_player(who);
        friends().push_installed_user_data(friend_data(in_uid, "", "", in_name, "", "", "", false, true));
    }
    // The record is copied, changed and added again under the same uid, so the rest of the
    // player's data is kept. It has to run before the strip asks for scores if the answer is to
    // carry the new one.
    void set_my_score(std::int64_t in_score) {
        auto me = *online_->players().find("me");
        me.progress.stages[5] = {in_score, 1};
        online_->players().add_player(me);
    }
    static bool pump(const std::function<bool()>& in_done) { return kolu_test::stand_in_login::pump(in_done); }
    // The cards that show a row now, in order.
    static std::vector<std::shared_ptr<list::item>> cards(const ranking& in_strip) {
        std::vector<std::shared_ptr<list::item>> shown;
        for (const auto& row : in_strip.card_list()->item_vec()) {
            // The cast is unchecked and relies on the card list holding list::item rows only.
            auto card = std::static_pointer_cast<list::item>(row);
            // A row may exist without a sprite or without a player's data; leaving both kinds out
            // makes the size of the result the number of cards on view.
            if (card->sprite() && card->info()) shown.push_back(card);
        }
        return shown;
    }
    // Offline there is no server to ask, and the count is 0.
    std::size_t score_requests() const { return online_ ? online_->server().received("get_user_score_req").size() : 0; }
    static logic::friend_::friend_manager& friends() { return logic::friend_::friend_manager::getInstance(); }

    // Null until go_online(), and dropped first in TearDown().
    std::unique_ptr<kolu_test::stand_in_login> online_;
    // Popup kinds in the order they were asked for, repeats included, so a button that opened its
    // popup twice would fail the comparison.
    std::vector<unsigned> opened_;
};

TEST_F(ranking_test, offline_the_connect_panel_stands_in_the_strip_and_nothing_is_asked) {
    auto shown = open();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->visible());
    EXPECT_FALSE(shown->card_list()->sprite()->visible());
    EXPECT_FALSE(shown->invite()->visible());
    ASSERT_TRUE(shown->connect());
    EXPECT_TRUE(shown->connect()->visible());
    ASSERT_TRUE(shown->connect()->connect_button()) << "the strip's atlas gives the panel its button";
    // The panel stands inside the strip's list region.
    const rt::rect strip = shown->card_list()->sprite()->parent()->bounds_in(nullptr);
    // Both boxes are taken with the same null reference, which makes their coordinates comparable;
    // one unit of slack on each side absorbs rounding.
    const rt::rect panel = shown->connect()->bounds_in(nullptr);
    EXPECT_GE(panel.x, strip.x - 1);
    EXPECT_LE(panel.x + panel.width, strip.x + strip.width + 1);
    EXPECT_GE(panel.y, strip.y - 1);
    EXPECT_LE(panel.y + panel.height, strip.y + strip.height + 1);
    frames(2);
    kolu_test::save_screenshot(phone_.app().screenshot(), "ranking_strip_offline.png");
    // A null list means that no answer was ever filed for the stage. An answered but empty ranking
    // is a different state, which the tests without cards wait for.
    EXPECT_EQ(nullptr, logic::score::score_manager::getInstance().get_ranking_vec(5, 0));
}

// The strip offline on the README's phone: its upright title and the
// connect panel's line read.
class ranking_small_phone_test : public ranking_test {
public:
    // Only the screen size differs; width and height are handed through to the common fixture, and
    // the rest of the set-up is inherited.
    ranking_small_phone_test() : ranking_test(384, 683) {}
};

TEST_F(ranking_small_phone_test, offline_every_text_of_the_strip_reads) {
    auto shown = open();
    ASSERT_TRUE(shown);
    frames(2);
    kolu_test::save_screenshot(phone_.app().screenshot(), "ranking_strip_offline_384.png");
    kolu_test::expect_readable_texts(phone_.app().stage(), *shown, [this] { return phone_.app().screenshot(); },
                                     "the ranking strip");
}

// POPUP_START_INFO is named as the centre but never shown, so the strip finds it gone from the
// start.
TEST_F(ranking_test, a_centre_popup_gone_before_the_strip_shows_hides_it) {
    auto shown = open(popup_enums::POPUP_START_INFO);
    frames(40);
    // Three endings are accepted: the strip never came, it stands there invisible, or it has left
    // the layer while the local pointer still holds it.
    EXPECT_TRUE(!shown || !shown->visible() || !strip());
}

// Friends' cards in score order: a score of 0 and a player who is no
// friend are left out, the others keep their places, only the first wears
// the crown.
TEST_F(ranking_test, the_friends_scores_are_fetched_and_shown_at_their_places) {
    // Both uids are accounts on the server, but "stranger" is never put in the friend list, which
    // is the one difference between that player and f1 to f3.
    go_online({"me", "stranger"});
    // With the stranger's 800 the order is f1 900, stranger 800, me 700, f3 300, f2 0. Dropping
    // the stranger and the 0 leaves three cards, and they keep the ranks 1, 3 and 4.
    set_my_score(700);
    befriend("f1", "토끼", 900);
    befriend("f2", "다람쥐", 0);
    befriend("f3", "고양이", 300);
    // A player who stopped being a friend still stands in the server's list.
    auto stranger = *online_->players().find("stranger");
    stranger.progress.stages[5] = {800, 1};
    online_->players().add_player(stranger);
    // An empty list filed under stage 6 does not answer for stage 5, whose list is still missing,
    // so the strip has to ask.
    logic::score::score_manager::getInstance().set_data(6, 0, {});
    auto shown = open();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(pump([] { return nullptr != logic::score::score_manager::getInstance().get_ranking_vec(5, 0); }));
    frames(4);
    // The request joins the uids with "|", the player first and then the friends in the order they
    // were added. The stranger is not among them, so the answer cannot bring that score. Taking
    // the front request is valid because an answer has already been filed.
    EXPECT_EQ("me|f1|f2|f3", online_->server().received("get_user_score_req").front().field("ids").value_or(""));
    EXPECT_FALSE(shown->connect()->visible()) << "logged in, the list stands where the connect panel would";
    // The server does not know the stranger as asked: put them in as a list from before.
    logic::score::score_manager::getInstance().update_score(5, 0, "stranger", 800);
    frames(4);
    // The cards are collected after the stranger's score has gone in, because that score moves the
    // player from place 2 to place 3.
    const auto shown_cards = cards(*shown);
    ASSERT_EQ(3u, shown_cards.size());
    EXPECT_EQ("토끼", shown_cards[0]->info()->name());
    EXPECT_EQ(1u, shown_cards[0]->info()->rank());
    EXPECT_EQ(3u, shown_cards[1]->info()->rank()) << "the stranger's place stays counted";
    EXPECT_EQ("me", shown_cards[1]->info()->uid());
    EXPECT_EQ(4u, shown_cards[2]->info()->rank());
    EXPECT_TRUE(shown_cards[0]->crown()->visible());
    EXPECT_FALSE(shown_cards[1]->crown()->visible());
    EXPECT_EQ("700", shown_cards[1]->txt_score()->text());
    EXPECT_FALSE(shown->invite()->visible());
    EXPECT_TRUE(shown->card_list()->sprite()->visible());
    // The answer, the added score and the redraws that followed must not lead to a second request.
    EXPECT_EQ(1u, score_requests()) << "a fetched list is not asked for again";
    kolu_test::save_screenshot(phone_.app().screenshot(), "ranking_strip_cards.png");

    // A new best of the player redraws the strip at once.
    logic::score::score_manager::getInstance().update_score(5, 0, "me", 1000);
    frames(2);
    // 1000 passes f1's 900, so the player's card moves from the second slot to the first and the
    // crown goes with it. The cards are read again, as the earlier vector describes the old order.
    EXPECT_EQ("me", cards(*shown)[0]->info()->uid());
    EXPECT_TRUE(cards(*shown)[0]->crown()->visible());
}

TEST_F(ranking_test, friends_without_a_nickname_show_one_word_not_their_id) {
    go_online({"me"});
    // The player's 700 lies between f1 and f2, so an own card stands among the friends' cards and
    // is skipped by uid when the names are collected.
    set_my_score(700);
    // Three forms count as no nickname: empty text, the literal word "undefined", and a name equal
    // to the uid. Only f4 has a real one.
    befriend("f1", "", 900);
    befriend("f2", "undefined", 500);
    befriend("f3", "f3", 300);
    befriend("f4", "고양이", 100);
    auto shown = open();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(pump([] { return nullptr != logic::score::score_manager::getInstance().get_ranking_vec(5, 0); }));
    frames(4);
    std::vector<std::string> names;
    for (const auto& card : cards(*shown))
        if (card->info()->uid() != "me") names.push_back(card->txt_name()->text());
    const std::string none = text(logic::lang::lang_enum::TXT_NO_NICKNAME);
    // The falling scores 900, 500, 300 and 100 fix the order of the cards, so the real name is
    // expected last.
    EXPECT_EQ((std::vector<std::string>{none, none, none, "고양이"}), names);
    kolu_test::save_screenshot(phone_.app().screenshot(), "ranking_strip_no_nickname.png");
}

// Alone, the strip says that adding friends brings their scores here, and
// its button opens the friend-request popup, where friends are added;
// with a friend and no score on the stage yet, that none has one, without
// the button; it never stands empty. On the README's phone and at the
// design size.
class ranking_no_card_test : public ranking_test {
protected:
    using ranking_test::ranking_test;

    // One strip stays open through three states: nobody but the player, a friend without a score,
    // and a friend with one. Later scores are put straight into the score manager, so the changes
    // do not wait for another server answer.
    void expect_the_strip_says_why_it_has_no_card(const std::string& in_shot) {
        // Registered before the strip's button can be tapped, again as a factory that only
        // records. The base fixture does not cover this kind.
        ui::popup::gpu::popup_factory::getInstance().add_kind(popup_enums::POPUP_FRIEND_REQUEST, [this] {
            opened_.push_back(popup_enums::POPUP_FRIEND_REQUEST);
            return std::shared_ptr<ui::popup::gpu::popup>();
        });
        go_online({"me"});
        auto shown = open();
        // The message is checked only once the list has been answered; before that, an absent card
        // could just mean that the scores are still on their way.
        ASSERT_TRUE(pump([] { return nullptr != logic::score::score_manager::getInstance().get_ranking_vec(5, 0); }));
        frames(2);
        const auto reads = [&](const char* in_what) {
            kolu_test::expect_readable_texts(phone_.app().stage(), *shown, [&] { return phone_.app().screenshot(); },
                                             in_what);
        };
        ASSERT_TRUE(shown->invite()->visible());
        EXPECT_FALSE(shown->card_list()->sprite()->visible());
        EXPECT_EQ(text(logic::lang::lang_enum::TXT_INVITE_DESC), shown->invite()->text()->text());
        ASSERT_TRUE(shown->invite()->button()->visible());
        reads("alone");
        kolu_test::save_screenshot(phone_.app().screenshot(), in_shot + "_alone.png");
        tap_on(*shown->invite()->button());
        frames(2);
        // The whole vector is compared, so the tap has to open this popup once and no other.
        EXPECT_EQ((std::vector<unsigned>{popup_enums::POPUP_FRIEND_REQUEST}), opened_) << "where friends are added";

        befriend("f1", "토끼", 0);
        // Both players are in the list with 0, so there are rows but none that earns a card. The
        // friend added just before is what turns the message from the invitation into the one
        // about missing scores.
        logic::score::score_manager::getInstance().set_data(5, 0, {{"me", 0}, {"f1", 0}});
        // Tells the open strip to read the replaced list.
        logic::score::score_manager::getInstance().dispatch_refresh();
        frames(2);
        EXPECT_TRUE(cards(*shown).empty());
        ASSERT_TRUE(shown->invite()->visible()) << "not an empty strip";
        EXPECT_EQ(text(logic::lang::lang_enum::TXT_RANKING_NO_SCORE), shown->invite()->text()->text());
        EXPECT_FALSE(shown->invite()->button()->visible());
        reads("a friend, no score");
        kolu_test::save_screenshot(phone_.app().screenshot(), in_shot + "_no_score.png");

        // A score hides the message.
        logic::score::score_manager::getInstance().set_data(5, 0, {{"me", 0}, {"f1", 120}});
        logic::score::score_manager::getInstance().dispatch_refresh();
        frames(2);
        // The player's 0 still gives no card, so f1's 120 accounts for the only one.
        EXPECT_EQ(1u, cards(*shown).size());
        EXPECT_FALSE(shown->invite()->visible());
    }
};

class ranking_no_card_design_size_test : public ranking_no_card_test {
protected:
    // The constructor stays protected: gtest runs a class derived from the fixture, which can
    // reach it.
    ranking_no_card_design_size_test() : ranking_no_card_test(768, 1366) {}
};
class ranking_no_card_small_phone_test : public ranking_no_card_test {
protected:
    ranking_no_card_small_phone_test() : ranking_no_card_test(384, 683) {}
};

TEST_F(ranking_no_card_design_size_test, without_cards_the_strip_says_why) {
    expect_the_strip_says_why_it_has_no_card("ranking_strip_768");
}

TEST_F(ranking_no_card_small_phone_test, without_cards_the_strip_says_why) {
    expect_the_strip_says_why_it_has_no_card("ranking_strip_384");
}

// A heart given from a friend's card: once the server took it, the button
// shows the wait to the next one, read off the pill, without the card
// being drawn again. On the README's phone and at the design size.
class ranking_heart_test : public ranking_test {
protected:
    using ranking_test::ranking_test;

    // Follows one heart from the tap through the question and the server's receipt to the changed
    // button. It takes the file name of the picture, so that each screen size leaves its own.
    void expect_a_heart_given_shows_the_wait(const std::string& in_shot) {
        // The question opens through the game's popup hooks, as at start-up.
        ui::popup::gpu::popup_manager::install_hooks();
        go_online({"me"});
        // The player has no score on stage 5, so f1's is the only card and index 0 is certain to
        // be the friend's.
        befriend("f1", "토끼", 300);
        friends().refresh_received_heart_packet_time();
        // A value of -1 leaves no wait running, which the enabled button below confirms before it
        // is tapped.
        friends().set_heart_cooltime("f1", -1);
        auto shown = open();
        ASSERT_TRUE(pump([&] { return 1u == cards(*shown).size(); }));
        frames(2);
        // This same button object is examined again after the heart is sent. Fetching it anew from
        // the cards would hide whether the change came from redrawing the card.
        auto button = cards(*shown)[0]->heart_button();
        ASSERT_TRUE(button->enabled());
        tap_on(*button->button());
        ASSERT_TRUE(confirm_shown());
        tap_on(*confirm_popup()->action_button());
        ASSERT_TRUE(pump([&] { return 1u == online_->server().received("heart_send_req").size(); }));
        // The request reaching the server and its answer being handled are separate moments; the
        // wait text appears only with the second, so it is pumped for on its own.
        ASSERT_TRUE(pump([&] { return button->text()->visible(); })) << "the wait once the server took the heart";
        EXPECT_FALSE(button->enabled());
        EXPECT_TRUE(button->disabled_image()->visible());
        // The text is hours and minutes without padding, so a full day reads "24:0" and not
        // "24:00".
        EXPECT_EQ("24:0", button->text()->text()) << "a whole day to the next heart";
        frames(40);  // the question gone
        kolu_test::expect_readable_texts(phone_.app().stage(), *button, [&] { return phone_.app().screenshot(); },
                                         "the wait on the heart button");
        kolu_test::save_screenshot(phone_.app().screenshot(), in_shot);
    }
};

class ranking_heart_design_size_test : public ranking_heart_test {
protected:
    ranking_heart_design_size_test() : ranking_heart_test(768, 1366) {}
};
class ranking_heart_small_phone_test : public ranking_heart_test {
protected:
    ranking_heart_small_phone_test() : ranking_heart_test(384, 683) {}
};

TEST_F(ranking_heart_design_size_test, a_heart_given_shows_the_wait_to_the_next) {
    expect_a_heart_given_shows_the_wait("ranking_strip_heart_sent_768.png");
}

TEST_F(ranking_heart_small_phone_test, a_heart_given_shows_the_wait_to_the_next) {
    expect_a_heart_given_shows_the_wait("ranking_strip_heart_sent_384.png");
}

// An answer filed under another stage makes the strip ask once more, and
// no more in the same show.
TEST_F(ranking_test, an_answer_for_another_stage_is_asked_again_once) {
    go_online({"me"});
    // The answer is filed under stage 9, group 0, with one row for "me", so stage 5 stays without
    // a list. Three are queued though two should be used: a third request would find its answer
    // ready and show up in the count.
    online_->server().queue_answer("get_user_score_req", kolu_test::game_server_answer::enciphered("0|9|0|me|1"));
    online_->server().queue_answer("get_user_score_req", kolu_test::game_server_answer::enciphered("0|9|0|me|1"));
    online_->server().queue_answer("get_user_score_req", kolu_test::game_server_answer::enciphered("0|9|0|me|1"));
    open();
    ASSERT_TRUE(pump([this] { return 2u == score_requests(); }));
    // Every answer owed so far has come once a later request is answered.
    bool answered = false;
    // The callback writes to a local variable by reference, so the test has to stay in this scope
    // until the answer has come, which the next pump ensures.
    logic::user::player_request::send("sentinel_req", logic::user::player_request::fields(),
                                      [&answered](const std::vector<std::string>&) { answered = true; });
    ASSERT_TRUE(pump([&answered] { return answered; }));
    frames(2);
    EXPECT_EQ(2u, score_requests());
    // The misfiled answers were read and kept under their own stage, so the repeated request came
    // from the missing stage 5 list and not from an unreadable answer.
    EXPECT_NE(nullptr, logic::score::score_manager::getInstance().get_ranking_vec(9, 0));
}

TEST_F(ranking_test, the_heart_button_follows_the_wait_and_the_players_own_switch) {
    go_online({"me"});
    befriend("ready", "준비", 100);
    befriend("waiting", "대기", 90);
    befriend("blocked", "차단", 80);
    friends().refresh_received_heart_packet_time();
    // The value counts the seconds already waited out of a day of 86400. Here 59 remain, less than
    // one minute, and the button treats that as no wait.
    friends().set_heart_cooltime("ready", 86400 - 59);
    // 3600 seconds remain, which the button writes as "1:0".
    friends().set_heart_cooltime("waiting", 86400 - 3600);
    // No wait is set for this friend, so the disabled button below comes from the block on
    // messages.
    friends().set_msg_blocked("blocked", true);

    auto shared = std::make_shared<btn_heart>();
    btn_heart& button = *shared;
    button.refresh("ready");
    EXPECT_TRUE(button.enabled()) << "59 seconds left count as none";
    EXPECT_TRUE(button.heart()->visible() && button.arrow()->visible());
    EXPECT_FALSE(button.text()->visible());
    button.refresh("waiting");
    EXPECT_FALSE(button.enabled());
    EXPECT_EQ("1:0", button.text()->text());
    EXPECT_TRUE(button.text()->visible() && button.disabled_image()->visible());
    button.refresh("blocked");
    EXPECT_FALSE(button.enabled());
    // A uid that is not in the friend list disables the button and also takes the heart picture
    // away.
    button.refresh("nobody");
    EXPECT_FALSE(button.enabled());
    EXPECT_FALSE(button.heart()->visible());

    auto& me = logic::user::user_data::getInstance();
    // On the player's own row the button is a switch for receiving messages: it stays enabled in
    // either position and its text names the present one. Starting from off, one click sets the
    // flag and turns the text to on.
    me.set_is_enable_message(false);
    button.refresh("me");
    EXPECT_TRUE(button.enabled());
    EXPECT_EQ(text(logic::lang::lang_enum::TXT_OFF), button.text()->text());
    button.onClick();
    EXPECT_TRUE(me.is_enable_message()) << "switched on without asking";
    EXPECT_EQ(text(logic::lang::lang_enum::TXT_ON), button.text()->text());
    // The flag and the text change at once; the server hears of it later, so the request is pumped
    // for.
    ASSERT_TRUE(pump([this] { return !online_->server().received("set_option_message_req").empty(); }));
}

TEST_F(ranking_test, the_house_opens_the_dress_room_for_the_player_and_the_profile_for_others) {
    // The button tells the player's own row from others by the uid in user_data, so setting it is
    // enough and no login is needed.
    logic::user::user_data::getInstance().set_uid("me");
    btn_home button;
    button.refresh("me");
    button.onClick();
    button.refresh("f1");
    button.onClick();
    EXPECT_EQ((std::vector<unsigned>{popup_enums::POPUP_DRESS_ROOM, popup_enums::POPUP_PROFILE}), opened_);
}

TEST_F(ranking_test, a_friend_request_asked_and_sent_keeps_the_button_disabled_for_that_player) {
    go_online({"me", "other"});
    auto button = std::make_shared<btn_add_friend>();
    // The first click is made on the player's own uid, for which no question may open; the two
    // frames give a wrongly opened popup time to appear.
    button->refresh("me", "Me");
    button->onClick();
    frames(2);
    EXPECT_FALSE(message_popup()) << "nothing for the player's own row";
    button->refresh("other", "Other");
    button->onClick();
    ASSERT_TRUE(message_shown());
    expect_no_left_yes_right();
    tap_on(*message_popup()->button_of(ui::popups::common::common_popup::BTN_OK));
    frames(2);
    // The button is disabled as soon as the question is answered, before the request is known to
    // have reached the server, which leaves no gap for asking twice.
    EXPECT_FALSE(button->enabled());
    ASSERT_TRUE(pump([this] { return !online_->server().received("friend_request_add_req").empty(); }));
    // Rows are reused for other players: the asked player stays asked, the
    // next one can be asked.
    button->refresh("third", "Third");
    // Enabling works here because the refusal is bound to the uid that was asked, "other", and the
    // button now stands for "third".
    button->set_enabled(true);
    EXPECT_TRUE(button->enabled()) << "another player on the reused row";
    // Back on the asked uid, set_enabled(true) has no effect, so a redraw that enables its buttons
    // cannot offer the request again.
    button->refresh("other", "Other");
    button->set_enabled(true);
    EXPECT_FALSE(button->enabled()) << "the asked player, on whichever row";
}

}  // namespace
}  // namespace ui::ranking
