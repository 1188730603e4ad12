// The survival ranking strip (popup 28) drawn from the atlases the asset
// build made and opened through the popup manager: the league and world
// tabs over the survival rankings as they stand, the player's own row, the
// rebuilds on the survival events, and the connect panel offline.
#include "ui/ranking_survival/ranking_survival.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../popups/built_art.h"
#include "../popups/common/common_popup_fixture.h"
#include "conf.h"
#include "logic/score/ranking_info.h"
#include "logic/survival/connect_manager.h"
#include "logic/survival/survival_ranking_manager.h"
#include "logic/user/user_data.h"
#include "runtime/display/asset_registry.h"
#include "runtime/text/fonts.h"
#include "support/app/stand_in_login.h"
#include "support/screenshot_file.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/ranking_survival/item.h"
#include "ui/util/gpu/util.h"

namespace ui::ranking_survival {
namespace {

namespace fs = std::filesystem;
using logic::score::ranking_info;
using ui::popup::gpu::popup_enums;

class ranking_survival_test : public ui_test::common_popup_fixture {
public:
    void SetUp() override {
        common_popup_fixture::SetUp();
        ranking_survival::install();
        use_kind(popup_enums::POPUP_LOGIN_EXIST);
        ASSERT_TRUE(rt::fonts::current().register_pack_file(fs::path(KOLU_APP_DIR) / "font/nanum.pack"));
        ui_test::built_art art;
        // These files lie below root_, where the strip looks for its own atlas; go_online() sets
        // the resource address back to that directory.
        art.unpack(root_, {"images/ranking_survival/ranking_survival.xml", "images/ranking_survival/ranking_survival.png"});
        for (const char* name : {"common", "outgame"}) art.register_atlas(name);
    }
    void TearDown() override {
        // The strip goes first, while the server object and the atlases it draws from are still
        // there.
        popups().remove_item(popup_enums::POPUP_RANKING_SURVIVAL);
        popups().remove_item(popup_enums::POPUP_LOGIN_EXIST);
        online_.reset();
        for (const char* name : {"common", "outgame"}) rt::asset_registry::main().remove_atlas(name);
        common_popup_fixture::TearDown();
    }

    void go_online() {
        // The list type is spelled out because make_unique cannot deduce a braced list passed as
        // an argument.
        online_ = std::make_unique<kolu_test::stand_in_login>(std::initializer_list<const char*>{"me"});
        // The stand-in's settings name their own resource address.
        conf::set_cdnurl(root_.string() + "/");
        ASSERT_TRUE(online_->log_in("me"));
    }
    std::shared_ptr<ranking_survival> strip() {
        return on_layer<ranking_survival>(common_lib::layer::layer_enum::LAYER_POPUP);
    }
    // Besides being built, the strip has to be visible and at rest, as it may still be on the
    // layer from an earlier show. The 40 further frames let it settle before positions are
    // measured.
    std::shared_ptr<ranking_survival> open() {
        popups().show(popup_enums::POPUP_RANKING_SURVIVAL);
        frames_until([&] { return strip() && strip()->is_built() && strip()->visible() && 0 == strip()->tween_state(); });
        frames(40);
        return strip();
    }
    // The league group: one row per uid, scores falling, so ranks 1, 2, ...
    static void league_of(const std::vector<std::string>& in_uids) {
        auto& rankings = logic::survival::survival_ranking_manager::getInstance();
        rankings.reset_data();
        // Six uids get 6000, 5000 and so on down to 1000. No two scores are equal, so sorting
        // keeps the given order and a uid's place in the vector is its rank.
        double score = 1000.0 * static_cast<double>(in_uids.size());
        for (const auto& uid : in_uids) {
            rankings.push_data(ranking_info(uid, "name_" + uid, "", 0, score, 1));
            score -= 1000;
        }
        rankings.sort_data();
    }
    // The rows on a slot now, in list order.
    static std::vector<std::shared_ptr<item>> rows(const ranking_survival& in_strip) {
        std::vector<std::shared_ptr<item>> shown;
        for (const auto& row : in_strip.row_list()->item_vec()) {
            auto one = std::static_pointer_cast<item>(row);
            // A row scrolled out of view has no slot and is left out, so an index here counts the
            // rows on view and not ranks.
            if (one->sprite() && one->info()) shown.push_back(one);
        }
        return shown;
    }

    std::unique_ptr<kolu_test::stand_in_login> online_;
};

TEST_F(ranking_survival_test, offline_both_tabs_show_the_connect_panel_whose_button_opens_the_login) {
    auto shown = open();
    ASSERT_TRUE(shown);
    EXPECT_EQ(ranking_survival::TAB_LEAGUE, shown->current_tab());
    EXPECT_TRUE(shown->league_tab()->is_selected());
    EXPECT_TRUE(shown->connect()->visible());
    EXPECT_FALSE(shown->row_list()->sprite()->visible());
    EXPECT_EQ(text(logic::lang::lang_enum::TXT_SURVIVAL_UNABLE), shown->connect()->desc()->text());
    // The strip lies on the screen's bottom edge.
    const rt::rect strip_box = shown->group()->bounds_in(&phone_.app().stage());
    EXPECT_NEAR(phone_.app().stage().stage_height(), strip_box.y + strip_box.height, 2);
    for (const auto& tab : {shown->league_tab(), shown->world_tab()}) {
        const rt::rect mark = tab->check()->bounds_in(tab.get());
        EXPECT_LE(mark.y + mark.height, tab->label()->bounds_in(tab.get()).y) << "the check mark leaves the label clear";
    }

    tap_on(*shown->world_tab()->btn());
    frames(2);
    EXPECT_EQ(ranking_survival::TAB_FRIEND, shown->current_tab());
    EXPECT_TRUE(shown->world_tab()->is_selected());
    EXPECT_FALSE(shown->league_tab()->is_selected());
    EXPECT_TRUE(shown->connect()->visible()) << "switching tabs only switches the buttons";
    // Offline no row list is built, neither on opening nor on changing tabs.
    EXPECT_EQ(0u, shown->make_count());
    tap_on(*shown->connect()->connect_button());
    EXPECT_TRUE(frames_until([&] { return popups().is_show(popup_enums::POPUP_LOGIN_EXIST); }));
}

TEST_F(ranking_survival_test, the_league_tab_lists_the_group_with_the_players_row_marked) {
    // An ASSERT that fails inside a helper only leaves the helper; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(go_online());
    auto& rankings = logic::survival::survival_ranking_manager::getInstance();
    rankings.reset_data();
    // Sorted by score the rows are a, me, b, although "me" is pushed last. Each Korean character
    // takes several bytes in UTF-8, so the limit of ten has to count characters: this name has
    // eleven and is cut, b's has ten and is not.
    rankings.push_data(ranking_info("a", "가나다라마바사아자차카", "", 0, 1234567.8, 2));
    rankings.push_data(ranking_info("b", "가나다라마바사아자차", "", 0, 0.5, 9));
    rankings.push_data(ranking_info("me", "나", "", 0, 1000, 1));
    rankings.sort_data();
    auto shown = open();
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->connect()->visible());
    const auto shown_rows = rows(*shown);
    ASSERT_EQ(3u, shown_rows.size());
    EXPECT_EQ("1", shown_rows[0]->txt_rank()->text());
    EXPECT_EQ("1,234,567", shown_rows[0]->txt_score()->text()) << "the whole part with separators";
    EXPECT_EQ("가나다라마바사아자차..", shown_rows[0]->txt_name()->text()) << "eleven characters: ten and two dots";
    EXPECT_EQ("", shown_rows[2]->txt_score()->text()) << "a score below 1 shows nothing";
    EXPECT_EQ("가나다라마바사아자차", shown_rows[2]->txt_name()->text()) << "ten characters stay whole";
    EXPECT_EQ(nullptr, shown_rows[2]->pic()) << "a set outside 0..4 has no face";
    EXPECT_TRUE(shown_rows[1]->is_mine());
    EXPECT_EQ(ui::util::gpu::util::common_texture("survival/item_bg_me"), shown_rows[1]->bg()->get_texture());
    EXPECT_EQ(ui::util::gpu::util::common_texture("survival/item_bg"), shown_rows[0]->bg()->get_texture());
    EXPECT_FALSE(shown_rows[1]->gain()->visible()) << "first ranked: nothing gained";

    // The player climbs: the rebuild on the survival event marks the gain.
    rankings.update_my_info(2000000, true);
    ASSERT_EQ(1u, rankings.my_rank_normal());
    // The strip rebuilds its rows on this event, so they have to be collected again afterwards.
    logic::survival::connect_manager::getInstance().raise(logic::survival::connect_manager::refresh_event{});
    frames(2);
    const auto after = rows(*shown);
    ASSERT_TRUE(after[0]->is_mine());
    EXPECT_TRUE(after[0]->gain()->visible());
    EXPECT_EQ("+1", after[0]->gain()->text()->text());
    EXPECT_FALSE(after[1]->gain()->visible()) << "no other row ever shows the mark";
    kolu_test::save_screenshot(phone_.app().screenshot(), "survival_ranking_strip.png");
    for (const auto* tab : {shown->league_tab().get(), shown->world_tab().get()})
        EXPECT_DOUBLE_EQ(tab_btn::LABEL_SIZE, tab->label()->fitted_size())
            << tab->label()->text() << ": each tab is as tall as its label needs, drawn at full size";
}

TEST_F(ranking_survival_test, the_list_opens_one_row_above_the_players) {
    ASSERT_NO_FATAL_FAILURE(go_online());
    struct scroll_case {
        std::vector<std::string> uids;
        double offset;
    };
    // A row is 94 high and the view 282, three rows. The offset is (rank - 2) * 94, at least 0 and
    // at most the list's height less 282. Rank 5 of five would give 282, but the list ends at 470
    // - 282 = 188.
    const std::vector<scroll_case> cases = {
        {{"me", "b", "c", "d", "e", "f"}, 0},           // first: at the top
        {{"a", "b", "c", "d", "e", "f"}, 0},            // missing: at the top
        {{"a", "b", "c", "d", "me", "f"}, 3 * 94},      // fifth of six: the fourth on top
        {{"a", "b", "c", "d", "me"}, 5 * 94 - 282},     // fifth of five: the last page
        {{"a", "b", "c", "d", "e", "f", "g", "me"}, 8 * 94 - 282},
    };
    for (const auto& one : cases) {
        league_of(one.uids);
        // The strip from the previous case is removed, so each case opens a new one and its scroll
        // position starts from the ranking just set.
        popups().remove_item(popup_enums::POPUP_RANKING_SURVIVAL);
        auto shown = open();
        ASSERT_TRUE(shown);
        EXPECT_NEAR(one.offset, shown->row_list()->scroll_offset(), 1) << one.uids.size() << " rows";
    }
}

// make_count() counts the builds of the row list, and the test follows it from 1 to 4 to tell
// which actions cause a rebuild and which do not.
TEST_F(ranking_survival_test, shows_rebuild_only_when_due_and_the_world_tab_follows_the_world_list) {
    ASSERT_NO_FATAL_FAILURE(go_online());
    league_of({"me", "b"});
    auto shown = open();
    ASSERT_TRUE(shown);
    EXPECT_EQ(1u, shown->make_count());
    popups().show(popup_enums::POPUP_RANKING_SURVIVAL);
    frames(2);
    EXPECT_EQ(1u, shown->make_count()) << "a second show while open rebuilds nothing";

    auto& link = logic::survival::connect_manager::getInstance();
    tap_on(*shown->world_tab()->btn());
    frames(2);
    // Changing the tab while logged in is itself a reason to rebuild.
    EXPECT_EQ(2u, shown->make_count());
    // Each tab has its own event: this one concerns the league list, which is not on view, so the
    // count stays at 2. The world list event after it raises the count to 3.
    link.raise(logic::survival::connect_manager::refresh_event{});
    frames(2);
    EXPECT_EQ(2u, shown->make_count()) << "the league event leaves the world tab";
    link.raise(logic::survival::connect_manager::refresh_world_list_event{});
    frames(2);
    EXPECT_EQ(3u, shown->make_count());

    popups().hide(popup_enums::POPUP_RANKING_SURVIVAL);
    frames(40);
    // Hiding clears the current tab, so the next show selects the league tab afresh and builds its
    // rows, although the world tab was the last one open.
    EXPECT_EQ(ranking_survival::TAB_NONE, shown->current_tab());
    link.raise(logic::survival::connect_manager::refresh_event{});
    EXPECT_EQ(3u, shown->make_count()) << "hidden, it listens to nothing";
    popups().show(popup_enums::POPUP_RANKING_SURVIVAL);
    frames(40);
    EXPECT_EQ(ranking_survival::TAB_LEAGUE, shown->current_tab()) << "the league tab again";
    // Showing again after a hide rebuilds once, unlike the second show above, which found the
    // strip still open.
    EXPECT_EQ(4u, shown->make_count());
}

}  // namespace
}  // namespace ui::ranking_survival
