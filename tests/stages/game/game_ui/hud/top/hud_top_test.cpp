/*
 * Checks the top bar of a stage run, with its distance gauge, stars and target scores, and the
 * score box that can hang on it or on another parent. Most tests begin with start_run, which
 * repeats the game screen's order: reset, hide, wait out the slide, load the stage, set the
 * targets and layout, then show. The gauge drops values while the bar is hidden, but the score box
 * keeps counting. Slides and counts both take half a second of app time, so the tests step 600 ms
 * to see them finished.
 */
#include "stages/game/game_ui/hud/top/hud_top.h"

#include <gtest/gtest.h>

#include <optional>

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/stage_data/data/stage_data.h"
#include "runtime/codec/json_codec.h"
#include "stages/game/game_ui/hud/top/distance/current_distance.h"
#include "stages/game/game_ui/hud/top/distance/gauge.h"
#include "stages/game/game_ui/hud/top/remain_get_item/remain_group.h"
#include "stages/game/game_ui/hud/top/score_ui.h"
#include "stages/game/game_ui/hud/top/star/star.h"
#include "stages/game/game_ui/hud/top/star/star_group.h"
#include "stages/game/game_ui/hud_stand.h"

namespace {

using stages::game::game_ui::hud::top::hud_top;
using stages::game::game_ui::hud::top::score_ui;
using stage = logic::stage_data::data::stage_data;

class hud_top_test : public hud_test::hud_stand {
protected:
    hud_top_test() {
        // Chapter 9 is empty, every other one 60 rows long.
        stage::set_chapter_dist_source(
            [](std::uint32_t in_id) { return std::optional<std::uint32_t>(9 == in_id ? 0 : 60); });
        // The members declared below are built before this body runs, so box_ already exists. The
        // stage gets a bare pointer and box_ stays the owner.
        stage_.score_box = box_.get();
        phone_.stage().add_child(layer_);
        layer_->add_child(bar_);
        layer_->add_child(box_);
    }
    // The source is static and would otherwise hand these chapter lengths to later tests.
    ~hud_top_test() override { stage::set_chapter_dist_source(nullptr); }

    // Stars at 100, 200 and 300 points; the given number of 60-row chapters.
    static stage stage_of(const char* in_chapters) {
        // The chapters go in as a comma list: "1,2" makes a stage of 60 + 60 = 120 rows, and "9"
        // one of 0 rows.
        stage row;
        row.load(rt::json_codec::parse(std::string(R"({"i": 101, "b": 0, "s1": 100, "s2": 200, "s3": 300, "c": ")") +
                                       in_chapters + "\"}")
                     .value);
        return row;
    }

    // The game screen's run start and start of play for a stage run.
    void start_run(const stage& in_stage, std::uint32_t in_targets) {
        bar_->reset();
        box_->reset();
        // On a bar that is showing this only starts the slide out. Until that is over a show is
        // ignored, so without the wait below a second run would begin with no bar.
        bar_->set_visible(false);
        box_->set_visible(false);
        // The ready states give the bar time to slide out.
        phone_.step_ms(600);
        bar_->set_info(&in_stage);
        // The targets score 1000, 2000 and so on. All are pushed before the group is placed,
        // because both its place and the layout depend on their count.
        for (std::uint32_t i = 0; i < in_targets; ++i)
            bar_->remain_get_item_group()->push_score_data(1000 * (i + 1));
        bar_->refresh_item_group_pos(static_cast<std::int32_t>(in_targets));
        bar_->set_type(static_cast<std::int32_t>(in_targets));
        box_->set_visible(true);
        bar_->show();
        // This takes the box out of layer_ and hangs it on the bar, so from here on it moves and
        // hides with the bar.
        box_->set_parent(bar_.get());
    }

    // stage_ belongs to the base class and is therefore ready when these initialisers use it.
    std::shared_ptr<rt::container> layer_ = std::make_shared<rt::container>();
    std::shared_ptr<hud_top> bar_ = std::make_shared<hud_top>(stage_);
    std::shared_ptr<score_ui> box_ = std::make_shared<score_ui>(stage_);
};

TEST_F(hud_top_test, the_bar_slides_in_and_out_and_ignores_a_show_while_sliding) {
    EXPECT_FALSE(bar_->visible()) << "built hidden";
    // The bar rests just above the screen, at minus its own height.
    const double height = 104;
    bar_->show();
    EXPECT_TRUE(bar_->visible());
    EXPECT_DOUBLE_EQ(-height, bar_->y());
    phone_.step_ms(250);
    EXPECT_NEAR(-height / 2, bar_->y(), 4);
    phone_.step_ms(300);
    EXPECT_DOUBLE_EQ(0, bar_->y());

    bar_->set_visible(false);
    EXPECT_TRUE(bar_->visible()) << "visible until the slide out ends";
    phone_.step_ms(200);
    // The slide out started 200 ms ago; the 400 ms after this call take it past its end.
    bar_->show();
    phone_.step_ms(400);
    EXPECT_FALSE(bar_->visible()) << "a show during the slide out is ignored";
    EXPECT_DOUBLE_EQ(-height, bar_->y());

    bar_->hide();
    EXPECT_FALSE(bar_->is_sliding()) << "hiding a hidden bar does nothing";

    // A revival slides the bar in again even while it still shows.
    bar_->show();
    phone_.step_ms(600);
    // After 600 ms the bar is at rest at 0, so this show is not one made during a slide: it jumps
    // back to -104 and starts again.
    bar_->show();
    EXPECT_DOUBLE_EQ(-height, bar_->y());
    EXPECT_TRUE(bar_->is_sliding());
}

TEST_F(hud_top_test, the_gauge_follows_the_distance_and_marks_the_arrival) {
    using stages::game::game_ui::hud::top::distance::gauge;
    struct distance_case {
        const char* chapters;
        std::uint32_t rows;
        double ratio;
        bool arrived;
        const char* marker_text;
        // The stage's length at the bar's end, until the heroine's picture
        // would cover it.
        bool total_shown;
    };
    const gauge& meter = *bar_->distance_gauge();
    // A stage of 0 rows keeps the ratio at 0 and never arrives, so nothing is divided by zero.
    // With 120 rows, 30 gives 0.25, and 117 gives 0.975, which hides the total but is no arrival
    // yet. 120 arrives exactly, and 500 is clamped to 1.
    for (const distance_case& c : {distance_case{"9", 40, 0, false, "40m", true},
                                   {"1,2", 30, 0.25, false, "30m", true},
                                   {"1,2", 117, 117.0 / 120, false, "117m", false},
                                   {"1,2", 500, 1, true, "", false},
                                   {"1,2", 120, 1, true, "", false}}) {
        SCOPED_TRACE(c.rows);
        const stage row = stage_of(c.chapters);
        // Each case is a run of its own, so no arrival is carried over from the case before.
        start_run(row, 1);
        EXPECT_TRUE(bar_->calc_distance_ratio(c.rows));
        EXPECT_DOUBLE_EQ(c.ratio, meter.ratio());
        // The marker travels from 0 to marker_max, so a ratio of 0.25 puts it a quarter of the way
        // along.
        EXPECT_DOUBLE_EQ(c.ratio * meter.marker_max(), meter.marker()->x());
        EXPECT_EQ(c.arrived, meter.marker()->did_arrive());
        EXPECT_EQ(c.total_shown, meter.total_text()->visible());
        if (c.arrived) EXPECT_EQ(logic::lang::text_of(logic::lang::lang_enum::TXT_FINISH_STRETCH), meter.marker()->text()->text());
        else EXPECT_EQ(c.marker_text, meter.marker()->text()->text());
    }
    // After arrival the fill and marker still move, the last stretch's word stays.
    bar_->calc_distance_ratio(60);
    EXPECT_DOUBLE_EQ(0.5, meter.ratio());
    EXPECT_TRUE(meter.marker()->did_arrive());

    // Values sent while the bar is hidden are dropped.
    start_run(stage_of("1,2"), 1);
    // The bar has only begun to slide in, but a hide is obeyed in the middle of a slide, unlike a
    // show during the slide out.
    bar_->set_visible(false);
    phone_.step_ms(600);
    EXPECT_FALSE(bar_->calc_distance_ratio(90));
    // The ratio is still that of the fresh run, not 90 / 120 = 0.75; the total below was set with
    // the stage and stays.
    EXPECT_DOUBLE_EQ(0, meter.ratio());
    EXPECT_EQ("120m", meter.total_text()->text());
}

TEST_F(hud_top_test, stars_light_left_to_right_with_a_pop_and_never_go_out_during_a_run) {
    struct score_case {
        std::uint32_t score;
        bool lit_new;
        std::int32_t level;
    };
    const stage row = stage_of("1");
    start_run(row, 1);
    const auto& stars = *bar_->stars();
    // With stars at 100, 200 and 300, 99 lights none (-1) and exactly 100 lights the first. 150
    // adds nothing, 350 lights two at once, and falling back to 120 leaves all three lit. The flag
    // is true only when a call lights a new star.
    for (const score_case& c : {score_case{99, false, -1},
                                {100, true, 0},
                                {150, false, 0},
                                {350, true, 2},
                                {120, false, 2}}) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(c.lit_new, bar_->set_star_info(c.score));
        EXPECT_EQ(c.level, stars.current_star_index());
        for (int i = 0; i < 3; ++i) EXPECT_EQ(i <= c.level, stars.mark(i)->is_lit()) << "star " << i;
    }
    // The jump past two thresholds popped both stars at once.
    EXPECT_TRUE(stars.mark(1)->is_popping());
    EXPECT_TRUE(stars.mark(2)->is_popping());
    // No time has been stepped since the star lit, so it is still at the start of its pop, 15
    // times its size; 350 ms later it is back to 1.
    EXPECT_DOUBLE_EQ(15, stars.mark(2)->picture()->scale_x());
    phone_.step_ms(350);
    EXPECT_FALSE(stars.mark(2)->is_popping());
    EXPECT_DOUBLE_EQ(1, stars.mark(2)->picture()->scale_x());

    start_run(row, 1);
    EXPECT_EQ(-1, stars.current_star_index()) << "a new run empties them";
    EXPECT_FALSE(stars.mark(0)->is_lit());
}

TEST_F(hud_top_test, the_score_counts_up_in_half_a_second_to_its_end_value) {
    start_run(stage_of("1"), 1);
    EXPECT_EQ("0", box_->text()->text());
    EXPECT_TRUE(box_->refresh(1000.9));
    phone_.step_ms(250);
    const int halfway = std::stoi(box_->text()->text());
    // Half the time should show about 500; the wide range leaves room for frame rounding and for
    // the curve of the count.
    EXPECT_GT(halfway, 300);
    EXPECT_LT(halfway, 700);
    // A new score restarts the count from the shown value.
    box_->refresh(2000);
    phone_.step_ms(250);
    EXPECT_LT(std::stoi(box_->text()->text()), 2000);
    // 250 + 300 ms run past the half second counted from the second refresh, not from the first.
    phone_.step_ms(300);
    EXPECT_EQ("2000", box_->text()->text()) << "plain digits, no separators";
    EXPECT_EQ(2000, box_->counting_value());

    box_->reset();
    EXPECT_EQ("0", box_->text()->text());
    box_->refresh(7);
    phone_.step_ms(600);
    EXPECT_EQ("7", box_->text()->text());
}

TEST_F(hud_top_test, one_target_gives_the_normal_layout_any_other_count_the_multi_layout) {
    // Zero targets take the multi layout as well, so the test is for exactly one, not for more
    // than one.
    for (const std::uint32_t count : {0u, 1u, 2u, 3u}) {
        SCOPED_TRACE(count);
        start_run(stage_of("1"), count);
        const bool normal = 1 == count;
        EXPECT_EQ(normal ? 230 : 160, box_->frame()->width());
        EXPECT_EQ(normal, bar_->stars()->y() > 40) << "stars beside the target or in the corner";
    }
    // start_run has moved the box from the layer to the bar.
    EXPECT_EQ(bar_.get(), box_->parent());
}

TEST_F(hud_top_test, a_survival_run_moves_the_box_out_and_a_worn_trial_set_keeps_the_bar_hidden) {
    // Survival: the bar stays hidden and the box takes its survival frame elsewhere.
    auto survival_bar = std::make_shared<rt::container>();
    layer_->add_child(survival_bar);
    bar_->reset();
    box_->reset();
    bar_->set_visible(false);
    // Here the box is not the bar's child, so it can show while the bar stays hidden.
    box_->set_visible(true);
    box_->set_type_survival();
    EXPECT_TRUE(box_->set_parent(survival_bar.get()));
    EXPECT_EQ(survival_bar.get(), box_->parent());
    EXPECT_EQ(250, box_->frame()->width());
    // A null parent is refused with false.
    EXPECT_FALSE(box_->set_parent(nullptr));

    // Trial set worn: the box is the bar's child, the bar never shows, the score still counts.
    box_->set_type_normal();
    box_->set_parent(bar_.get());
    // The box counts although its parent is hidden, while the gauge would drop a value sent now.
    box_->refresh(420);
    phone_.step_ms(600);
    EXPECT_FALSE(bar_->visible());
    EXPECT_EQ("420", box_->text()->text());
}

// The result is two pictures to look at, with no assertions. The first has one target, 70 of 120
// rows and two stars lit by 210 points; the second has three targets and a heroine who has just
// arrived.
TEST_F(hud_top_test, the_bar_reads_over_a_busy_board) {
    lay_busy_board();
    start_run(stage_of("1,2"), 1);
    // The bar must have slid in before the values are sent, and the second wait lets the score
    // count up to its end.
    phone_.step_ms(600);
    bar_->calc_distance_ratio(70);
    bar_->set_star_info(210);
    box_->refresh(123456);
    phone_.step_ms(600);
    shoot("hud_top_one_target.png");
    start_run(stage_of("1,2"), 3);
    phone_.step_ms(600);
    bar_->calc_distance_ratio(120);
    box_->refresh(98765);
    phone_.step_ms(600);
    shoot("hud_top_many_targets.png");
}

TEST_F(hud_top_test, clear_releases_the_parts_and_drops_the_owner) {
    EXPECT_TRUE(bar_->clear());
    EXPECT_EQ(nullptr, bar_->owner());
    EXPECT_EQ(nullptr, bar_->remain_get_item_group());
    // The gauge went with the other parts, so the call reports false; the show after it only has
    // to return without them.
    EXPECT_FALSE(bar_->calc_distance_ratio(1));
    bar_->show();
    EXPECT_TRUE(box_->clear());
    EXPECT_FALSE(box_->refresh(10)) << "no text once released";
}

}  // namespace
