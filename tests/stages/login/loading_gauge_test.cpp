/*
 * Runs the loading gauge on an app whose clock moves just as far as a case steps it, and feeds it
 * level, percent and download events. The level caps a slowly rising count, shown in the upper
 * line, while a separate percent for the current step goes to the lower one. Events take effect
 * while the gauge is ticking, so a case calls start before it raises any. The count carries over
 * from level to level, but the step percent begins again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "common_lib/file_loader/file_loader.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "stages/login/loading_gauge.h"
#include "runtime/io/file_roots.h"
#include "support/app/stepped_app.h"

namespace {

using logic::game::game_enum;
using logic::lang::lang_enum;
using stages::login::loading_gauge;

// Expected lines are built from the language table, so a change of wording there does not break
// the cases.
std::string text(std::int32_t in_id) { return logic::lang::lang_manager::getInstance().get_text(in_id); }

class loading_gauge_test : public ::testing::Test {
protected:
    void SetUp() override {
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        logic::lang::lang_manager::getInstance().set_lang(lang_enum::LANG_CHN);
        gauge_ = std::make_shared<loading_gauge>(nullptr);
        app_.stage().gpu_root()->add_child(gauge_);
    }
    void TearDown() override { app_.stage().gpu_root()->remove_child(gauge_.get()); }

    static void level(int in_level) { logic::game::game_bus::dispatch_event(game_enum::EVENT_SET_LOADING_LEVEL, in_level); }
    static void percent(int in_percent) {
        logic::game::game_bus::dispatch_event(game_enum::EVENT_SET_LOADING_PERCENT, in_percent);
    }
    // Sent by the file loader itself, not over the game bus as the level and percent are.
    static void progress(int in_loaded, int in_total) {
        using common_lib::file_loader::file_loader;
        rt::payload data;
        data.set(file_loader::KEY_BYTES_LOADED, in_loaded);
        data.set(file_loader::KEY_BYTES_TOTAL, in_total);
        file_loader::getInstance().dispatch_event(file_loader::EVENT_PROGRESS, data);
    }

    kolu_test::stepped_app app_;
    std::shared_ptr<loading_gauge> gauge_;
};

TEST_F(loading_gauge_test, the_count_creeps_one_per_400_ms_up_to_the_cap_of_its_level) {
    gauge_->start();
    // Eight seconds would allow about 19 steps, so stopping at 10 is the work of the cap.
    app_.step_ms(400 * 20);
    EXPECT_EQ(10, gauge_->loading_count()) << "level 0 stops at 10";
    EXPECT_EQ(text(lang_enum::TXT_LOADING_HARD) + "(10%)", gauge_->upper_text());

    level(loading_gauge::LEVEL_FILE_LOADING);
    EXPECT_EQ(10, gauge_->loading_count()) << "a level change keeps the count";
    // Stops on the very frame the count changes, so the next measurement starts at the beginning
    // of a period. The limit of 60 frames keeps a stuck count from looping forever.
    for (int frame = 0; frame < 60 && 10 == gauge_->loading_count(); ++frame) app_.frame();
    ASSERT_EQ(11, gauge_->loading_count());
    // Frames of 1/60 s make each 400 ms period last 25 frames.
    app_.step_ms(4 * 417 + 5);
    // 1673 ms hold four periods of about 416.7 ms but not five, hence 11 + 4.
    EXPECT_EQ(15, gauge_->loading_count());
    EXPECT_EQ(text(lang_enum::TXT_LOADING) + "(15%)", gauge_->upper_text());

    struct cap_case {
        int level;
        int stops_at;
    };
    for (const cap_case& each : {cap_case{2, 70}, cap_case{4, 90}, cap_case{5, 95}, cap_case{6, 96}}) {
        level(each.level);
        // 40 s give about 96 steps, and the longest climb here, from 15 to 70, needs 55.
        app_.step_ms(400 * 100);
        EXPECT_EQ(each.stops_at, gauge_->loading_count()) << "level " << each.level;
    }
}

TEST_F(loading_gauge_test, levels_outside_the_table_and_events_while_not_ticking_are_ignored) {
    gauge_->start();
    level(7);
    level(-1);
    EXPECT_EQ(0, gauge_->current_level());

    gauge_->pause();
    level(loading_gauge::LEVEL_LOGIN);
    EXPECT_EQ(0, gauge_->current_level()) << "a level raised during the pause is lost";
    const int held = gauge_->loading_count();
    app_.step_ms(2000);
    EXPECT_EQ(held, gauge_->loading_count());

    gauge_->resume();
    // A repeated resume must leave the gauge listening just as one does.
    gauge_->resume();
    level(loading_gauge::LEVEL_LOGIN);
    EXPECT_EQ(loading_gauge::LEVEL_LOGIN, gauge_->current_level());
}

TEST_F(loading_gauge_test, the_lower_line_shows_a_whole_ellipsis_and_the_step_percent_until_the_next_level) {
    gauge_->start();
    level(loading_gauge::LEVEL_FILE_UNZIP);
    app_.step_ms(250);
    percent(140);
    EXPECT_EQ(100, gauge_->loading_percent()) << "clamped";
    percent(42);
    app_.step_ms(210);
    EXPECT_EQ(text(lang_enum::TXT_LOADING_STR3) + "...(42%)", gauge_->lower_text());

    level(loading_gauge::LEVEL_LOGIN);
    // A new level clears the step percent, and at 0 the lower line drops its bracket altogether.
    EXPECT_EQ(0, gauge_->loading_percent());
    // Whenever it is read, running or paused under the name popup, the
    // line never stands with two dots ("로그인하고 있어요..").
    for (int tick = 0; tick < 6; ++tick) {
        // Steps of 210 ms read the line at six different moments, so a passing state with fewer
        // dots would show up.
        app_.step_ms(210);
        EXPECT_EQ(text(lang_enum::TXT_LOADING_STR5) + "...", gauge_->lower_text());
    }
    gauge_->pause();
    app_.step_ms(1000);
    EXPECT_EQ(text(lang_enum::TXT_LOADING_STR5) + "...", gauge_->lower_text());
}

TEST_F(loading_gauge_test, download_progress_counts_only_while_the_archive_loads) {
    gauge_->start();
    progress(50, 100);
    EXPECT_EQ(0, gauge_->loading_percent());
    level(loading_gauge::LEVEL_FILE_LOADING);
    progress(333, 1000);
    // 333 of 1000 is 33.3 percent, cut to a whole number.
    EXPECT_EQ(33, gauge_->loading_percent());
    // A total of 0 cannot be divided by, so the last percent stays.
    progress(5, 0);
    EXPECT_EQ(33, gauge_->loading_percent()) << "an unknown total changes nothing";
}

TEST_F(loading_gauge_test, complete_shows_a_full_bar_without_changing_the_count_and_stops_ticking) {
    gauge_->start();
    app_.step_ms(1300);
    const int count = gauge_->loading_count();
    gauge_->complete();
    EXPECT_FALSE(gauge_->is_ticking());
    // The 100 percent is written to the text alone; the count stays where its steps had brought
    // it.
    EXPECT_EQ(count, gauge_->loading_count());
    EXPECT_EQ(text(lang_enum::TXT_LOADING_HARD) + "(100%)", gauge_->upper_text());
    EXPECT_EQ(text(lang_enum::TXT_LOADING_COMPLETE), gauge_->lower_text());
    gauge_->clear();
    // After clear the gauge no longer reacts to levels.
    level(2);
    EXPECT_EQ(0, gauge_->current_level());
}

}  // namespace
