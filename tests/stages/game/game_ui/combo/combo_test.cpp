#include "stages/game/game_ui/combo/combo.h"

#include <gtest/gtest.h>

#include "logic/stage_data/data/stage_data.h"
#include "runtime/codec/json_codec.h"
#include "stages/game/fever/logic/fever_data.h"
#include "stages/game/game_ui/combo/combo_count.h"
#include "stages/game/game_ui/combo_big/combo_big.h"
#include "stages/game/game_ui/combo_big/layer_combo.h"
#include "stages/game/game_ui/combo_big/layer_score.h"
#include "stages/game/game_ui/hud_stand.h"

namespace {

using stages::game::game_ui::combo::combo;
using stages::game::game_ui::combo::combo_count;
using stages::game::game_ui::combo_big::combo_big;

constexpr double REST_X = 300, REST_Y = 400;
// Bonus for each step after the first: a count of 2 gives 10, a count of 20 gives 190.
constexpr std::uint32_t COMBO_SCORE = 10;

// The digits the places show, most significant first; "" for none.
std::string shown(const std::vector<std::shared_ptr<combo_count>>& in_places) {
    std::string digits;
    // Places are stored units first, so they are read backwards: 0 then 2 gives "20". Hidden
    // places are skipped, which keeps unused leading ones out of the string.
    for (auto it = in_places.rbegin(); it != in_places.rend(); ++it)
        if ((*it)->visible()) digits += static_cast<char>('0' + (*it)->current_count());
    return digits;
}

// The stage, the stepped app, the busy board and the screenshot helper come from hud_stand; this
// class adds the counter, the banner and the row they run on.
class combo_test : public hud_test::hud_stand {
protected:
    combo_test() {
        counter_->set_position(REST_X, REST_Y);
        phone_.stage().add_child(counter_);
        phone_.stage().add_child(banner_);
        // Key "e" is the combo interval in seconds, so by default a combo ends two seconds after
        // its last step.
        set_row(R"({"e": 2})");
    }

    void set_row(const char* in_row) {
        row_.load(rt::json_codec::parse(in_row).value);
        // The counter is given a pointer to row_, which is a fixture member so that it lives on
        // after this call.
        counter_->set_info(&row_);
    }

    // What the game screen does for one scoring line.
    std::int32_t step() {
        const std::int32_t n = counter_->add_combo();
        // A count of 1 earns no bonus, and neither does the 0 returned when the survival maximum
        // is reached.
        if (n > 1) {
            const std::uint32_t bonus = static_cast<std::uint32_t>(n - 1) * COMBO_SCORE;
            counter_->add_combo_score(bonus);
            // The count stops at 99, which is no multiple of ten, so steps at the cap bring up no
            // banner.
            if (n >= 10 && 0 == n % 10) banner_->show(n, bonus);
        }
        return n;
    }

    // One game frame: the UI layer advances the combo timer, the clock the tweens.
    void play_ms(double in_ms) {
        // Both clocks move by 50 ms per round, so timer and fade stay in step. Times are rounded
        // up to whole frames: 120 ms would play 150.
        for (double t = 0; t < in_ms; t += 50) {
            counter_->update(0.05);
            phone_.step_ms(50);
        }
    }

    stages::game::fever::logic::fever_data row_;
    std::shared_ptr<combo> counter_ = std::make_shared<combo>(stage_);
    std::shared_ptr<combo_big> banner_ = std::make_shared<combo_big>();
};

TEST_F(combo_test, a_second_match_within_the_interval_shows_the_count_rising_then_fading_with_its_time) {
    EXPECT_EQ(1, step());
    EXPECT_FALSE(counter_->visible()) << "a lone match shows nothing";
    EXPECT_DOUBLE_EQ(2, counter_->combo_time());
    play_ms(1000);
    EXPECT_EQ(2, step());
    EXPECT_TRUE(counter_->visible());
    EXPECT_EQ("2", shown(counter_->count_places()));
    EXPECT_EQ("10", shown(counter_->score_places()));
    // The counter starts RISE away from its place and fully transparent, then moves in and fades
    // up within the 300 ms played next.
    EXPECT_DOUBLE_EQ(REST_Y + combo::RISE, counter_->y());
    EXPECT_DOUBLE_EQ(0, counter_->alpha());
    play_ms(300);
    EXPECT_DOUBLE_EQ(REST_Y, counter_->y());
    // Now it fades over the time left and is gone about when the combo ends.
    play_ms(850);
    // The second step refilled the two seconds. 300 + 850 = 1150 ms finds it partly faded, and 900
    // more make 2050, just past the end.
    EXPECT_TRUE(counter_->visible());
    EXPECT_GT(1, counter_->alpha());
    play_ms(900);
    EXPECT_FALSE(counter_->visible());
    EXPECT_EQ(0, counter_->combo_count_value());
    EXPECT_DOUBLE_EQ(0, counter_->combo_time());
    EXPECT_EQ(1, step()) << "the next match starts afresh";
}

TEST_F(combo_test, a_step_on_a_showing_counter_puts_it_in_place_and_fades_it_in_again) {
    step();
    step();
    play_ms(800);
    const double faded = counter_->alpha();
    ASSERT_GT(1, faded);
    EXPECT_EQ(3, step());
    // The rise belongs to a counter coming out of hiding. One already showing stays at its resting
    // y and just regains its alpha.
    EXPECT_DOUBLE_EQ(REST_Y, counter_->y());
    play_ms(300);
    EXPECT_DOUBLE_EQ(REST_Y, counter_->y());
    EXPECT_NEAR(1, counter_->alpha(), 0.1) << "back to full, then fading again";
    EXPECT_EQ("20", shown(counter_->score_places()));
}

TEST_F(combo_test, the_count_stops_at_99_and_no_banner_shows_past_it) {
    std::int32_t last = 0;
    for (int i = 0; i < 120; ++i) last = step();
    EXPECT_EQ(99, last);
    EXPECT_EQ("99", shown(counter_->count_places()));
    // 98 steps beyond the first, times 10.
    EXPECT_EQ("980", shown(counter_->score_places()));
    // No time passes in the loop, so the banner from step 90 is still up and has to be cleared
    // before the refusal of 100 can be seen.
    banner_->hide();
    banner_->show(100, 990);
    EXPECT_FALSE(banner_->visible());
}

TEST_F(combo_test, an_interval_of_0_never_ends_a_combo_nor_fades_the_counter) {
    set_row(R"({"e": 0})");
    step();
    step();
    // With no interval there is no time to fade over, so alpha stays at 1 and the next step goes
    // on to 3.
    play_ms(5000);
    EXPECT_TRUE(counter_->visible());
    EXPECT_DOUBLE_EQ(1, counter_->alpha());
    EXPECT_EQ(3, step());
}

TEST_F(combo_test, the_survival_max_combo_pays_its_score_once_and_starts_over) {
    stage_.game_data().set_combo_max(0);
    // "m" is the count at which the combo is cashed in and "ms" the score it pays.
    set_row(R"({"e": 2, "m": 15, "ms": 5000})");
    EXPECT_EQ(0u, stage_.calls_named("add_combo_score").size()) << "outside survival the rule is off";
    for (int i = 0; i < 20; ++i) step();
    EXPECT_TRUE(stage_.calls_named("add_combo_score").empty());
    // Twenty steps have been counted; without this the survival half wouldn't start from zero and
    // its fifteenth step wouldn't be the maximum.
    counter_->reset();

    stages::game::game_data& run = stage_.game_data();
    logic::stage_data::data::stage_data survival;
    survival.load(rt::json_codec::parse(R"({"i": 900, "b": 2})").value);
    run.set_stage_info(&survival);
    counter_->set_info(&row_);
    std::vector<std::int32_t> counts;
    for (int i = 0; i < 16; ++i) counts.push_back(step());
    // add_combo returns 0 on the step that reaches 15: the score is paid, the counter hides and
    // the count starts over, so the sixteenth step gives 1. The run still records 15 as its best.
    EXPECT_EQ(0, counts[14]) << "the fifteenth step is the max combo";
    EXPECT_EQ(1, counts[15]);
    EXPECT_EQ((std::vector<std::vector<std::int64_t>>{{5000}}), stage_.calls_named("add_combo_score"));
    EXPECT_EQ(15u, run.combo_max());
    EXPECT_FALSE(counter_->visible());
    EXPECT_TRUE(banner_->visible()) << "the tenth step still had its banner";
}

TEST_F(combo_test, the_bonus_shows_up_to_four_digits_behind_a_plus) {
    struct bonus_case {
        std::uint32_t score;
        bool shown_any;
        const char* digits;
    };
    step();
    step();
    // Four places can show 9999 at most, so 12345 is cut to that. A bonus of 0 is refused and
    // hides the plus as well.
    for (const bonus_case& c : {bonus_case{0, false, ""}, {7, true, "7"}, {980, true, "980"}, {12345, true, "9999"}}) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(c.shown_any, counter_->add_combo_score(c.score));
        EXPECT_EQ(c.digits, shown(counter_->score_places()));
        EXPECT_EQ(c.shown_any, counter_->plus()->visible());
        if (c.shown_any) {
            // Units come first, so the leftmost digit has the index length - 1: for "980" it is 2.
            // The plus keeps a fixed gap from that digit and so moves with the length.
            const auto& leftmost = counter_->score_places()[std::string(c.digits).size() - 1];
            EXPECT_DOUBLE_EQ(leftmost->x() - combo::PLUS_GAP, counter_->plus()->x());
        }
    }
}

TEST_F(combo_test, a_frozen_timer_keeps_the_counter_opaque_until_it_is_released) {
    counter_->pause_combo_timer();
    for (int i = 0; i < 7; ++i) step();
    // Longer than the two-second interval, so a timer still running would have ended the combo.
    play_ms(3000);
    EXPECT_TRUE(counter_->visible());
    EXPECT_DOUBLE_EQ(1, counter_->alpha());
    EXPECT_EQ(8, step()) << "steps still count while frozen";
    counter_->refresh_combo_time();
    EXPECT_DOUBLE_EQ(2, counter_->combo_time());
    play_ms(300);
    // Releasing the timer is also what starts the fade. The 2100 ms below outlast the refilled two
    // seconds.
    counter_->resume_combo_timer();
    EXPECT_TRUE(counter_->is_animating());
    play_ms(2100);
    EXPECT_FALSE(counter_->visible());

    // A game pause stops the fade where it is; resuming fades on.
    step();
    step();
    play_ms(800);
    EXPECT_TRUE(counter_->stop_tween());
    const double paused = counter_->alpha();
    // Steps just the tween clock and not the combo timer, so a change in alpha could come only
    // from a fade that hadn't stopped.
    phone_.step_ms(500);
    EXPECT_DOUBLE_EQ(paused, counter_->alpha());
    EXPECT_TRUE(counter_->check_show_invisible_ani());
}

TEST_F(combo_test, the_big_banner_cheers_by_count_and_is_silent_at_fifty) {
    using sound::sound_enum;
    EXPECT_EQ(sound_enum::VOICE_NICE, combo_big::voice_of(10));
    EXPECT_EQ(sound_enum::VOICE_GOOD, combo_big::voice_of(20));
    EXPECT_EQ(sound_enum::VOICE_WONDERFUL, combo_big::voice_of(30));
    EXPECT_EQ(sound_enum::VOICE_PERFECT, combo_big::voice_of(40));
    // No value means no cheer, and fifty is the one multiple of ten up to 90 without one.
    EXPECT_EQ(std::nullopt, combo_big::voice_of(50));
    for (const std::int32_t later : {60, 70, 80, 90}) EXPECT_EQ(sound_enum::VOICE_PERFECT, combo_big::voice_of(later));
}

TEST_F(combo_test, the_big_banner_rises_shows_its_bonus_holds_and_fades) {
    banner_->show(20, 190);
    ASSERT_TRUE(banner_->visible());
    const auto& count_row = *banner_->combo_row();
    const auto& score_row = *banner_->score_row();
    EXPECT_EQ("20", shown(count_row.count_vec()));
    EXPECT_EQ("190", shown(score_row.score_vec()));
    EXPECT_DOUBLE_EQ(combo_big::RISE, count_row.y());
    EXPECT_DOUBLE_EQ(0, count_row.alpha());
    EXPECT_DOUBLE_EQ(0, score_row.alpha());
    // The count row arrives first and the bonus waits for it: at 200 ms the count is in place, at
    // 320 the bonus is opaque, at 770 both are held and by 1170 the banner is gone.
    phone_.step_ms(200);
    EXPECT_DOUBLE_EQ(0, count_row.y());
    EXPECT_DOUBLE_EQ(0, score_row.alpha());
    phone_.step_ms(120);
    EXPECT_DOUBLE_EQ(1, score_row.alpha());
    phone_.step_ms(450);
    EXPECT_DOUBLE_EQ(1, banner_->alpha()) << "held";
    phone_.step_ms(400);
    EXPECT_FALSE(banner_->visible());

    // A new show restarts with its values; a hide during the rise sticks.
    banner_->show(10, 90);
    phone_.step_ms(150);
    // Comes 150 ms into the first rise, so it must both swap the digits and send the row back to
    // its starting height.
    banner_->show(30, 12345);
    EXPECT_EQ("30", shown(count_row.count_vec()));
    EXPECT_EQ("9999", shown(score_row.score_vec()));
    EXPECT_DOUBLE_EQ(combo_big::RISE, count_row.y());
    phone_.step_ms(100);
    // Hidden from outside, without the banner's own hide(). The animation still has parts to play,
    // and none may bring it back in the 1500 ms that follow.
    banner_->set_visible(false);
    phone_.step_ms(1500);
    EXPECT_FALSE(banner_->visible());
}

TEST_F(combo_test, the_counter_and_the_banner_read_over_a_busy_board) {
    lay_busy_board();
    banner_->set_position((768 - banner_->width()) / 2, 560);
    // Leaves the counter at 20 and the banner showing 20 with its bonus of 190.
    for (int i = 0; i < 20; ++i) step();
    // Time for both to finish rising; the combo timer isn't advanced here, so the combo can't run
    // out before the shot.
    phone_.step_ms(300);
    shoot("combo_counter_and_banner.png");
}

}  // namespace
