// The world-map ranking (popup 86) drawn from the atlas the asset build
// made and opened through the popup manager as the map's button opens it,
// offline: its tabs and sub-tabs, the friends' stage list made from the
// friend list (ordered, numbered, bounded to seven slots however long), the
// survival lists read from the survival rankings (shared ranks, scores,
// the offline friends' list), the look of a row with its buttons, answers
// for a list not shown, and rows that wait for the end of a strong fling.
#include "ui/popups/ranking_worldmap/ranking_worldmap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../built_art.h"
#include "../common/common_popup_fixture.h"
#include "logic/friend/friend_data.h"
#include "logic/friend/friend_manager.h"
#include "logic/score/ranking_info.h"
#include "logic/survival/connect_manager.h"
#include "logic/survival/survival_my_info.h"
#include "logic/survival/survival_ranking_manager.h"
#include "logic/user/user_data.h"
#include "runtime/display/asset_registry.h"
#include "support/screenshot_file.h"
#include "ui/gpu/decorator/scroll_decorator.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popups/ranking_worldmap/list/item.h"
#include "ui/popups/ranking_worldmap/ranking_worldmap_popups.h"

namespace ui::popups::ranking_worldmap {
namespace {

using common_lib::layer::layer_enum;
using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;

// Opens the popup through the popup manager with no server behind it, so the rows come from the
// friend and survival managers. Tests fill those managers with add_friend before open(), then tap
// tabs and read the rows back.
class ranking_worldmap_test : public ui_test::common_popup_fixture {
public:
    void SetUp() override {
        common_popup_fixture::SetUp();
        // install() runs before a test can call show() for this popup, and the art is unpacked and
        // registered before the popup is drawn.
        ranking_worldmap_popups::install();
        ui_test::built_art art;
        art.unpack(root_, {"images/popups/ranking_worldmap/ranking_worldmap.xml",
                           "images/popups/ranking_worldmap/ranking_worldmap.png"});
        for (const char* name : {"common", "outgame"}) art.register_atlas(name);
        // The uid "me" is what marks a row as the player's own; tests that want such a row add an
        // entry with this uid.
        logic::user::user_data::getInstance().set_uid("me");
    }
    void TearDown() override {
        // The popup goes first, while the atlases it draws from are still registered. The registry
        // is shared by the process, so the two names added in SetUp have to be taken out again for
        // the next test.
        popups().remove_item(popup_enums::POPUP_RANKING_WORLDMAP);
        for (const char* name : {"common", "outgame"}) rt::asset_registry::main().remove_atlas(name);
        common_popup_fixture::TearDown();
    }

    // Works in two steps: the installed-user record creates the friend, then set_brief_info
    // attaches the last stage, score and set to the same uid. Note that the set comes before the
    // level in that call, while this helper takes it last.
    static void add_friend(const std::string& in_uid, const std::string& in_name, std::uint32_t in_last_level,
                           double in_score, std::uint32_t in_set = 0) {
        auto& friends = logic::friend_::friend_manager::getInstance();
        friends.push_installed_user_data(
            logic::friend_::friend_data(in_uid, "", "", in_name, "ko", "", "", false, true));
        friends.set_brief_info(in_uid, 0, 0, in_set, in_last_level, 0, in_score);
    }
    // Uses EXPECT because the function returns a value, so a failed opening still returns,
    // possibly with null. Callers assert on the pointer.
    std::shared_ptr<ranking_worldmap> open() {
        EXPECT_TRUE(popups().show(popup_enums::POPUP_RANKING_WORLDMAP));
        const bool shown = until_shown<ranking_worldmap>([this] { return on_layer<ranking_worldmap>(layer_enum::LAYER_POPUP); });
        EXPECT_TRUE(shown);
        return on_layer<ranking_worldmap>(layer_enum::LAYER_POPUP);
    }
    // Two frames follow the tap so that the popup has handled it before the test reads the rows.
    void tap(const rt::display_object& in_object) {
        tap_on(in_object);
        frames(2);
    }
    // Returns a row object for every entry of the list, drawn or not. A row without a sprite has
    // no slot at the moment, so check sprite() before reading its texts.
    static std::vector<std::shared_ptr<list::item>> rows(const ranking_worldmap& in_popup) {
        std::vector<std::shared_ptr<list::item>> all;
        for (const auto& row : in_popup.rows()->item_vec()) all.push_back(std::static_pointer_cast<list::item>(row));
        return all;
    }
    // The names the rows show, in order, and their ranks.
    static std::vector<std::string> shown(const ranking_worldmap& in_popup) {
        std::vector<std::string> seen;
        for (const auto& row : rows(in_popup))
            if (row->sprite()) seen.push_back(row->rank_text()->text() + " " + row->name_text()->text());
        return seen;
    }
    // Sends the scroll decorator's own event without moving anything. in_is_start marks the
    // beginning or the end of a strong fling, and in_need_refresh asks for the rows to be filled;
    // a test moves the rows itself between the two.
    static void fling(const ranking_worldmap& in_popup, bool in_is_start, bool in_need_refresh) {
        in_popup.scroll()->dispatch_event(
            ui::gpu::decorator::scroll_decorator::EVENT_STRONG_AUTO_MOVE,
            rt::payload(rt::payload_record{{"is_start", in_is_start}, {"need_refresh", in_need_refresh}}));
    }
};

// Walks the tabs in a set order to show that the main tab and the sub-tab are two separate
// choices: changing the first leaves the second as it was, and the list shown follows from both.
TEST_F(ranking_worldmap_test, opens_on_stage_all_and_a_tab_keeps_the_chosen_sub_tab) {
    add_friend("f1", "토끼", 3, 100);
    auto popup = open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(text(lang_enum::TXT_RANKING_STAGE), popup->tabs()->button(0)->text_field()->text());
    EXPECT_EQ(text(lang_enum::TXT_RANKING_SURVIVAL), popup->tabs()->button(1)->text_field()->text());
    EXPECT_EQ(text(lang_enum::TXT_WORLD_RANKING), popup->sub_tabs()->button(0)->text_field()->text());
    EXPECT_EQ(text(lang_enum::TXT_SURVIVAL_FRIEND_RANKING), popup->sub_tabs()->button(1)->text_field()->text());
    EXPECT_EQ(0, popup->tabs()->select_index());
    EXPECT_EQ(0, popup->sub_tabs()->select_index());
    EXPECT_TRUE(popup->tabs()->is_checked(0));
    EXPECT_FALSE(popup->tabs()->is_checked(1));

    tap(*popup->sub_tabs()->button(1));
    ASSERT_EQ(1u, rows(*popup).size()) << "stage, friends";
    EXPECT_EQ(list::row_kind::stage_friend, rows(*popup)[0]->kind());
    tap(*popup->tabs()->button(1));
    EXPECT_EQ(1, popup->sub_tabs()->select_index()) << "the sub-tab stays";
    // Either an empty list or survival rows will do here; what must not remain is a stage row from
    // the tab just left.
    EXPECT_TRUE(rows(*popup).empty() || list::row_kind::survival_friend == rows(*popup)[0]->kind());
    tap(*popup->tabs()->button(0));
    ASSERT_EQ(1u, rows(*popup).size()) << "survival, friends, then stage shows the stage friends";
    EXPECT_EQ(list::row_kind::stage_friend, rows(*popup)[0]->kind());
    // Tab 0 is already selected, so this tap must change nothing.
    tap(*popup->tabs()->button(0));
    EXPECT_EQ(0, popup->tabs()->select_index()) << "a selected tab cannot be pressed again";

    tap(*popup->close_button());
    ASSERT_TRUE(frames_until([&] { return !on_layer<ranking_worldmap>(layer_enum::LAYER_POPUP); }));
    // A second opening after the popup has left the layer; the friends' sub-tab chosen above must
    // not carry over.
    auto again = open();
    ASSERT_TRUE(again);
    EXPECT_EQ(0, again->sub_tabs()->select_index()) << "every opening starts at stage, all players";
}

// Offline no answer comes to fill a list: an empty one says why, with the
// connect panel the stage strip shows, and a list with rows shows them.
TEST_F(ranking_worldmap_test, offline_an_empty_list_gives_way_to_the_connect_panel) {
    // One friend is enough to tell the lists apart: the friends' list has a row to show, while the
    // all-players list has nothing to fill it offline.
    add_friend("f1", "토끼", 3, 100);
    auto popup = open();
    ASSERT_TRUE(popup);
    const auto& panel = popup->connect_panel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(rows(*popup).empty() || !rows(*popup)[0]->sprite());
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(text(lang_enum::TXT_SURVIVAL_UNABLE), panel->desc()->text());
    ASSERT_TRUE(panel->connect_button());
    // The panel stands below the tabs, inside the popup, its button whole.
    const rt::display_object* group = popup->group().get();
    // All rectangles are taken in the group's own coordinates, so the comparisons hold wherever
    // the popup stands on the screen and however its layer is scaled. y grows downward, so
    // standing below the tabs means a y at or past their bottom.
    const rt::rect whole = group->bounds_in(group);
    const rt::rect button = panel->connect_button()->bounds_in(group);
    EXPECT_GE(button.y, popup->sub_tabs()->bounds_in(group).bottom());
    EXPECT_GE(button.x, whole.x);
    EXPECT_LE(button.right(), whole.right());
    EXPECT_LE(button.bottom(), whole.bottom());
    frames(30);
    kolu_test::save_screenshot(phone_.app().screenshot(), "ranking_worldmap_offline.png");

    tap(*popup->sub_tabs()->button(1));
    // This list needs no answer from a server, so the panel must go as soon as the sub-tab is
    // chosen.
    ASSERT_FALSE(rows(*popup).empty()) << "the friends' stage list is the device's own";
    EXPECT_FALSE(panel->visible());
    tap(*popup->tabs()->button(1));
    EXPECT_FALSE(panel->visible()) << "the friends' survival list holds the friend and the player";
}

// The friends are added out of order on purpose. Stage is compared first, so 6/800 leads, the two
// at 6/500 follow, and 4/900 comes fourth although it has the highest score. The tied pair stays
// in the order it was added and takes ranks 2 and 3, unlike the survival lists, where equal scores
// share a rank.
TEST_F(ranking_worldmap_test, the_friends_stage_list_puts_the_higher_stage_then_score_first_numbering_ties_apart) {
    add_friend("f_wait", "기다림", 0, 0);
    add_friend("f_low", "낮음", 4, 900);
    add_friend("f_tie_a", "같음가", 6, 500);
    add_friend("f_high", "높음", 6, 800);
    add_friend("f_tie_b", "같음나", 6, 500);
    auto popup = open();
    ASSERT_TRUE(popup);
    tap(*popup->sub_tabs()->button(1));
    EXPECT_EQ((std::vector<std::string>{"1 높음", "2 같음가", "3 같음나", "4 낮음", "5 기다림"}), shown(*popup));
    const auto first = rows(*popup)[0];
    EXPECT_EQ("6", first->stage_text()->text());
    const auto waiting = rows(*popup)[4];
    EXPECT_EQ("0", waiting->stage_text()->text());
    EXPECT_EQ("", waiting->world_text()->text()) << "no world holds stage 0";
}

TEST_F(ranking_worldmap_test, a_long_list_keeps_seven_slots_and_rows_met_in_a_strong_fling_fill_when_it_ends) {
    // Friend i has last stage 40 - i, so friend 0 stands at stage 40 with rank 1 and friend 39 at
    // stage 1 with rank 40. No two tie, so each rank belongs to one known friend.
    for (int i = 0; i < 40; ++i) add_friend("f" + std::to_string(i), "친구" + std::to_string(i), 40 - i, 0);
    auto popup = open();
    ASSERT_TRUE(popup);
    tap(*popup->sub_tabs()->button(1));
    ASSERT_EQ(40u, rows(*popup).size()) << "a row object for every entry";
    EXPECT_EQ(list::list::MAX_ROW_VIEWS, popup->rows()->item_sprite_vec().size());
    // Only rows holding a slot are read here, so 7 of the 40 appear.
    EXPECT_EQ(7u, shown(*popup).size());
    EXPECT_EQ("1 친구0", shown(*popup)[0]);

    // The start must be sent before the rows move; otherwise the rows that come into view would be
    // filled on the way and there would be nothing blank to see.
    fling(*popup, true, false);
    EXPECT_TRUE(popup->is_strong_auto_move());
    // One row takes HEIGHT + GAP, so this shifts the list up by twenty rows and hands the slots to
    // rows that were not in the first view.
    popup->rows()->move(0, -(static_cast<int>(list::item::HEIGHT + list::list::GAP) * 20));
    std::vector<std::shared_ptr<list::item>> attached;
    for (const auto& row : rows(*popup))
        if (row->sprite()) attached.push_back(row);
    ASSERT_FALSE(attached.empty());
    const auto later = attached.back();
    // Ranks 1 to 7 were filled when the list opened. A rank above 7 makes sure this row had no
    // text from before, so the blank name below is due to the fling.
    EXPECT_GT(later->info().rank, 7);
    // The text field may not exist yet on a row that was never filled, and a missing one counts as
    // blank.
    EXPECT_EQ("", later->name_text() ? later->name_text()->text() : "") << "never filled: blank during the fling";

    // The end of the fling with need_refresh set is what fills the waiting rows, without another
    // move.
    fling(*popup, false, true);
    EXPECT_FALSE(popup->is_strong_auto_move());
    EXPECT_EQ(std::to_string(later->info().rank), later->rank_text()->text());
    EXPECT_EQ(later->info().name, later->name_text()->text());
}

TEST_F(ranking_worldmap_test, a_row_shows_its_rank_name_and_face_and_the_player_has_their_own_background) {
    // The player enters the friends' list as an entry with the uid "me". The rows then sort as
    // stage 2, stage 1 with score 10, stage 1 with score 5, which fixes the indexes 0, 1 and 2
    // used below.
    add_friend("me", "", 2, 10);
    add_friend("f_long", "열한글자의긴이름입니다", 1, 10, 7);
    add_friend("f_set", "옷", 1, 5, 2);
    auto popup = open();
    ASSERT_TRUE(popup);
    tap(*popup->sub_tabs()->button(1));
    const auto all = rows(*popup);
    ASSERT_EQ(3u, all.size());
    EXPECT_TRUE(all[0]->is_me());
    EXPECT_EQ(text(lang_enum::TXT_NO_NICKNAME), all[0]->name_text()->text())
        << "an empty name shows the word for none";
    EXPECT_NE(all[0]->bg()->get_texture(), all[1]->bg()->get_texture()) << "list_item_me on the player's row";
    // The name has eleven characters; the row keeps the first ten and puts two dots in place of
    // the last.
    EXPECT_EQ("열한글자의긴이름입니..", all[1]->name_text()->text());
    // The row passes whether the picture is absent or merely hidden.
    EXPECT_FALSE(all[1]->face()->pic() && all[1]->face()->pic()->visible()) << "set 7 has no face: the frame alone";
    EXPECT_TRUE(all[2]->face()->pic() && all[2]->face()->pic()->visible());
}

}  // namespace
}  // namespace ui::popups::ranking_worldmap

namespace ui::popups::ranking_worldmap {
namespace {

// Adds entries of the survival world ranking to the friend helpers. Rows pushed here get their
// order from sort_world_data(), so a test calls it after the last push and before it reads the
// list.
class ranking_worldmap_survival_test : public ranking_worldmap_test {
public:
    static void add_world_row(const std::string& in_uid, const std::string& in_name, double in_score) {
        logic::survival::survival_ranking_manager::getInstance().push_world_data(
            logic::score::ranking_info(in_uid, in_name, "", 0, in_score, 0, true));
    }
    // Joins rank and score with a space, so a row that shows no score reads as its rank and a
    // trailing space, like "5 ".
    static std::vector<std::string> scores(const ranking_worldmap& in_popup) {
        std::vector<std::string> seen;
        for (const auto& row : rows(in_popup))
            if (row->sprite()) seen.push_back(row->rank_text()->text() + " " + row->score_text()->text());
        return seen;
    }
};

TEST_F(ranking_worldmap_survival_test, the_world_list_shows_shared_ranks_grouped_scores_and_whom_to_befriend) {
    add_friend("pal", "친구", 3, 0);
    add_world_row("top", "일등", 1234567);
    add_world_row("pal", "친구", 5000);
    add_world_row("me", "나", 5000);
    add_world_row("also", "동점", 5000);
    add_world_row("zero", "영점", 0);
    // The player's row carries the player's rank among all players.
    logic::survival::survival_my_info::getInstance().set_total_rank(57);
    logic::survival::survival_ranking_manager::getInstance().sort_world_data();
    auto popup = open();
    ASSERT_TRUE(popup);
    tap(*popup->tabs()->button(1));
    // One score leads, so the three rows with 5,000 share rank 2 and the next row takes rank 5,
    // with four rows ahead of it. The player is among the tied three but shows the total rank 57
    // in place of 2. Tied rows keep the order in which they were pushed.
    EXPECT_EQ((std::vector<std::string>{"1 1,234,567", "2 5,000", "57 5,000", "2 5,000", "5 "}), scores(*popup))
        << "the ranking's own ranks; a score of 0 shows none";
    const auto all = rows(*popup);
    ASSERT_EQ(5u, all.size());
    for (const auto& row : all) EXPECT_TRUE(row->home_button()->visible()) << row->info().uid;
    EXPECT_TRUE(all[0]->add_friend_button()->visible()) << "a stranger may be asked";
    EXPECT_FALSE(all[0]->heart_button()->visible());
    // Index 1 is the friend "pal" and index 2 the player; both get the heart where a stranger gets
    // the add-friend button.
    for (const std::size_t known : {std::size_t{1}, std::size_t{2}}) {
        EXPECT_TRUE(all[known]->heart_button()->visible()) << all[known]->info().uid << ": a friend or the player";
        EXPECT_FALSE(all[known]->add_friend_button()->visible());
    }
    EXPECT_TRUE(all[2]->is_me());

    // The friendship begins while the list is on screen. `all` still holds the same row objects,
    // so the checks after refresh() show that filling a row again looks the friend up anew and
    // swaps its buttons.
    add_friend("top", "일등", 9, 0);
    popup->rows()->refresh();
    EXPECT_TRUE(all[0]->heart_button()->visible()) << "once a friend, the next fill offers the heart";
    EXPECT_FALSE(all[0]->add_friend_button()->visible());
}

TEST_F(ranking_worldmap_survival_test, offline_the_friends_list_holds_every_friend_and_the_player_unranked) {
    add_friend("pal_a", "가", 3, 0);
    add_friend("pal_b", "나", 5, 0);
    logic::user::user_data::getInstance().set_name("나의이름");
    auto popup = open();
    ASSERT_TRUE(popup);
    // Sub-tab first, then tab: the survival tab then opens straight on the friends' list.
    tap(*popup->sub_tabs()->button(1));
    tap(*popup->tabs()->button(1));
    // Three rows for two friends and the player. With no season scores to go by, each shows a dash
    // for its rank and an empty score.
    EXPECT_EQ((std::vector<std::string>{"- ", "- ", "- "}), scores(*popup));
    for (const auto& row : rows(*popup)) {
        EXPECT_EQ(list::row_kind::survival_friend, row->kind());
        EXPECT_TRUE(row->heart_button()->visible());
        EXPECT_FALSE(row->add_friend_button()->visible());
    }
}

TEST_F(ranking_worldmap_survival_test, an_answer_for_a_list_not_shown_changes_nothing_until_that_list_is_chosen) {
    add_friend("pal", "친구", 4, 0);
    auto popup = open();
    ASSERT_TRUE(popup);
    tap(*popup->sub_tabs()->button(1));
    ASSERT_EQ(1u, rows(*popup).size());
    add_world_row("w1", "세계", 700);
    logic::survival::survival_ranking_manager::getInstance().sort_world_data();
    auto& link = logic::survival::connect_manager::getInstance();
    // Raising the event by hand plays the part of the server's answer. The popup hears it while
    // the stage friends are shown, and must leave those rows alone.
    link.raise(logic::survival::connect_manager::refresh_world_list_event{});
    ASSERT_EQ(1u, rows(*popup).size());
    EXPECT_EQ(list::row_kind::stage_friend, rows(*popup)[0]->kind()) << "the stage friends stay";
    tap(*popup->sub_tabs()->button(0));
    // The world list was stored and sorted before this tap, so its one row appears with no further
    // event.
    tap(*popup->tabs()->button(1));
    ASSERT_EQ(1u, rows(*popup).size()) << "the stored world list shows at once";
    EXPECT_EQ("1 700", scores(*popup)[0]);
}

}  // namespace
}  // namespace ui::popups::ranking_worldmap
