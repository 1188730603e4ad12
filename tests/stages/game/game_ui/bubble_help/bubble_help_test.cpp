/*
 * Checks the heroine's help bubble: the text for each type, the pop, wait and shrink over time,
 * the move to her other side, and how often each hint is drawn for a tap. The bubble hangs on a
 * container standing in for her, so its x and y are offsets from her place. Tests call show, hide
 * or set_direction, step the app by a chosen time and read visibility, scale, place and text. The
 * times fit a wait of one second before an automatic hide and a shrink of about 300 ms.
 */
#include "stages/game/game_ui/bubble_help/bubble_help.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "runtime/core/loop.h"
#include "runtime/display/asset_registry.h"
#include "runtime/io/file_roots.h"
#include "runtime/text/fonts.h"
#include "stages/game/game_ui/bubble_help/bubble_help_enum.h"
#include "support/app/stepped_app.h"
#include "support/game_settings.h"
#include "ui/popups/built_art.h"
#include "support/screenshot_file.h"

namespace {

using stages::game::game_ui::bubble_help::bubble_help;
using stages::game::game_ui::bubble_help::bubble_help_enum;

// Looks the text up in the language set at that moment, so the expected wording follows the
// language files and isn't fixed in the tests.
std::string text_of(std::int32_t in_id) { return logic::lang::text_of(in_id); }

// The bubble as the heroine carries it: a child of a figure standing on
// the board, with the real ingame atlas and the real texts.
class bubble_help_test : public ::testing::Test {
protected:
    bubble_help_test() {
        art_.register_atlas("ingame");
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        logic::lang::lang_manager::getInstance().set_lang(logic::lang::lang_enum::LANG_CHN);
        // EXPECT, because gtest's ASSERT macros can't be used in a constructor. A font that fails
        // to load is reported and the test still runs.
        EXPECT_TRUE(rt::fonts::current().register_pack_file(std::filesystem::path(KOLU_APP_DIR) / "font/nanum.pack"));
        heroine_->set_position(384, 900);
        phone_.stage().add_child(heroine_);
        bubble_ = std::make_shared<bubble_help>();
        heroine_->add_child(bubble_);
    }
    ~bubble_help_test() override { rt::asset_registry::main().remove_atlas("ingame"); }

    // Gives "" both for an empty text and for a bubble with no text part, as after clear(); a test
    // that must tell them apart looks at text() itself.
    std::string shown_text() const { return bubble_->text() ? bubble_->text()->text() : ""; }

    kolu_test::game_settings settings_;
    ui_test::built_art art_;
    kolu_test::stepped_app phone_;
    std::shared_ptr<rt::container> heroine_ = std::make_shared<rt::container>();
    std::shared_ptr<bubble_help> bubble_;
};

TEST_F(bubble_help_test, each_type_shows_its_text_and_an_unknown_type_an_empty_bubble) {
    EXPECT_FALSE(bubble_->visible()) << "hidden until first shown";
    EXPECT_FALSE(bubble_->touchable());
    using logic::lang::lang_enum;
    const std::map<std::uint32_t, std::int32_t> texts{
        {bubble_help_enum::TYPE_MATCH, lang_enum::TXT_BUBBLE_HELP_MATCH},
        {bubble_help_enum::TYPE_AUTO_MOVE, lang_enum::TXT_BUBBLE_HELP_AUTO_MOVE},
        {bubble_help_enum::TYPE_HELP_SEC3, lang_enum::TXT_BUBBLE_HELP_STRUGGLE_SEC3},
        {bubble_help_enum::TYPE_THANKS, lang_enum::TXT_BUBBLE_HELP_THANKS},
        {bubble_help_enum::TYPE_OOPS, lang_enum::TXT_BUBBLE_HELP_OOPS},
        {bubble_help_enum::TYPE_HELP_SEC2, lang_enum::TXT_BUBBLE_HELP_STRUGGLE_SEC2},
        {bubble_help_enum::TYPE_HELP_SEC1, lang_enum::TXT_BUBBLE_HELP_STRUGGLE_SEC1},
        {bubble_help_enum::TYPE_DONT_TOUCH, lang_enum::TXT_BUBBLE_HELP_DONT_TOUCH},
        {bubble_help_enum::TYPE_NEED_GOLD, lang_enum::TXT_BUBBLE_HELP_NEED_GOLD},
        {bubble_help_enum::TYPE_MISSION_NOTICE, lang_enum::TXT_BUBBLE_HELP_MISSION_NOTICE},
    };
    for (const auto& [type, id] : texts) {
        // The shows follow each other without a hide, so each must replace the text left by the
        // one before.
        bubble_->show(type, false);
        EXPECT_FALSE(text_of(id).empty()) << "the language file holds the text of type " << type;
        EXPECT_EQ(text_of(id), shown_text()) << "type " << type;
    }
    // The loop above left a real text in the bubble, so an empty one here shows that an unknown
    // type wipes it and doesn't just leave it alone.
    for (std::uint32_t type : {bubble_help_enum::TYPE_NONE, 11u, 200u}) {
        bubble_->show(type, false);
        EXPECT_TRUE(bubble_->visible());
        EXPECT_EQ("", shown_text()) << "type " << type;
    }
}

TEST_F(bubble_help_test, it_pops_in_stays_and_shrinks_away_on_the_frame_clock) {
    bubble_->show(bubble_help_enum::TYPE_MATCH, false);
    EXPECT_TRUE(bubble_->visible());
    phone_.step_ms(100);
    EXPECT_LT(bubble_->scale_x(), 1.2) << "popping";
    // 400 ms after the show the pop must be over, with scale and place at their exact resting
    // values.
    phone_.step_ms(300);
    EXPECT_DOUBLE_EQ(1, bubble_->scale_x());
    EXPECT_DOUBLE_EQ(bubble_help::LEFT_X, bubble_->x());
    EXPECT_DOUBLE_EQ(bubble_help::Y, bubble_->y());
    phone_.step_ms(5000);
    EXPECT_TRUE(bubble_->visible()) << "without auto-hide it stays until hidden";

    bubble_->hide(true);
    // Half of a 300 ms linear shrink: 1 - 150 / 300 = 0.5, with 0.1 allowed for frame steps. The
    // next 200 ms bring it to 350, past the end.
    phone_.step_ms(150);
    EXPECT_TRUE(bubble_->visible());
    EXPECT_NEAR(0.5, bubble_->scale_x(), 0.1) << "shrinking linearly";
    phone_.step_ms(200);
    EXPECT_FALSE(bubble_->visible());
    // Once hidden, the bubble is back at full scale with no text, so the next show doesn't inherit
    // the end of the shrink.
    EXPECT_DOUBLE_EQ(1, bubble_->scale_x());
    EXPECT_EQ("", shown_text());
    EXPECT_DOUBLE_EQ(bubble_help::LEFT_X, bubble_->x()) << "back at its place for the next show";

    bubble_->hide(true);
    EXPECT_FALSE(bubble_->visible()) << "hiding a hidden bubble does nothing";
    bubble_->show(bubble_help_enum::TYPE_THANKS, false);
    bubble_->hide(false);
    EXPECT_FALSE(bubble_->visible()) << "hidden at once";
    EXPECT_EQ("", shown_text());
}

TEST_F(bubble_help_test, only_the_latest_show_decides_when_it_hides_by_itself) {
    bubble_->show(bubble_help_enum::TYPE_THANKS, true);
    // One second of waiting, then the 300 ms shrink with 50 ms to spare.
    phone_.step_ms(1000 + 350);
    EXPECT_FALSE(bubble_->visible()) << "a second, then the shrink";

    bubble_->show(bubble_help_enum::TYPE_THANKS, true);
    phone_.step_ms(700);
    bubble_->show(bubble_help_enum::TYPE_OOPS, true);
    // Now 1400 ms after the first show, whose wait would have ended at 1000, but just 700 after
    // the second. That one ends at 1700 and its shrink at 2000, before the 2050 reached below.
    phone_.step_ms(700);
    EXPECT_TRUE(bubble_->visible()) << "the wait restarted at the second show";
    EXPECT_DOUBLE_EQ(1, bubble_->scale_x());
    phone_.step_ms(300 + 350);
    EXPECT_FALSE(bubble_->visible());

    bubble_->show(bubble_help_enum::TYPE_THANKS, true);
    phone_.step_ms(500);
    bubble_->show(bubble_help_enum::TYPE_HELP_SEC3, false);
    phone_.step_ms(10000);
    EXPECT_TRUE(bubble_->visible()) << "a show without auto-hide cancels the earlier one";
    EXPECT_EQ(text_of(logic::lang::lang_enum::TXT_BUBBLE_HELP_STRUGGLE_SEC3), shown_text());

    bubble_->show(bubble_help_enum::TYPE_THANKS, true);
    bubble_->hide(false);
    // If the wait from the first show had survived the hide, it would fire at 1000 ms and take
    // this new bubble away within the 2000 ms stepped.
    bubble_->show(bubble_help_enum::TYPE_MATCH, false);
    phone_.step_ms(2000);
    EXPECT_TRUE(bubble_->visible()) << "an instant hide also cancels the wait";
}

TEST_F(bubble_help_test, a_side_change_moves_and_mirrors_it_and_ends_a_running_animation) {
    EXPECT_EQ(bubble_help::DIR_LEFT, bubble_->current_dir());
    EXPECT_FALSE(bubble_->set_direction(bubble_help::DIR_LEFT, true)) << "the same side changes nothing";
    // The mirroring sits on the picture, not on the bubble: the bubble's own scale belongs to the
    // pop and shrink, and a negative scale there would turn the text round too.
    EXPECT_DOUBLE_EQ(-1, bubble_->picture()->scale_x()) << "left of her, mirrored";

    // Her column going from 4 to 5 mid-pop: the pop ends at full size on
    // her left.
    ASSERT_TRUE(bubble_->set_direction(bubble_help::DIR_RIGHT, true));
    bubble_->show(bubble_help_enum::TYPE_MATCH, false);
    EXPECT_DOUBLE_EQ(bubble_help::RIGHT_X, bubble_->x());
    EXPECT_DOUBLE_EQ(1, bubble_->picture()->scale_x());
    // The pop is still running at 100 ms. The side change must finish it at once, so scale and
    // place are checked before more time passes.
    phone_.step_ms(100);
    ASSERT_TRUE(bubble_->set_direction(bubble_help::DIR_LEFT, true));
    EXPECT_DOUBLE_EQ(1, bubble_->scale_x());
    EXPECT_DOUBLE_EQ(bubble_help::LEFT_X, bubble_->x());
    EXPECT_DOUBLE_EQ(bubble_help::Y, bubble_->y());
    EXPECT_DOUBLE_EQ(-1, bubble_->picture()->scale_x());
    // Long enough for the old pop to have ended, so a leftover animation would show as a wrong x.
    phone_.step_ms(500);
    EXPECT_DOUBLE_EQ(bubble_help::LEFT_X, bubble_->x()) << "the stopped pop moves it no more";
    EXPECT_TRUE(bubble_->visible());

    // Mid-shrink, a side change with the animation stopped hides it.
    bubble_->hide(true);
    // A shrink cut short ends as its full run would, hidden and at scale 1, but at the new side's
    // place.
    phone_.step_ms(100);
    ASSERT_TRUE(bubble_->set_direction(bubble_help::DIR_RIGHT, true));
    EXPECT_FALSE(bubble_->visible());
    EXPECT_DOUBLE_EQ(bubble_help::RIGHT_X, bubble_->x());
    EXPECT_DOUBLE_EQ(1, bubble_->scale_x());

    // Another value is kept as the side but moves nothing.
    ASSERT_TRUE(bubble_->set_direction(7, true));
    // The call returns true because 7 differs from the current side; x stays where the right side
    // put it.
    EXPECT_EQ(7u, bubble_->current_dir());
    EXPECT_DOUBLE_EQ(bubble_help::RIGHT_X, bubble_->x());
}

TEST_F(bubble_help_test, clear_releases_its_parts_and_nothing_fires_afterwards) {
    // Shown with auto-hide so that a wait is pending when clear() drops the parts. The 2000 ms
    // below pass its one second, and neither that nor a later hide may touch the missing text and
    // picture.
    bubble_->show(bubble_help_enum::TYPE_OOPS, true);
    EXPECT_TRUE(bubble_->clear());
    EXPECT_EQ(nullptr, bubble_->text());
    EXPECT_EQ(nullptr, bubble_->picture());
    EXPECT_EQ(0, bubble_->num_children());
    phone_.step_ms(2000);
    bubble_->hide(false);
    EXPECT_FALSE(bubble_->visible());
}

TEST_F(bubble_help_test, a_tap_says_she_runs_by_herself_half_the_time_and_each_hint_a_sixth) {
    // A fixed seed makes the draws repeat from run to run, so the tolerance below can't fail now
    // and then by chance.
    rt::loop::current().rng().seed(42);
    std::map<std::uint32_t, int> counts;
    constexpr int TAPS = 6000;
    for (int i = 0; i < TAPS; ++i) ++counts[bubble_help_enum::get_random_type_when_touch_kolu()];
    // The size is checked first, as operator[] below would add an entry for a type that was never
    // drawn.
    EXPECT_EQ(4u, counts.size());
    // Of 6000 taps, 3000 are expected here and 1000 for each of the three hints, each within 180.
    EXPECT_NEAR(TAPS / 2, counts[bubble_help_enum::TYPE_AUTO_MOVE], TAPS * 0.03);
    for (std::uint32_t type :
         {bubble_help_enum::TYPE_DONT_TOUCH, bubble_help_enum::TYPE_NEED_GOLD, bubble_help_enum::TYPE_MISSION_NOTICE})
        EXPECT_NEAR(TAPS / 6, counts[type], TAPS * 0.03) << "type " << type;
}

// Both sides on screen, for a look at the picture and its text.
TEST_F(bubble_help_test, screenshot_of_both_sides) {
    for (const auto& [dir, name] : {std::pair{bubble_help::DIR_LEFT, "bubble_help_left.png"},
                                    std::pair{bubble_help::DIR_RIGHT, "bubble_help_right.png"}}) {
        // The result is ignored: on the first pass the bubble is already on the left and the call
        // returns false.
        bubble_->set_direction(dir, true);
        bubble_->show(bubble_help_enum::TYPE_AUTO_MOVE, false);
        // Lets the pop finish, so the picture is taken at full size.
        phone_.step_ms(400);
        kolu_test::save_screenshot(phone_.screenshot(), name);
    }
}

}  // namespace
