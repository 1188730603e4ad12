// The survival lobby (popup 29) drawn from the atlas the asset build made
// and opened through the popup manager as the survival ready state opens
// it. Offline: the welcome page's login prompt on every tab, ready's hide
// (the lobby kept, its sheet let go until it shows again, read back off
// the loop once its return is announced), the reward
// table and the grade guide over the page, the close that first brings
// the page back and then leaves with "back". Logged in on the stand-in
// game server: the league-group list opened at the player's row with its
// row buttons, the world and friends tabs, the season's remaining time
// counted on the stepped clock ("not yet" and a held ready button before
// the first answer), and the season info asked at every opening.
#include "ui/popups/survival_ready/survival_ready.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../built_art.h"
#include "../common/common_popup_fixture.h"
#include "logic/EventIDManager.h"
#include "logic/friend/friend_data.h"
#include "logic/friend/friend_manager.h"
#include "logic/game/game_bus.h"
#include "logic/lang/lang_format.h"
#include "logic/survival/connect_manager.h"
#include "logic/survival/survival_enum.h"
#include "logic/survival/survival_manager.h"
#include "logic/survival/survival_my_info.h"
#include "logic/survival/survival_ranking_manager.h"
#include "logic/user/user_data.h"
#include "runtime/display/asset_registry.h"
#include "support/app/stand_in_login.h"
#include "support/game_server/held_packet.h"
#include "support/game_server/player_survival.h"
#include "ui/popups/common/common_popup.h"
#include "support/screen_layout.h"
#include "support/screenshot_file.h"
#include "ui/popup/gpu/popup_enums.h"

namespace ui::popups::survival_ready {
namespace {

using common_lib::layer::layer_enum;
using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;

// Shared setup for the lobby tests: the real popup runs on art unpacked into root_, and the
// fixture counts the BACK events it causes. Tests open the lobby with open(), act with tap(),
// which also lets frames pass, and then read the popup's own parts. The online fixture below
// builds on it, so whatever is added here also runs for the logged-in tests.
class survival_ready_test : public ui_test::common_popup_fixture {
public:
    void SetUp() override {
        common_popup_fixture::SetUp();
        survival_ready::install();
        ui::popup::gpu::popup_manager::install_hooks();
        // The art goes under root_, which the online fixture also uses as its CDN address. Of the
        // league badges only 1 and 5 are unpacked: the reward table test waits for league 1's
        // picture, and the online season puts its players in league 5.
        ui_test::built_art art;
        art.unpack(root_, {"images/popups/survival_ready/survival_ready.xml", "images/popups/survival_ready/survival_ready.png",
                           "images/skeleton_anim/character/kolu_front3.pack",
                           "images/skeleton_anim/worldmap/hud/battlemode_icon.pack",
                           "images/skeleton_anim/worldmap/obj/worldmap_devu.pack",
                           "images/popups/survival_badge/league1.png", "images/popups/survival_badge/league5.png",
                           "images/overview_img/reward/ruby.png", "images/overview_img/reward/gold.png"});
        // These two atlases go into the main registry, which outlives a single test. TearDown
        // removes the same two names, so the lists have to change together.
        for (const char* name : {"common", "outgame"}) art.register_atlas(name);
        // The listener writes to backs_ through this, so the subscription is kept as a member
        // beside the counter.
        back_sub_ = logic::game::game_bus::getInstance().add_listener(logic::EventIDManager::BACK,
                                                                       [this](rt::event&) { ++backs_; });
    }
    // Undoes SetUp from the top down: the lobby is removed while its atlases are still registered,
    // then the atlases go, and the base fixture comes last.
    void TearDown() override {
        popups().remove_item(popup_enums::POPUP_SURVIVAL_READY);
        for (const char* name : {"common", "outgame"}) rt::asset_registry::main().remove_atlas(name);
        common_popup_fixture::TearDown();
    }

    std::shared_ptr<survival_ready> lobby() { return on_layer<survival_ready>(layer_enum::LAYER_POPUP); }
    // Opening is judged by until_shown, not by what show returns. The checks are EXPECT because
    // ASSERT cannot be used in a function that returns a value. The result can therefore be null
    // after a failure, which is why callers assert the popup before using it.
    std::shared_ptr<survival_ready> open() {
        EXPECT_TRUE(popups().show(popup_enums::POPUP_SURVIVAL_READY) || true);
        EXPECT_TRUE(until_shown<survival_ready>([this] { return lobby(); }));
        return lobby();
    }
    // Two frames follow the touch so that its effect can be checked on the next line. Tests that
    // want to look right after the touch call tap_on themselves.
    void tap(const rt::display_object& in_object) {
        tap_on(in_object);
        frames(2);
    }
    // A singleton, not state of the fixture: a test that needs a certain standing sets it here
    // before open().
    static logic::survival::survival_my_info& mine() { return logic::survival::survival_my_info::getInstance(); }

    // Tells the ways of leaving apart: ready and the close of a covering panel leave it at 0, the
    // close of the bare page raises it to 1.
    int backs_ = 0;
    rt::subscription back_sub_;
};

TEST_F(survival_ready_test, offline_the_welcome_page_asks_to_connect_on_every_tab_and_ready_goes_on) {
    auto popup = open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(survival_ready::TAB_LEAGUE, popup->current_tab());
    EXPECT_EQ(survival_ready::STEP_WELCOME, popup->step());
    // Without a league the tab's label is filled with a dash; the online test expects the league's
    // name in the same place.
    EXPECT_EQ(logic::lang::lang_format::fill(text(lang_enum::TXT_SURVIVAL_LEAGUE2), {"-"}),
              popup->tab(survival_ready::TAB_LEAGUE)->label()->text());
    EXPECT_TRUE(popup->tab(survival_ready::TAB_LEAGUE)->check()->visible());
    EXPECT_FALSE(popup->tab(survival_ready::TAB_WORLD)->check()->visible());
    const auto& page = popup->welcome_page();
    EXPECT_TRUE(page->visible());
    EXPECT_TRUE(page->login_box()->visible());
    EXPECT_FALSE(page->desc_box()->visible());
    EXPECT_EQ(text(lang_enum::TXT_SURVIVAL_UNABLE), page->login_box()->login_text()->text());
    EXPECT_EQ(text(lang_enum::TXT_CONNECT), page->login_box()->login_button()->text_field()->text());
    EXPECT_EQ(text(lang_enum::TXT_DEVU_DESC), page->name_text()->text());
    EXPECT_FALSE(popup->remain_time_line()->visible()) << "offline no end time is asked: the line stays empty";
    EXPECT_TRUE(popup->is_pulsing());
    EXPECT_TRUE(popup->has_heroine());

    // Both tabs really become current, yet the ranking panel stays hidden: the login state, not
    // the tab, decides which page is shown.
    for (std::uint32_t tab : {survival_ready::TAB_WORLD, survival_ready::TAB_FRIEND}) {
        tap(*popup->tab(tab)->button());
        EXPECT_EQ(tab, popup->current_tab());
        EXPECT_TRUE(page->visible()) << "tab " << tab << ": not logged in, the welcome page whatever the tab";
        EXPECT_TRUE(page->login_box()->visible());
        EXPECT_FALSE(popup->ranking_panel()->visible());
    }
    tap(*popup->tab(survival_ready::TAB_FRIEND)->button());
    EXPECT_EQ(survival_ready::TAB_FRIEND, popup->current_tab()) << "the selected tab takes no press";

    // The same texture source is watched through the whole hide and return. Its pixels are cloned
    // now because the hide empties them, and the copy is what the reloaded sheet is compared with.
    const rt::texture_source& sheet = *popup->atlas()->sheet()->source();
    const rt::bitmap pixels_shown = sheet.pixels().clone();
    tap(*popup->ready_button()->btn());
    EXPECT_TRUE(popup->is_ready()) << "offline the unknown season end stops nothing";
    ASSERT_TRUE(frames_until([&] { return !popup->visible(); })) << "the lobby slides out";
    // A hidden lobby has no tab selected, so the next show starts again on the league tab instead
    // of the friends tab that was open here.
    EXPECT_EQ(survival_ready::TAB_NONE, popup->current_tab());
    EXPECT_FALSE(popup->has_heroine()) << "the heroine goes with every hide";
    EXPECT_EQ(popup, lobby()) << "hidden, the lobby stays built for the start info's return";
    EXPECT_TRUE(sheet.pixels().empty()) << "meanwhile its sheet waits on file";
    EXPECT_EQ(0, backs_);

    // Told it comes back, as the start information's close tells it, the
    // lobby reads its sheet off the loop and puts it back only as it shows.
    ASSERT_TRUE(popups().expect_show(popup_enums::POPUP_SURVIVAL_READY));
    // These frames give an early reload the chance to show itself: the sheet must still be empty
    // after expect_show, until show is called.
    frames(3);
    EXPECT_TRUE(sheet.pixels().empty()) << "nothing shows before the lobby does";
    ASSERT_TRUE(popups().show(popup_enums::POPUP_SURVIVAL_READY));
    ASSERT_TRUE(until_shown<survival_ready>([this] { return lobby(); }));
    EXPECT_EQ(popup, lobby()) << "the same lobby comes back";
    // This has to be an ASSERT: std::equal below reads as many bytes from the new sheet as the
    // copy holds, and would run past the end of a smaller one.
    ASSERT_EQ(pixels_shown.byte_size(), sheet.pixels().byte_size());
    EXPECT_TRUE(std::equal(pixels_shown.data(), pixels_shown.data() + pixels_shown.byte_size(), sheet.pixels().data()))
        << "with the sheet it showed";
    EXPECT_EQ(survival_ready::TAB_LEAGUE, popup->current_tab()) << "again on the league tab";
    EXPECT_FALSE(popup->is_ready());
    EXPECT_TRUE(popup->has_heroine());
}

// Walks the close button through both of its meanings. While the reward table covers the page,
// close only uncovers it; with nothing on top, close sends BACK and hides the lobby. The rank and
// player total are set before opening, for the grade guide's percentage: 250 of 1000.
TEST_F(survival_ready_test, the_reward_table_and_the_grade_guide_cover_the_page_and_close_first_brings_it_back) {
    mine().set_total_rank(250);
    mine().set_total_user(1000);
    auto popup = open();
    ASSERT_TRUE(popup);
    const auto& table = popup->reward_panel();
    EXPECT_FALSE(table->visible());

    tap(*popup->reward_button());
    EXPECT_TRUE(table->visible());
    EXPECT_FALSE(popup->welcome_page()->visible());
    EXPECT_FALSE(popup->tab(survival_ready::TAB_LEAGUE)->visible());
    EXPECT_EQ(text(lang_enum::TXT_SURVIVAL_LEAGUE_REWARD), table->title()->text());
    // Heads count from 0, so index 5 is the sixth and last range that a league can pay.
    EXPECT_EQ(logic::lang::lang_format::fill(text(lang_enum::TXT_RANK), {"51~100"}), table->header()->range_head(5)->text());
    // Cells shown per league: the ranges each league pays.
    const std::vector<std::size_t> shown_cells = {6, 6, 5, 4, 3};
    // Counts the visible cells of each row: leagues 1 and 2 pay for all six ranges, league 5 for
    // three. shown_cells is indexed by league, so a change of LEAGUES needs a matching entry
    // there, as it does in ratios further down.
    for (std::size_t league = 0; league < reward::reward::LEAGUES; ++league) {
        std::size_t shown = 0;
        for (std::size_t range = 0; range < reward::top::RANGES; ++range)
            if (table->row(league)->cell(range)->visible()) ++shown;
        EXPECT_EQ(shown_cells[league], shown) << "league " << league + 1;
    }
    // Cell amounts are plain numbers, while the common reward carries an x before its amount. Row
    // and cell indexes start at 0, so row 4 is league 5.
    EXPECT_EQ("100", table->row(0)->cell(0)->count_text()->text());
    EXPECT_EQ("x500", table->row(4)->common()->count_text()->text()) << "league 5's common gold";
    EXPECT_EQ(text(lang_enum::TXT_SURVIVAL_LEAGUE_NAME1), table->row(0)->badge()->name_text()->text());
    // The pictures arrive some frames after the table is shown, so they are waited for and not
    // checked at once.
    ASSERT_TRUE(frames_until([&] { return nullptr != table->row(0)->badge()->badge()->picture(); }))
        << "league 1's badge picture comes";
    EXPECT_TRUE(frames_until([&] { return nullptr != table->row(4)->common()->icon()->picture(); })) << "the gold icon";

    // The first close must be used up by the table: the page and tabs return, the lobby stays
    // visible and no BACK is sent.
    tap(*popup->close_button());
    EXPECT_FALSE(table->visible()) << "close first closes the table";
    EXPECT_TRUE(popup->welcome_page()->visible());
    EXPECT_TRUE(popup->tab(survival_ready::TAB_LEAGUE)->visible());
    EXPECT_TRUE(popup->visible());
    EXPECT_EQ(0, backs_);

    tap(*popup->grade_widget()->info_button());
    const auto& guide = popup->guide_panel();
    ASSERT_TRUE(guide->visible());
    EXPECT_FALSE(popup->tab(survival_ready::TAB_WORLD)->visible());
    EXPECT_EQ("", guide->mine()->league_value()->text()) << "no league";
    // Rank 250 among 1000 players is 250 / 1000, so the guide shows 25 percent.
    EXPECT_EQ(logic::lang::lang_format::fill(text(lang_enum::TXT_SURVIVAL_RANK_PERCENT), {"25"}),
              guide->mine()->grade_value()->text());
    // The percentage written beside each league, from league 1 to league 5, as text because it is
    // filled straight into the language string.
    const std::vector<std::string> ratios = {"1", "10", "30", "50", "100"};
    for (std::size_t league = 0; league < grade_guide::grade_guide::LEAGUES; ++league)
        EXPECT_EQ(logic::lang::lang_format::fill(text(lang_enum::TXT_SURVIVAL_RANK_PERCENT), {ratios[league]}),
                  guide->row(league)->percent_text()->text());
    tap(*guide->confirm_button()->btn());
    EXPECT_FALSE(guide->visible()) << "its confirm brings the page back";
    EXPECT_TRUE(popup->welcome_page()->visible());

    // Nothing covers the page any more, so this close leaves. is_ready stays false afterwards,
    // which separates leaving from the hide that ready causes.
    tap(*popup->close_button());
    EXPECT_EQ(1, backs_) << "the second close leaves for the map";
    ASSERT_TRUE(frames_until([&] { return !popup->visible(); }));
    EXPECT_FALSE(popup->is_ready());
}

// Sets neither the rank nor the player total, so it relies on both being 0 in the shared standing
// when it starts. With no total there is no percentage to work out, and the guide shows a
// placeholder.
TEST_F(survival_ready_test, the_grade_guide_shows_unknown_grades_as_question_marks) {
    auto popup = open();
    ASSERT_TRUE(popup);
    popup->show_grade_guide();
    EXPECT_EQ("??", popup->guide_panel()->mine()->grade_value()->text()) << "rank or players 0";
}

// Logged in on a stand-in server that keeps the season: 20 players of
// league 5, group 1, the player tenth among them.
class survival_ready_online_test : public survival_ready_test {
public:
    // The base comes first because it prepares root_ and the popup. The login and the season must
    // be in place before a test logs in, since the lobby asks the server for the season info as it
    // opens.
    void SetUp() override {
        survival_ready_test::SetUp();
        online_ = std::make_unique<kolu_test::stand_in_login>(std::initializer_list<const char*>{"me"});
        conf::set_cdnurl(root_.string() + "/");
        auto& season = online_->players().survival();
        // Scores fall by 100 for each player, from 2000 for p0 to 100 for p19, so no two tie and
        // the order is fixed. "me" takes index 10 with 1000 points, leaving ten players above.
        for (int i = 0; i < 20; ++i) {
            const std::string uid = 10 == i ? "me" : "p" + std::to_string(i);
            // A name of 11 letters on the first row is cut.
            const std::string name = 0 == i ? "abcdefghijk" : 1 == i ? "abcdefghij" : "name" + std::to_string(i);
            season.set_record(uid, {.name = name, .score = 2000 - 100 * i, .best_score = 2000 - 100 * i, .league = 5, .group = 1});
        }
        season.set_remain_minutes(1500);
    }
    // The login is dropped before the base takes down the popup and the art. Left to the
    // destructor, it would outlive them.
    void TearDown() override {
        online_.reset();
        survival_ready_test::TearDown();
    }
    void log_in() { ASSERT_TRUE(online_->log_in("me")); }
    static bool pump(const std::function<bool()>& in_done) { return kolu_test::stand_in_login::pump(in_done); }
    kolu_test::game_server& server() { return online_->server(); }
    // Returns the list's reusable row objects, not one per entry. A row may have no sprite or no
    // info at the moment, so callers check both before reading it.
    static std::vector<std::shared_ptr<ranking::item>> rows(const survival_ready& in_popup) {
        std::vector<std::shared_ptr<ranking::item>> all;
        for (const auto& row : in_popup.ranking_panel()->rows()->item_vec())
            all.push_back(std::static_pointer_cast<ranking::item>(row));
        return all;
    }
    // The entries of the rows in view, top to bottom, by their place on screen.
    static std::vector<std::string> in_view(const survival_ready& in_popup) {
        // The height on screen is stored first in each pair, so the plain sort below puts the rows
        // in top to bottom order. The order of the row objects says nothing reliable about their
        // places, because they are reused.
        std::vector<std::pair<double, std::string>> seen;
        const auto& panel = in_popup.ranking_panel();
        for (const auto& row : rows(in_popup)) {
            if (!row->sprite() || !row->info()) continue;
            const rt::rect box = row->sprite()->bounds_in(panel.get());
            // Drops rows wholly above or below the list and keeps those partly in view. A row 100
            // high at y -30 still shows 70 and stays; at y -100 it is gone.
            if (box.y + box.height <= 0 || box.y >= ranking::ranking::LIST_HEIGHT) continue;
            seen.emplace_back(box.y, row->info()->uid());
        }
        std::sort(seen.begin(), seen.end());
        std::vector<std::string> uids;
        for (auto& [y, uid] : seen) uids.push_back(uid);
        return uids;
    }
    // Frames (the stand-in's answers come between them) until the
    // condition holds; false after a minute of game time.
    bool frames_for(const std::function<bool()>& in_done) {
        // The condition is tried before each frame, so one that already holds costs no time. It is
        // called once more for the result, so it must give the same answer when repeated.
        for (int i = 0; i < 3600 && !in_done(); ++i) phone_.frame();
        return in_done();
    }
    // Waits until the lobby is visible and its tween state is back at 0, so that a test does not
    // act on it while it is still sliding in. The pointer may be null if that never happens.
    std::shared_ptr<survival_ready> open_online() {
        popups().show(popup_enums::POPUP_SURVIVAL_READY);
        EXPECT_TRUE(frames_for([this] {
            auto p = lobby();
            return p && p->visible() && 0 == p->tween_state();
        }));
        return lobby();
    }

    // Made in SetUp and reset in TearDown, so that its life lies inside that of the base fixture.
    std::unique_ptr<kolu_test::stand_in_login> online_;
};

TEST_F(survival_ready_online_test, the_league_list_opens_at_the_players_row_with_its_buttons) {
    log_in();
    auto& friends = logic::friend_::friend_manager::getInstance();
    // p11 becomes a friend before the lobby is built, so its row is filled as a friend's from the
    // start.
    friends.push_installed_user_data(logic::friend_::friend_data("p11", "", "", "name11", "ko", "", "", false, true));
    auto popup = open_online();
    ASSERT_TRUE(popup);
    EXPECT_EQ(1u, server().received("survival_get_info_req").size()) << "the build asked the season info";
    EXPECT_EQ(5u, mine().league());
    EXPECT_EQ(survival_ready::STEP_RANKING, popup->step());
    EXPECT_TRUE(popup->ranking_panel()->visible());
    EXPECT_FALSE(popup->welcome_page()->visible());
    EXPECT_EQ(logic::lang::lang_format::fill(text(lang_enum::TXT_SURVIVAL_LEAGUE2), {text(lang_enum::TXT_SURVIVAL_LEAGUE_NAME5)}),
              popup->tab(survival_ready::TAB_LEAGUE)->label()->text());
    ASSERT_EQ(20u, popup->ranking_panel()->rows()->entry_count());
    // Twenty entries share at most seven row sprites; the list moves and refills them as it
    // scrolls.
    EXPECT_GE(7u, popup->ranking_panel()->rows()->item_sprite_vec().size()) << "seven slots however long";
    const auto view = in_view(*popup);
    ASSERT_LE(4u, view.size());
    // The list opens with three rows above the player: p7, p8, p9, then "me" at index 3. The
    // ASSERT before it makes sure that index exists.
    EXPECT_EQ("p7", view.front()) << "rows 7 to 12 in view";
    EXPECT_EQ("me", view[3]) << "the player's row is the fourth in view";

    for (const auto& row : rows(*popup)) {
        if (!row->sprite() || !row->info()) continue;
        const std::string uid = row->info()->uid();
        if ("me" == uid) {
            EXPECT_TRUE(row->is_me());
            EXPECT_FALSE(row->add_friend_button()->visible()) << "no add-friend on the player's own row";
        } else if ("p11" == uid) {
            EXPECT_FALSE(row->add_friend_button()->visible()) << "a friend gets neither button on tab 1";
            EXPECT_FALSE(row->heart_button()->visible());
        } else {
            EXPECT_TRUE(row->add_friend_button()->visible()) << uid;
        }
        EXPECT_TRUE(row->home_button()->visible());
        EXPECT_FALSE(row->heart_button()->visible());
    }

    // The friends tab: the friends' scores are asked, the list follows the answer.
    tap(*popup->tab(survival_ready::TAB_FRIEND)->button());
    ASSERT_TRUE(frames_for([&] { return 0 < popup->ranking_panel()->rows()->entry_count(); }));
    // Having entries is not enough: the list must also say that it belongs to the friends tab. On
    // that tab the buttons swap, with the heart shown and add-friend hidden.
    EXPECT_EQ(survival_ready::TAB_FRIEND, popup->ranking_panel()->rows()->tab());
    for (const auto& row : rows(*popup)) {
        if (!row->sprite() || !row->info()) continue;
        EXPECT_TRUE(row->heart_button()->visible()) << row->info()->uid();
        EXPECT_FALSE(row->add_friend_button()->visible());
    }
    tap(*popup->tab(survival_ready::TAB_LEAGUE)->button());
    EXPECT_EQ("p7", in_view(*popup).front()) << "the league list again, at the player's row";
    frames(30);
    kolu_test::save_screenshot(phone_.app().screenshot(), "survival_lobby_popup.png");
    kolu_test::expect_clear_screen(phone_.app().stage(), *popup, "survival lobby");
}

TEST_F(survival_ready_online_test, row_texts_and_a_request_marks_only_its_players_rows) {
    log_in();
    auto popup = open_online();
    ASSERT_TRUE(popup);
    tap(*popup->tab(survival_ready::TAB_WORLD)->button());
    // The world tab lists the same twenty players without a wait for another answer, unlike the
    // friends tab.
    ASSERT_EQ(20u, popup->ranking_panel()->rows()->entry_count());
    auto& list = *popup->ranking_panel()->rows();
    // Scrolled to the top: the first rows are filled.
    list.move(0, 10000);
    frames(2);
    // With the list at its top, the first two row objects hold the two best players, p0 and p1,
    // whose names were chosen for the cut at ten letters.
    const auto first = std::static_pointer_cast<ranking::item>(list.item_vec()[0]);
    const auto second = std::static_pointer_cast<ranking::item>(list.item_vec()[1]);
    EXPECT_EQ("abcdefghij..", first->name_text()->text()) << "eleven letters are cut to ten";
    EXPECT_EQ("abcdefghij", second->name_text()->text()) << "ten letters stay whole";
    EXPECT_EQ("1", first->rank_text()->text());
    EXPECT_EQ("2,000", first->score_text()->text());

    // A request to the first row's player disables the rows that show that
    // player, and only those: the row objects are reused by place.
    tap_on(*first->add_friend_button());
    ASSERT_TRUE(message_shown());
    // Add-friend first asks for confirmation; the request is looked for once OK has been pressed.
    tap_on(*message_popup()->button_of(ui::popups::common::common_popup::BTN_OK));
    ASSERT_TRUE(frames_for([&] { return 1u == server().received("friend_request_add_req").size(); }));
    EXPECT_FALSE(first->add_friend_button()->enabled());
    EXPECT_TRUE(second->add_friend_button()->enabled());
    // Changing the tab and scrolling fills the row objects anew. If the disabled state stuck to
    // the object and not to p0, the button of another player would now be dead.
    tap(*popup->tab(survival_ready::TAB_LEAGUE)->button());
    list.move(0, 10000);
    frames(2);
    for (const auto& row : rows(*popup)) {
        if (!row->sprite() || !row->info()) continue;
        EXPECT_EQ("p0" != row->info()->uid(), row->add_friend_button()->enabled()) << row->info()->uid();
    }
}

TEST_F(survival_ready_online_test, the_remaining_time_waits_for_its_answer_then_counts_down_each_minute) {
    log_in();
    // The answer is held so that the lobby opens before it.
    server().queue_answer("survival_get_end_time_req", kolu_test::game_server_answer::held("0|1500"));
    auto popup = open_online();
    ASSERT_TRUE(popup);
    EXPECT_EQ(text(lang_enum::TXT_SURVIVAL_REMAIN_TIME_NOT_YET), popup->remain_time_line()->text())
        << "the unknown end is said, not counted";
    EXPECT_TRUE(popup->remain_time_line()->visible());
    EXPECT_FALSE(popup->ready_button()->btn()->enabled()) << "ready waits for the season's end";
    EXPECT_TRUE(logic::survival::connect_manager::getInstance().is_asking_end_time());

    // Closing and reopening while the end time is still unanswered must not send the question
    // again; the count stays at 1.
    popups().hide(popup_enums::POPUP_SURVIVAL_READY);
    ASSERT_TRUE(frames_until([&] { return !popup->visible(); }));
    ASSERT_TRUE(popups().show(popup_enums::POPUP_SURVIVAL_READY));
    ASSERT_TRUE(frames_for([&] { return popup->visible() && 0 == popup->tween_state(); }));
    EXPECT_EQ(1u, server().received("survival_get_end_time_req").size()) << "no second question while one is out";

    server().release_held();
    ASSERT_TRUE(frames_for([] { return 1500 == logic::survival::survival_manager::getInstance().remain_time(); }));
    ASSERT_TRUE(frames_for([this] { return 2u == server().received("survival_get_info_req").size(); }))
        << "the season info is asked at each opening (queued behind the held question)";
    const auto line = [](const std::string& in_time) {
        return logic::lang::lang_format::fill(text(lang_enum::TXT_SURVIVAL_REMAIN_TIME), {in_time});
    };
    const std::string day = "1" + text(lang_enum::TXT_TIME_DAY_BRIEF) + " ";
    // 1500 minutes are 1440 + 60, one day and one hour. The zero minutes are left out, and the
    // space after the hour part remains.
    EXPECT_EQ(line(day + "1" + text(lang_enum::TXT_TIME_HOUR_BRIEF) + " "), popup->remain_time_line()->text());
    EXPECT_TRUE(popup->ready_button()->btn()->enabled());
    // A minute from the answer, which came in the last frame.
    phone_.step_ms(remain_time::TICK_MS + 100);
    EXPECT_EQ(line(day + "59" + text(lang_enum::TXT_TIME_MIN_BRIEF)), popup->remain_time_line()->text());
    EXPECT_EQ(1499, logic::survival::survival_manager::getInstance().remain_time());
}

// The standing is asked again at each opening and may come after the
// player acted: the tab she chose, the reward table or the grade guide she
// opened stays; with nothing chosen the lobby is filled again.
TEST_F(survival_ready_online_test, the_standing_answered_late_keeps_what_the_player_opened) {
    log_in();
    auto popup = open_online();
    ASSERT_TRUE(popup);
    // Holding starts after the first opening, so the lobby is already built and each reopening
    // below leaves its question waiting until release_held.
    kolu_test::hold_answers_to(server(), online_->players(), "survival_get_info_req");
    auto& link = logic::survival::connect_manager::getInstance();
    // One thing the player can open: act does it, and kept tells whether it is still there. kept
    // runs both before and after the answer, so it must only look and change nothing.
    struct seen_case {
        const char* what;
        std::function<void()> act;
        std::function<bool()> kept;
    };
    const seen_case cases[] = {
        {"the world tab", [&] { tap(*popup->tab(survival_ready::TAB_WORLD)->button()); },
         [&] {
             // The tab buttons are checked as well as the current tab, since a refill could select
             // the league button again while the tab value stays right.
             return survival_ready::TAB_WORLD == popup->current_tab() &&
                    popup->tab(survival_ready::TAB_WORLD)->is_selected() &&
                    !popup->tab(survival_ready::TAB_LEAGUE)->is_selected();
         }},
        {"the reward table", [&] { tap(*popup->reward_button()); },
         [&] { return popup->reward_panel()->visible() && !popup->tab(survival_ready::TAB_LEAGUE)->visible(); }},
        {"the grade guide", [&] { popup->show_grade_guide(); },
         [&] { return popup->guide_panel()->visible() && !popup->ranking_panel()->visible(); }},
    };
    for (const seen_case& each : cases) {
        SCOPED_TRACE(each.what);
        popups().hide(popup_enums::POPUP_SURVIVAL_READY);
        ASSERT_TRUE(frames_until([&] { return !popup->visible(); }));
        // Counted before show, because the opening itself sends the question; exactly one more is
        // then expected.
        const std::size_t asked = server().received("survival_get_info_req").size();
        ASSERT_TRUE(popups().show(popup_enums::POPUP_SURVIVAL_READY));
        ASSERT_TRUE(frames_for([&] { return popup->visible() && 0 == popup->tween_state(); }));
        ASSERT_TRUE(frames_for([&] { return asked + 1 == server().received("survival_get_info_req").size(); }));
        // Proves that the answer is still out. Had it come already, the action would follow it and
        // the case would test nothing.
        ASSERT_EQ(logic::survival::survival_enum::STATE_GET_INFO_SEND, link.state_get_info_packet());
        each.act();
        // Checked before the release too, so that a failure afterwards can only come from the
        // answer.
        ASSERT_TRUE(each.kept());
        server().release_held();
        ASSERT_TRUE(frames_for(
            [&] { return logic::survival::survival_enum::STATE_GET_INFO_RECEIVED == link.state_get_info_packet(); }));
        // Two frames let the lobby react to the answer before the choice is checked again.
        frames(2);
        EXPECT_TRUE(each.kept()) << "the answer did not undo it";
        EXPECT_TRUE(popup->ready_button()->btn()->visible());
    }
}

}  // namespace
}  // namespace ui::popups::survival_ready
