// The survival lobby's standing widgets on the headless phone: the season's
// remaining time counted down on the stepped clock, the stat rows and the
// grade from the league records, drawn with the lobby's built atlas.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../widget_fixture.h"
#include "common_lib/owner/owners.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/survival/league/league_info_manager.h"
#include "logic/survival/survival_manager.h"
#include "logic/survival/survival_my_info.h"
#include "logic/survival/survival_ranking_manager.h"
#include "logic/user/user_data.h"
#include "runtime/codec/picture_encoder.h"
#include "runtime/render/bitmap.h"
#include "ui/popups/survival_ready/grade.h"
#include "ui/popups/survival_ready/lobby_face.h"
#include "ui/popups/survival_ready/remain_time.h"
#include "ui/popups/survival_ready/stat.h"

namespace {

using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::popups::survival_ready::grade;
using ui::popups::survival_ready::remain_time;
using ui::popups::survival_ready::stat;

// Stands in for the lobby behind the widgets and records what they ask of it. Each written line is
// appended, so the last entry is the text on show and the size tells how often a widget has
// written.
class lobby_stand_in : public ui::popups::survival_ready::lobby_face {
public:
    void set_remain_time_text(const std::string& in_text) override { lines.push_back(in_text); }
    bool is_lobby_visible() const override { return visible; }
    void show_grade_guide() override { ++guides; }
    bool refresh_step() override { return true; }

    std::vector<std::string> lines;
    // Switched by the countdown test to see that a hidden lobby starts no count.
    bool visible = true;
    int guides = 0;
};

// Gives the widgets a headless screen, the lobby's built atlas and the recording lobby. The
// expected texts are put together from the same language entries the widgets use, so the tests do
// not depend on one language.
class standing_widgets_test : public ui_test::widget_fixture {
protected:
    void SetUp() override {
        widget_fixture::SetUp();
        atlas_ = art_.parse_atlas("images/popups/survival_ready/survival_ready");
        // A fatal failure in SetUp keeps the test body from running, and make_grade() could not
        // work without the atlas.
        ASSERT_TRUE(atlas_);
    }
    void TearDown() override {
        // Ends the player's objects, so the league, ranks and scores set by one test are not
        // carried into the next.
        common_lib::owner::end_account();
        widget_fixture::TearDown();
    }
    static std::string line_of(const std::string& in_time) {
        return logic::lang::lang_format::fill(text_of(lang_enum::TXT_SURVIVAL_REMAIN_TIME), {in_time});
    }
    // Days and hours carry a trailing space and minutes do not. A time of exactly 60 minutes is
    // therefore expected as an hour with the space still behind it.
    static std::string days(int n) { return std::to_string(n) + text_of(lang_enum::TXT_TIME_DAY_BRIEF) + " "; }
    static std::string hours(int n) { return std::to_string(n) + text_of(lang_enum::TXT_TIME_HOUR_BRIEF) + " "; }
    static std::string minutes(int n) { return std::to_string(n) + text_of(lang_enum::TXT_TIME_MIN_BRIEF); }
    static logic::survival::survival_my_info& mine() { return logic::survival::survival_my_info::getInstance(); }
    std::shared_ptr<grade> make_grade() {
        auto widget = std::make_shared<grade>(&lobby_, atlas_->get_texture("grade_bg"), atlas_->get_texture("btn_info"));
        screen()->add_child(widget);
        return widget;
    }
    // A badge picture of the league under the resource root.
    void write_badge(std::uint32_t in_league) {
        const std::filesystem::path file = root_ / "images/popups/survival_badge" / ("league" + std::to_string(in_league) + ".png");
        // An output stream does not create missing folders, so the path has to exist before the
        // file is written.
        std::filesystem::create_directories(file.parent_path());
        const auto png = rt::picture_encoder::png(rt::bitmap(170, 170, 0xFF3080E0));
        // In a helper this assertion leaves only the helper; the calling test would run on with
        // the failure recorded.
        ASSERT_TRUE(png);
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png->data()),
                                                     static_cast<std::streamsize>(png->size()));
    }

    std::shared_ptr<rt::texture_atlas> atlas_;
    lobby_stand_in lobby_;
};

TEST_F(standing_widgets_test, the_remaining_time_names_each_unit_above_zero) {
    // 1500 minutes are 1440 for one day and 60 for one hour. The zero minutes left over are not
    // written.
    EXPECT_EQ(days(1) + hours(1), remain_time::time_text(1500));
    EXPECT_EQ(hours(1), remain_time::time_text(60));
    EXPECT_EQ(minutes(59), remain_time::time_text(59));
    EXPECT_EQ(days(2) + hours(3) + minutes(4), remain_time::time_text(2 * 1440 + 3 * 60 + 4));
}

TEST_F(standing_widgets_test, the_remaining_time_counts_down_each_minute_while_the_lobby_shows) {
    auto& season = logic::survival::survival_manager::getInstance();
    remain_time counter(&lobby_);
    // Setting the time writes a line at once, before any tick, so the count of lines starts at
    // one.
    ASSERT_TRUE(counter.set_time(61));
    EXPECT_EQ(line_of(hours(1) + minutes(1)), lobby_.lines.back());
    EXPECT_TRUE(counter.running());
    // One millisecond short of a tick nothing may be written; the next millisecond completes it
    // and takes 61 down to 60.
    step(remain_time::TICK_MS - 1);
    EXPECT_EQ(1u, lobby_.lines.size());
    step(1);
    // The count is kept in the survival manager and not just in the widget, so the rest of the
    // game sees the same remaining time.
    EXPECT_EQ(60, season.remain_time());
    EXPECT_EQ(line_of(hours(1)), lobby_.lines.back());

    // Stopped with the lobby's hide: the line and the count stay.
    counter.stop();
    // Three whole ticks pass after the stop, and neither the count nor the two lines written so
    // far may change.
    step(3 * remain_time::TICK_MS);
    EXPECT_EQ(60, season.remain_time());
    EXPECT_EQ(2u, lobby_.lines.size());

    // Running out before the season's end is known: it holds at one minute.
    ASSERT_TRUE(counter.set_time(1));
    // Two ticks from 1 would lead below zero. The count stays at 1 and keeps running, as only an
    // explicit time of 0 ends the season.
    step(2 * remain_time::TICK_MS);
    EXPECT_EQ(1, season.remain_time());
    EXPECT_EQ(line_of(minutes(1)), lobby_.lines.back());
    EXPECT_TRUE(counter.running());

    // The season is over.
    EXPECT_FALSE(counter.set_time(0));
    EXPECT_FALSE(counter.running());

    lobby_.visible = false;
    // The time is accepted, hence true, yet no countdown starts. The return value therefore does
    // not tell whether the counter is running.
    ASSERT_TRUE(counter.set_time(30));
    EXPECT_FALSE(counter.running()) << "a hidden lobby counts nothing";
    counter.clear();
    // The lobby is made visible again so that the cleared link is the only thing left that can
    // keep the counter from running.
    lobby_.visible = true;
    EXPECT_TRUE(counter.set_time(30));
    EXPECT_FALSE(counter.running()) << "cleared: no lobby to write to";
}

TEST_F(standing_widgets_test, the_stat_rows_show_ranks_or_a_dash_and_the_best_score_in_thousands) {
    auto rows = std::make_shared<stat>();
    screen()->add_child(rows);
    mine().set_best_score(1234567);
    // Before any ranking is known, both rank rows show a dash, while the best score is shown
    // regardless.
    rows->refresh();
    const std::string dash = logic::lang::lang_format::fill(text_of(lang_enum::TXT_RANK), {"-"});
    EXPECT_EQ(text_of(lang_enum::TXT_SURVIVAL_LEAGUE_RANKING), rows->title(0).text());
    EXPECT_EQ(dash, rows->value(0).text());
    EXPECT_EQ(dash, rows->value(1).text());
    EXPECT_EQ("1,234,567", rows->value(2).text());

    // The league rank is found by looking up this uid in the ranking list, so it has to match the
    // second entry pushed below.
    logic::user::user_data::getInstance().set_uid("me");
    auto& rankings = logic::survival::survival_ranking_manager::getInstance();
    rankings.push_data({"other", "other", "", 0, 900, 0, false});
    rankings.push_data({"me", "me", "", 0, 500, 0, false});
    // The rank is the place in the sorted list: 900 goes before 500, which makes "me" second.
    rankings.sort_data();
    // The overall rank does not come from that list but is stored with the player's own record,
    // hence 42 beside a league rank of 2.
    mine().set_total_rank(42);
    rows->refresh();
    EXPECT_EQ(logic::lang::lang_format::fill(text_of(lang_enum::TXT_RANK), {"2"}), rows->value(0).text());
    EXPECT_EQ(logic::lang::lang_format::fill(text_of(lang_enum::TXT_RANK), {"42"}), rows->value(1).text());
}

TEST_F(standing_widgets_test, the_grade_names_the_league_its_top_percentage_and_a_promotion_candidate) {
    struct row {
        std::uint32_t league, rank, users;
        std::uint32_t percent;  // 0: no rank
        int candidate;          // 0 none, 1 up, -1 down
    };
    // The percentage is the rank's share of all players: 50 of 1000 gives 5 and 400 of 1000 gives
    // 40. A share below one, such as 1 of 1000, still reads 1. With 99 players the first place
    // also reads 1 but makes no candidate.
    const row rows[] = {
        {2, 1, 1000, 1, 1},    // top 1 % belongs in league 1
        {2, 50, 1000, 5, 0},   // top 5 % is league 2 itself
        {2, 400, 1000, 40, -1},
        {2, 1, 99, 1, 0},      // too few players counted
        {2, 0, 1000, 0, 0},    // no rank
    };
    auto plate = make_grade();
    // One plate goes through all the rows, so the candidate mark shown for one row also has to
    // disappear again for a row without a candidate.
    for (const row& r : rows) {
        SCOPED_TRACE(r.rank);
        mine().set_league(r.league);
        mine().set_total_rank(r.rank);
        mine().set_total_user(r.users);
        plate->refresh();
        EXPECT_EQ(logic::survival::league::league_info_manager::getInstance().get_name(r.league), plate->league_name().text());
        EXPECT_EQ(0 == r.percent ? text_of(lang_enum::TXT_SURVIVAL_RANK_PERCENT2)
                                 : logic::lang::lang_format::fill(text_of(lang_enum::TXT_SURVIVAL_RANK_PERCENT),
                                                                  {std::to_string(r.percent)}),
                  plate->percent().text());
        EXPECT_EQ(0 != r.candidate, plate->candidate().visible());
        if (r.candidate != 0) {
            EXPECT_EQ(text_of(r.candidate > 0 ? lang_enum::TXT_SURVIVAL_CONDIDATE_UP : lang_enum::TXT_SURVIVAL_CONDIDATE_DOWN),
                      plate->candidate().label());
        }
    }
    // The plate only passes the tap on; the guide itself is the lobby's to open.
    touch(plate->info_button());
    EXPECT_EQ(1, lobby_.guides);
}

TEST_F(standing_widgets_test, the_badge_comes_from_the_leagues_file_and_stays_without_one) {
    auto plate = make_grade();
    // League 0 has neither a name nor a badge, which gives a plate with no badge from earlier.
    mine().set_league(0);
    plate->refresh();
    EXPECT_TRUE(plate->league_name().text().empty());
    EXPECT_EQ(nullptr, plate->badge());

    // The file must exist before the refresh that asks for it. Only league 3 gets one, so that
    // league 4 can serve as the missing case below.
    write_badge(3);
    mine().set_league(3);
    plate->refresh();
    // The picture does not arrive with the refresh itself, so the clock is stepped until the badge
    // exists, at most 200 times so that a missing badge fails the test instead of hanging it.
    for (int i = 0; i < 200 && !plate->badge(); ++i) step(16);
    ASSERT_NE(nullptr, plate->badge());
    // The badge is drawn at its fixed size, whatever the 170 pixels of the file.
    EXPECT_DOUBLE_EQ(grade::BADGE_SIZE, plate->badge()->width());
    EXPECT_TRUE(plate->badge()->visible());

    // League 4 has no picture here: the badge stays as it was.
    mine().set_league(4);
    plate->refresh();
    // Twenty steps leave time for the failed load to show its effect before the old badge is
    // looked for.
    for (int i = 0; i < 20; ++i) step(16);
    EXPECT_NE(nullptr, plate->badge());
    save_screenshot("survival_grade.png");
}

}  // namespace
