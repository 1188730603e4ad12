// The costume level-up popup as the popup queue opens it: the level the
// worn set reached, the score bonus of the level just below and of the new
// one, only confirm closing it, and its close letting the queue go on, as
// does a level-up whose art cannot load.
#include "ui/popups/levelup/levelup_character.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "levelup_fixture.h"
#include "logic/game/popup_queue.h"
#include "logic/lang/lang_enum.h"
#include "logic/reward/action_reward/action_reward_data_manager.h"
#include "logic/reward/action_reward/action_reward_enum.h"
#include "support/screenshot_file.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/popup_queue_drain.h"

namespace ui::popups::levelup {
namespace {

using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;
using logic::game::popup_queue;
using ui::popup::popup_queue_drain;

// Experience given to costume set 0 puts a level-up entry in the popup queue, and one pop() of the
// drain opens the popup on LAYER_POPUP_TOP. Later entries need no further pop(): the close of one
// popup lets out the next. Tests that check this put a chapter-clear entry behind the level-up and
// count how often its popup is made.
class levelup_character_test : public ui_test::levelup_fixture {
public:
    std::shared_ptr<levelup_character> popup() {
        return on_layer<levelup_character>(common_lib::layer::layer_enum::LAYER_POPUP_TOP);
    }
    // The worn set earns the experience and the queue is let out once.
    std::shared_ptr<levelup_character> earn_and_pop(std::int64_t in_exp) {
        // EXPECT is used because the fatal ASSERT macros need a function returning void. After a
        // failure the popup may be null, so callers assert it themselves.
        EXPECT_TRUE(progress().set_exp(0, in_exp));
        EXPECT_TRUE(popup_queue_drain::pop());
        EXPECT_TRUE(until_shown<levelup_character>([this] { return popup(); }));
        return popup();
    }
    static std::string level_text(const std::string& in_level) { return text(lang_enum::TXT_LEVEL) + " " + in_level + "!!"; }
};

TEST_F(levelup_character_test, shows_the_level_reached_and_the_bonus_of_the_level_below_it) {
    // Thresholds of set 0: 0, 10, 24, 44, 68, 99, 137, 181, 234 ...;
    // score bonus of rows 3 to 8: 0, 1, 1, 1, 1, 2.
    struct row {
        std::int64_t exp;
        std::uint32_t level;
        std::string title, current, next;
    };
    // Traced with the thresholds above: 50 lies between 44 and 68, so level 4, with the bonuses of
    // rows 3 and 4, 0 and 1. 200 lies between 181 and 234, so level 8, with rows 7 and 8, 1 and 2.
    // At level 39 the title carries a word in place of the number.
    const row rows[] = {
        {50, 4, level_text("4"), "0%", "1%"},
        // From level 1 to level 8 in one run: the left bonus is level 7's.
        {200, 8, level_text("8"), "1%", "2%"},
        {10000, 39, level_text(text(lang_enum::TXT_MAX2)), "9%", "9%"},
    };
    for (const row& r : rows) {
        // Each row climbs from level 1 on its own; otherwise it would start from the experience of
        // the row before.
        progress().reset();
        auto shown = earn_and_pop(r.exp);
        ASSERT_TRUE(shown) << r.exp;
        EXPECT_EQ(r.level, shown->current_level());
        EXPECT_EQ(r.title, shown->txt_level()->text()) << r.exp;
        EXPECT_EQ(r.current, shown->txt_score_current()->text()) << r.exp;
        EXPECT_EQ(r.next, shown->txt_score_next()->text()) << r.exp;
        EXPECT_TRUE(shown->heroine()) << "the heroine is made for the showing";
        // The same 2 and 300 are expected in every row, even for the climb from level 1 to 8: the
        // shown reward does not grow with the number of levels gained.
        EXPECT_EQ("2", shown->reward_panel()->txt_ruby()->text()) << "the action rewards of a level-up";
        EXPECT_EQ("300", shown->reward_panel()->txt_gold()->text());
        tap_on(*shown->confirm_button());
        frames(40);
        EXPECT_FALSE(popup()) << "gone once hidden";
    }
}

// The server may raise what a level-up pays: the panel groups the counts by
// thousands.
TEST_F(levelup_character_test, the_reward_panel_groups_a_raised_count_by_thousands) {
    using logic::reward::action_reward::action_reward_enum;
    auto& actions = logic::reward::action_reward::action_reward_data_manager::getInstance();
    // Changed before the popup opens, and for gold only, so the ruby count must still read 2.
    actions.get_data(action_reward_enum::TYPE_LEVEL_UP_GOLD)->set_reward_count(12000);
    auto shown = earn_and_pop(50);
    ASSERT_TRUE(shown);
    EXPECT_EQ("12,000", shown->reward_panel()->txt_gold()->text());
    EXPECT_EQ("2", shown->reward_panel()->txt_ruby()->text());
}

TEST_F(levelup_character_test, experience_within_a_level_queues_nothing) {
    // 5 stays below the first threshold of 10. The call still returns true because the experience
    // changed; giving the same 5 again below returns false.
    EXPECT_TRUE(progress().set_exp(0, 5));
    EXPECT_EQ(1u, progress().get_level(0)) << "a set starts at level 1";
    EXPECT_EQ(0, progress().get_prev_exp(0));
    EXPECT_FALSE(popup_queue_drain::pop());
    EXPECT_FALSE(progress().get_data(0)->set_exp(5)) << "unchanged";
    EXPECT_FALSE(progress().set_exp(5, 5));
}

TEST_F(levelup_character_test, only_confirm_closes_it_and_its_close_opens_the_next_entry) {
    use_kind(popup_enums::POPUP_CHAPTER_CLEAR);
    ASSERT_TRUE(progress().set_exp(0, 50));
    popup_queue::getInstance().push(popup_queue::TYPE_CHAPTER_CLEAR, rt::payload(2));
    // 60 is still level 4, as 50 was, so no second level-up is queued. The single pop() has two
    // entries to choose from and must take the level-up.
    auto shown = earn_and_pop(60);
    ASSERT_TRUE(shown) << "the level-up came first";
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_CHAPTER_CLEAR));
    tap_outside();
    frames(40);
    ASSERT_TRUE(popup()) << "a touch beside the body does nothing";
    EXPECT_TRUE(shown->visible());
    tap_on(*shown->confirm_button());
    tap_on(*shown->confirm_button());
    frames(40);
    EXPECT_FALSE(popup());
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_CHAPTER_CLEAR));
    EXPECT_EQ(1, made_count_[popup_enums::POPUP_CHAPTER_CLEAR]) << "the double press closed it once";
    // The fixture's TearDown does not remove this kind, so the test has to do it, or the popup
    // would lie over the next test's screen.
    popups().remove_item(popup_enums::POPUP_CHAPTER_CLEAR);
}

TEST_F(levelup_character_test, as_a_player_sees_it) {
    auto shown = earn_and_pop(200);
    ASSERT_TRUE(shown);
    frames(30);
    kolu_test::save_screenshot(phone_.app().screenshot(), "levelup_character.png");
}

TEST_F(levelup_character_test, a_level_up_whose_art_cannot_load_lets_the_queue_go_on) {
    // remove() returns false for a file that is not there, so the ASSERT proves that the art had
    // been unpacked at this path and is now really gone.
    for (const char* file : {"level_up.xml", "level_up.png"})
        ASSERT_TRUE(std::filesystem::remove(root_ / "images/popups/level_up" / file)) << file;
    use_kind(popup_enums::POPUP_CHAPTER_CLEAR);
    ASSERT_TRUE(progress().set_exp(0, 50)) << "a level-up entry waits";
    popup_queue::getInstance().push(popup_queue::TYPE_CHAPTER_CLEAR, rt::payload(2));
    // The only pop() in this test. The chapter-clear popup can therefore come up only if the
    // failed level-up lets the queue go on by itself.
    ASSERT_TRUE(popup_queue_drain::pop());
    frames(40);
    EXPECT_FALSE(popup());
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_CHAPTER_CLEAR)) << "the entry behind it still comes";
    EXPECT_EQ(1, made_count_[popup_enums::POPUP_CHAPTER_CLEAR]);
    popups().remove_item(popup_enums::POPUP_CHAPTER_CLEAR);
}

}  // namespace
}  // namespace ui::popups::levelup
