/*
 * Tests the three displays of the remaining moves: a box, a small label that hangs on a figure,
 * and a splash that pops up at certain counts. All take a count, with -1 for a run without a
 * limit, and keep it apart from whether they are shown. The label also slides from side to side
 * and the splash runs a timed pop, wait and fade, so those tests step the phone's clock and
 * compare positions and alpha along the way.
 */
#include "stages/game/game_ui/move_count/move_count.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/display/asset_registry.h"
#include "runtime/io/file_roots.h"
#include "runtime/text/fonts.h"
#include "stages/game/game_ui/move_count/move_count_small.h"
#include "stages/game/game_ui/move_count/move_count_splash.h"
#include "support/app/stepped_app.h"
#include "support/game_settings.h"
#include "ui/popups/built_art.h"

namespace {

using stages::game::game_ui::move_count::move_count;
using stages::game::game_ui::move_count::move_count_small;
using stages::game::game_ui::move_count::move_count_splash;

// A missing text field gives a marker that no expected value matches, so the test fails with a
// readable message instead of reading through null, and it stays distinct from an empty text.
std::string text_of(const rt::text_field *in_text) { return in_text ? in_text->text() : "<none>"; }

// The three counters as the game screen holds them: the box and the splash
// on the stage, the label on a figure standing on the board.
class move_count_test : public ::testing::Test {
protected:
    // Atlas, application directory and font are in place before the counters are made. The font is
    // checked with EXPECT_ because ASSERT_ macros cannot be used in a constructor.
    move_count_test() {
        art_.register_atlas("ingame");
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        EXPECT_TRUE(rt::fonts::current().register_pack_file(std::filesystem::path(KOLU_APP_DIR) / "font/nanum.pack"));
        heroine_->set_position(384, 900);
        phone_.stage().add_child(heroine_);
        box_ = std::make_shared<move_count>();
        phone_.stage().add_child(box_);
        splash_ = std::make_shared<move_count_splash>();
        phone_.stage().add_child(splash_);
        label_ = std::make_shared<move_count_small>();
        // As a child of the figure the label moves with it, and its x and y are relative to the
        // figure, not to the screen.
        heroine_->add_child(label_);
    }
    ~move_count_test() override { rt::asset_registry::main().remove_atlas("ingame"); }

    kolu_test::game_settings settings_;
    ui_test::built_art art_;
    kolu_test::stepped_app phone_;
    // Only the figure is made here; the counters wait for the constructor's body, after the art
    // and the font are registered.
    std::shared_ptr<rt::container> heroine_ = std::make_shared<rt::container>();
    std::shared_ptr<move_count> box_;
    std::shared_ptr<move_count_splash> splash_;
    std::shared_ptr<move_count_small> label_;
};

TEST_F(move_count_test, a_stage_without_a_move_limit_never_shows_the_counters) {
    EXPECT_FALSE(box_->set_count(-1));
    EXPECT_FALSE(box_->visible());
    // refresh_visible() shows a counter only if it holds a number, so it cannot bring back a box
    // whose count is -1.
    EXPECT_FALSE(box_->refresh_visible()) << "no number, no box";
    EXPECT_FALSE(box_->visible());
    EXPECT_FALSE(label_->set_move_count(-1));
    EXPECT_FALSE(label_->refresh_visible());
    EXPECT_FALSE(label_->visible());
    EXPECT_FALSE(splash_->refresh(-1));
    EXPECT_FALSE(splash_->visible());
    EXPECT_EQ("", text_of(splash_->text()));
}

TEST_F(move_count_test, the_box_shows_only_through_refresh_and_keeps_its_text_on_minus_one) {
    EXPECT_TRUE(box_->set_count(12));
    EXPECT_EQ("12", text_of(box_->text()));
    box_->hide();
    EXPECT_FALSE(box_->visible()) << "setting a count does not show it";
    EXPECT_TRUE(box_->refresh_visible());
    EXPECT_TRUE(box_->visible());
    box_->set_visible(true);
    EXPECT_TRUE(box_->visible());
    // Minus one hides the box but leaves the 12 in it, while reset() below does the opposite: it
    // empties the text and leaves the box showing.
    EXPECT_FALSE(box_->set_count(-1));
    EXPECT_FALSE(box_->visible());
    EXPECT_EQ("12", text_of(box_->text()));
    box_->show();
    box_->reset();
    EXPECT_EQ("", text_of(box_->text()));
    EXPECT_TRUE(box_->visible()) << "a reset keeps the visibility";
    box_->set_visible(false);
    EXPECT_FALSE(box_->visible());
}

TEST_F(move_count_test, the_label_counts_down_to_zero_never_below_and_up_again_on_a_revival) {
    EXPECT_TRUE(label_->refresh(2));
    EXPECT_TRUE(label_->visible());
    EXPECT_DOUBLE_EQ(1, label_->alpha());
    // The count runs 2, 1, 0 and stays at 0 when 3 more are taken. The revival then gives 0 + 5 =
    // 5; a count that had gone to -3 would give 2.
    EXPECT_EQ(1, label_->sub_move_count(1));
    EXPECT_EQ(0, label_->sub_move_count(1));
    EXPECT_EQ("0", text_of(label_->text()));
    EXPECT_EQ(0, label_->sub_move_count(3)) << "never negative";
    EXPECT_EQ("0", text_of(label_->text()));
    EXPECT_EQ(5, label_->add_move_count(5));
    EXPECT_EQ("5", text_of(label_->text()));
    // Unlike the box, the label clears its text on -1, and -1 is also what remain_count() then
    // returns.
    EXPECT_FALSE(label_->refresh(-1));
    EXPECT_FALSE(label_->visible());
    EXPECT_EQ("", text_of(label_->text()));
    EXPECT_EQ(-1, label_->remain_count());
}

TEST_F(move_count_test, the_label_slides_to_a_side_and_a_hide_forgets_the_side) {
    label_->refresh(7);
    EXPECT_EQ(move_count_small::DIR_NONE, label_->current_dir());
    EXPECT_TRUE(label_->set_direction(move_count_small::DIR_LEFT));
    // The label starts on the right side, so about halfway through the slide it is near the middle
    // of the two positions; the tolerance of 8 allows for the frame steps.
    phone_.step_ms(150);
    EXPECT_NEAR((move_count_small::RIGHT_X + move_count_small::LEFT_X) / 2, label_->x(), 8) << "sliding linearly";
    phone_.step_ms(200);
    EXPECT_DOUBLE_EQ(move_count_small::LEFT_X, label_->x());
    EXPECT_DOUBLE_EQ(move_count_small::Y, label_->y());
    EXPECT_FALSE(label_->set_direction(move_count_small::DIR_LEFT)) << "the same side";
    // None of these values is a side; they are refused and the current side stays.
    for (std::uint32_t side : {0u, 3u, 9u}) EXPECT_FALSE(label_->set_direction(side)) << "side " << side;
    EXPECT_EQ(move_count_small::DIR_LEFT, label_->current_dir());

    label_->hide();
    EXPECT_FALSE(label_->visible());
    // With the side forgotten, set_direction() no longer sees the same side and accepts left
    // again.
    EXPECT_EQ(move_count_small::DIR_NONE, label_->current_dir());
    EXPECT_TRUE(label_->refresh_visible()) << "the count is still there";
    EXPECT_TRUE(label_->set_direction(move_count_small::DIR_LEFT)) << "after a hide the same side slides again";
    // The turn comes before the slide to the left has run, and the label must still end on the
    // right.
    EXPECT_TRUE(label_->set_direction(move_count_small::DIR_RIGHT));
    phone_.step_ms(350);
    EXPECT_DOUBLE_EQ(move_count_small::RIGHT_X, label_->x());
}

TEST_F(move_count_test, the_splash_shows_at_the_last_tens_and_the_last_five_moves) {
    std::string shown;
    // The range goes past both ends: 40 is a multiple of ten but gives no splash, and neither does
    // -1, while 0 does.
    for (std::int32_t m = 40; m >= -1; --m)
        if (move_count_splash::is_splash_count(m)) shown += std::to_string(m) + " ";
    EXPECT_EQ("30 20 10 5 4 3 2 1 0 ", shown);
}

TEST_F(move_count_test, the_splash_pops_centred_waits_fades_and_starts_again_on_a_new_count) {
    EXPECT_FALSE(splash_->visible());
    EXPECT_TRUE(splash_->refresh(0));
    EXPECT_EQ("0", text_of(splash_->text()));
    EXPECT_TRUE(splash_->visible());
    // Timeline from refresh(): popped to full size by 350 ms, waiting until about 600 ms, then
    // fading. The check at 750 ms finds it half faded, so the whole run takes about 900 ms.
    phone_.step_ms(100);
    EXPECT_LT(splash_->scale_x(), 1.2);
    phone_.step_ms(250);
    EXPECT_DOUBLE_EQ(1, splash_->scale_x());
    EXPECT_NEAR(384, splash_->x() + splash_->width() / 2, 1) << "centred across the screen";
    EXPECT_DOUBLE_EQ(1, splash_->alpha()) << "waiting";
    phone_.step_ms(250 + 150);
    EXPECT_NEAR(0.5, splash_->alpha(), 0.15) << "fading linearly";
    EXPECT_TRUE(splash_->refresh(5)) << "a new count during the fade";
    EXPECT_DOUBLE_EQ(1, splash_->alpha());
    EXPECT_EQ("5", text_of(splash_->text()));
    // The old run had only about 150 ms left, so being visible 600 ms later shows that the new
    // count began its own run. That one is over by 1000 ms.
    phone_.step_ms(600);
    EXPECT_TRUE(splash_->visible()) << "the animation started again";
    phone_.step_ms(400);
    EXPECT_FALSE(splash_->visible());
    EXPECT_DOUBLE_EQ(1, splash_->alpha()) << "ready for the next pop";

    splash_->refresh(3);
    // The hide comes before any time has passed, and 2000 ms is longer than a whole run, so a
    // surviving animation would show itself in the checks below.
    splash_->set_visible(false);
    EXPECT_FALSE(splash_->visible());
    phone_.step_ms(2000);
    EXPECT_FALSE(splash_->visible()) << "a hide stops the animation";
    EXPECT_DOUBLE_EQ(1, splash_->alpha());
}

}  // namespace
