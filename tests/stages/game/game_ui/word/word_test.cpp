/*
 * Steps the picture banners, the distance toast and the survival level banner through their fades
 * and checks visibility and alpha at chosen moments. The fixture fixes the stage length at 90
 * rows, so the toast is due at rows 30 and 60. Time moves only through phone_.step_ms, and the
 * steps within a test add up, so changing one shifts every later check. The toast also reads the
 * run from stage_, so a run has to be started before it is asked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "logic/stage_data/data/stage_data.h"
#include "runtime/codec/json_codec.h"
#include "stages/game/game_ui/hud_stand.h"
#include "stages/game/game_ui/word/distance.h"
#include "stages/game/game_ui/word/picture_banner.h"
#include "stages/game/game_ui/word/survival_lv.h"

namespace {

namespace word = stages::game::game_ui::word;
using stage = logic::stage_data::data::stage_data;

class word_test : public hud_test::hud_stand {
protected:
    word_test() {
        // Every chapter id gets the same 90 rows, whatever stage row is loaded.
        stage::set_chapter_dist_source([](std::uint32_t) { return std::optional<std::uint32_t>(90); });
    }
    // The source is static and outlives the fixture, so it is taken away again before the next
    // test.
    ~word_test() override { stage::set_chapter_dist_source(nullptr); }

    template <class T>
    std::shared_ptr<T> put(std::shared_ptr<T> in_banner) {
        phone_.stage().add_child(in_banner);
        return in_banner;
    }

    // A fresh run of a 90-row stage of that base type.
    void start_run(std::uint32_t in_base_type) {
        stage row;
        row.load(rt::json_codec::parse(R"({"i": 101, "b": )" + std::to_string(in_base_type) + R"(, "c": "1"})").value);
        // The reset comes first so that rows run by an earlier case do not count towards the new
        // run.
        stage_.game_data().reset();
        stage_.game_data().set_stage_info(&row);
    }
    void run_rows(std::uint32_t in_rows) { stage_.game_data().add_distance(in_rows, 0); }
};

TEST_F(word_test, the_brief_banners_fade_in_hold_a_second_and_fade_out) {
    // Factories rather than finished banners, so that each one is made inside its own trace and
    // put on the stage fresh.
    const std::vector<std::pair<const char*, std::function<std::shared_ptr<word::picture_banner>()>>> kinds = {
        {"start", [] { return std::make_shared<word::start>(); }},
        {"out_of_move", [] { return std::make_shared<word::out_of_move>(); }},
        {"chase_fail", [] { return std::make_shared<word::chase_fail>(); }}};
    for (const auto& [name, make] : kinds) {
        SCOPED_TRACE(name);
        auto banner = put(make());
        EXPECT_FALSE(banner->visible());
        banner->show();
        EXPECT_TRUE(banner->visible());
        EXPECT_DOUBLE_EQ(0, banner->alpha());
        // The fade-in takes 500 ms, so 250 ms is half way. From here the clock reads 550 (full),
        // 1450 (still held), 1800 (fading since 1500) and 2100 (gone after the 2000 ms cycle).
        phone_.step_ms(250);
        EXPECT_NEAR(0.5, banner->alpha(), 0.05);
        banner->show();
        EXPECT_NEAR(0.5, banner->alpha(), 0.05) << "a second show changes nothing";
        phone_.step_ms(300);
        EXPECT_DOUBLE_EQ(1, banner->alpha());
        phone_.step_ms(900);
        EXPECT_DOUBLE_EQ(1, banner->alpha()) << "held";
        phone_.step_ms(350);
        EXPECT_GT(1, banner->alpha());
        phone_.step_ms(300);
        EXPECT_FALSE(banner->visible());

        // A hide during the fade-in jumps to full and fades out; a reset hides at once.
        banner->show();
        phone_.step_ms(100);
        // At 100 ms the alpha is still near 0.2; the hide sets it to 1 and starts the 500 ms
        // fade-out from there, which 550 ms covers.
        banner->hide();
        EXPECT_DOUBLE_EQ(1, banner->alpha());
        phone_.step_ms(550);
        EXPECT_FALSE(banner->visible());
        banner->show();
        banner->reset();
        EXPECT_FALSE(banner->visible());
        // Longer than a whole 2000 ms cycle, so a fade left running by the reset would have had
        // time to bring the banner back.
        phone_.step_ms(2500);
        EXPECT_FALSE(banner->visible());
    }
}

TEST_F(word_test, the_fail_banner_stays_until_the_end_state_hides_it) {
    auto banner = put(std::make_shared<word::fail>());
    banner->hide();
    EXPECT_FALSE(banner->is_fading()) << "a hidden banner ignores a hide";
    banner->show();
    phone_.step_ms(1500);
    EXPECT_TRUE(banner->visible());
    EXPECT_DOUBLE_EQ(1, banner->alpha());
    // 6.5 s after the show, more than three times the life of a brief banner, it still stands;
    // only the hide below starts its fade-out.
    phone_.step_ms(5000);
    EXPECT_TRUE(banner->visible());
    banner->hide();
    phone_.step_ms(550);
    EXPECT_FALSE(banner->visible());
}

TEST_F(word_test, the_mission_clear_always_plays_both_fades_in_full) {
    auto banner = put(std::make_shared<word::mission_clear>());
    banner->show();
    phone_.step_ms(500);
    // Unlike the brief banners, this one does not jump to full alpha on a hide.
    banner->hide();
    EXPECT_GT(1, banner->alpha()) << "a hide during the fade-in is ignored";
    // 1550 ms after the show the fade-out is already under way, so the next hide must neither
    // restart it nor lift the alpha back to 1. It is still visible at 1850 and gone at 2100.
    phone_.step_ms(1050);
    EXPECT_TRUE(banner->visible());
    banner->hide();
    EXPECT_GT(1, banner->alpha()) << "the fade-out started on its own";
    phone_.step_ms(300);
    EXPECT_TRUE(banner->visible());
    phone_.step_ms(250);
    EXPECT_FALSE(banner->visible()) << "two seconds on screen";
}

TEST_F(word_test, the_distance_toast_tells_the_way_left_at_one_and_two_thirds) {
    auto toast = put(std::make_shared<word::distance>(stage_));
    struct stage_case {
        std::uint32_t base_type;
        bool shows;
    };
    // Base types 0, 3 and 4 get the toast, 1 and 2 never do. The rows run to 29, 30, 31 and 60:
    // nothing just short of a third, one toast on reaching it, none for the row after.
    for (const stage_case& c : {stage_case{0, true}, {1, false}, {2, false}, {3, true}, {4, true}}) {
        SCOPED_TRACE(c.base_type);
        start_run(c.base_type);
        // One toast serves all the cases, so its step has to go back to the start along with the
        // run.
        toast->reset();
        run_rows(29);
        EXPECT_FALSE(toast->check_show_dist_ui());
        run_rows(1);
        EXPECT_EQ(c.shows, toast->check_show_dist_ui());
        run_rows(1);
        EXPECT_FALSE(toast->check_show_dist_ui()) << "once per third";
        run_rows(29);
        EXPECT_EQ(c.shows, toast->check_show_dist_ui());
    }

    // A jump past two thirds shows only the second toast; the ready states spend a step unseen.
    start_run(0);
    toast->reset();
    run_rows(70);
    EXPECT_TRUE(toast->check_show_dist_ui());
    // Row 70 is past both 30 and 60, so the step goes straight to 2 and the first toast is never
    // made up for.
    EXPECT_EQ(2u, toast->dist_step());
    EXPECT_FALSE(toast->check_show_dist_ui());
    toast->reset();
    stage_.stand_in().ready_mode = true;
    // The run still stands at row 70 after the reset. The check returns false in ready mode yet
    // moves the step to 2, so nothing is left to show once ready mode ends.
    EXPECT_FALSE(toast->check_show_dist_ui());
    stage_.stand_in().ready_mode = false;
    EXPECT_FALSE(toast->check_show_dist_ui());
    EXPECT_EQ(2u, toast->dist_step());
}

TEST_F(word_test, the_distance_toast_runs_its_cycle_even_when_hidden_meanwhile) {
    auto toast = put(std::make_shared<word::distance>(stage_));
    start_run(0);
    run_rows(30);
    ASSERT_TRUE(toast->check_show_dist_ui());
    // Full after 320 ms, still up at 2220 and gone by 3420.
    phone_.step_ms(320);
    EXPECT_DOUBLE_EQ(1, toast->alpha());
    phone_.step_ms(1900);
    EXPECT_TRUE(toast->visible());
    phone_.step_ms(1200);
    EXPECT_FALSE(toast->visible());

    run_rows(30);
    ASSERT_TRUE(toast->check_show_dist_ui());
    phone_.step_ms(400);
    // Hidden from outside during the hold, while the cycle keeps running; its later fade-out must
    // not make the toast visible again.
    toast->set_visible(false);
    phone_.step_ms(3000);
    EXPECT_FALSE(toast->visible()) << "the fade-out after the hold leaves it hidden";
}

TEST_F(word_test, the_survival_level_banner_shows_from_level_two_in_the_level_colours) {
    auto banner = put(std::make_shared<word::survival_lv>());
    banner->show(1);
    EXPECT_FALSE(banner->visible());
    struct level_case {
        std::int32_t level;
        std::uint32_t title_rgb;
        std::uint32_t description_rgb;
    };
    // Levels 5 and 6 use one colour for both texts. Level 7 goes back to the pair of level 2, so
    // the special colours do not carry on upwards.
    for (const level_case& c : {level_case{2, 0xF1E6BB, 0x0A9795},
                                {5, 0x7822D9, 0x7822D9},
                                {6, 0xF60E45, 0xF60E45},
                                {7, 0xF1E6BB, 0x0A9795}}) {
        SCOPED_TRACE(c.level);
        // No time passes between the cases, so each show lands on a banner that is still up and
        // must replace its colours at once.
        banner->show(c.level);
        EXPECT_TRUE(banner->visible());
        EXPECT_EQ(c.title_rgb, banner->title()->color());
        EXPECT_EQ(c.description_rgb, banner->description()->color());
    }
    EXPECT_EQ("", banner->description()->text()) << "no description past level 6";
    phone_.step_ms(2100);
    EXPECT_FALSE(banner->visible());

    // A new show restarts the whole cycle.
    banner->show(3);
    // Without a restart the cycle of level 3 would be over 2400 ms after its show; counted from
    // the show of level 4 only 1200 ms have gone, and the banner is in its hold.
    phone_.step_ms(1200);
    banner->show(4);
    phone_.step_ms(1200);
    EXPECT_TRUE(banner->visible());
    EXPECT_DOUBLE_EQ(1, banner->alpha());
}

TEST_F(word_test, the_banners_read_over_a_busy_board) {
    lay_busy_board();
    auto banner = put(std::make_shared<word::start>());
    banner->set_y(560);
    auto toast = put(std::make_shared<word::distance>(stage_));
    start_run(0);
    run_rows(30);
    banner->show();
    toast->check_show_dist_ui();
    auto level = put(std::make_shared<word::survival_lv>());
    level->set_y(860);
    level->show(5);
    // Late enough for the 500 ms fade-in of the start banner and the shorter one of the toast to
    // be finished, so both are drawn at full alpha.
    phone_.step_ms(600);
    shoot("word_banners.png");
}

}  // namespace
