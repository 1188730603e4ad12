// The chapter-end popup's search of what is left to play, and its rows.
#include "ui/popups/chapter_book/chapter_book_fixture.h"

#include "logic/all_world/local_data.h"
#include "support/screenshot_file.h"
#include "ui/popups/chapter_end/chapter_end.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/stage_data/local_data.h"
#include "logic/stage_data/stage_data_manager.h"

namespace chapter_book_test {
namespace {

using ui::popups::chapter_end::chapter_end;

// Shared ground for the tests below: the star counts of worlds and stages are set first, then the
// popup is shown and asked what it found.
struct chapter_end_test : chapter_book_fixture {
    // The tables are loaded before the worlds are counted, since world_of and row_of are asked
    // about levels right after. A failed load leaves SetUp at the assertion, with levels_ still 0.
    void SetUp() override {
        chapter_book_fixture::SetUp();
        ASSERT_TRUE(load_tables());
        open();
        // Levels are counted from 1 until world_of gives a negative index, and levels_ keeps the
        // last one that had a world: if level 5 is the first without one, levels_ ends at 4.
        for (std::uint32_t level = 1; 0 <= world_of(level); ++level) levels_ = level;
    }
    // The popup goes before the base fixture is torn down, also when a test stopped early at an
    // assertion with it still open.
    void TearDown() override {
        popups().remove_item(popup_enums::POPUP_CHAPTER_END);
        chapter_book_fixture::TearDown();
    }
    // Every stage of the main path of that world at three stars, but the
    // one left short (stars only ever rise).
    static void stage_stars(std::uint32_t in_level, std::int32_t in_short_stage) {
        // Inserting a node already met gives false, so the walk ends on a path that loops back as
        // well as at its end.
        std::set<const logic::world::connection_data*> seen;
        for (auto* node = row_of(in_level).root_stage(); node && seen.insert(node).second; node = node->first_next())
            logic::stage_data::info::stage_info_manager::getInstance()
                .get_data(static_cast<std::uint32_t>(node->index()))
                ->set_info(100, node->index() == in_short_stage ? 2 : 3);
    }
    // Every world holds what the next one needs, every stage three stars
    // but the one left short.
    void all_done(std::int32_t in_short_stage = -1) {
        for (std::uint32_t level = 1; level <= levels_; ++level) {
            stage_stars(level, in_short_stage);
            // No row follows the last world, so it gets a fixed 200 instead of a next need. The
            // others hold exactly the need, the smallest count that is not short.
            set_stars(level, level < levels_ ? row_of(level + 1).need_star() : 200);
        }
    }
    // Returns a value, so it can only use EXPECT; ASSERT needs a void function. A popup that never
    // came up therefore reaches the caller as null, to be checked there.
    std::shared_ptr<chapter_end> shown_end() {
        EXPECT_TRUE(popups().show(popup_enums::POPUP_CHAPTER_END));
        EXPECT_TRUE(frames_until([] { return is_up(popup_enums::POPUP_CHAPTER_END); }));
        frames(40);
        return find_popup<chapter_end>();
    }

    // The highest level that has a world, counted in SetUp.
    std::uint32_t levels_ = 0;
};

// Here the search comes up empty: stage_index is -1, and the button that would lead to a stage is
// off.
TEST_F(chapter_end_test, with_everything_done_only_the_totals_show_and_the_stage_button_is_off) {
    all_done();
    auto popup = shown_end();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->stage_index(), -1);
    EXPECT_FALSE(popup->stage_button()->enabled());
    EXPECT_FALSE(popup->chapter_star_title()->visible());
    std::uint32_t total = 0;
    for (std::uint32_t level = 1; level <= levels_; ++level) total += worlds().get_star(level);
    const std::uint32_t last = logic::stage_data::info::stage_info_manager::getInstance().last_level();
    // Three stars can be had on each stage, so a last level of 100 would read "/300". A last level
    // of 0 would make the expected text meaningless, hence the check first.
    ASSERT_LT(0u, last);
    EXPECT_EQ(popup->total_star_text()->text(), std::to_string(total) + "/" + std::to_string(3 * last))
        << "the total counts every world";
    EXPECT_EQ(popup->desc_text()->text(), "새로운 챕터를\n준비하고 있어요!");
}

TEST_F(chapter_end_test, a_world_short_of_the_next_world_s_need_is_found_first_and_its_stage_offered) {
    // The second stage of world 3 is the short one, not the root, so the search has to pass a
    // stage with three stars before it finds its answer.
    const auto* first3 = row_of(3).root_stage();
    all_done(first3->first_next()->index());
    // World 2 holds exactly what world 3 needs: not short. World 3 is short of world 4's need.
    set_stars(3, row_of(4).need_star() - 1);
    auto popup = shown_end();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->world_level(), 3);
    EXPECT_EQ(popup->world_index(), world_of(3));
    EXPECT_EQ(popup->need_star(), row_of(4).need_star());
    EXPECT_EQ(popup->current_star(), row_of(4).need_star() - 1);
    EXPECT_EQ(popup->stage_index(), first3->first_next()->index()) << "the first stage of world 3 short of three";
    EXPECT_TRUE(popup->stage_button()->enabled());
    EXPECT_TRUE(popup->chapter_star_title()->visible());
    EXPECT_EQ(popup->chapter_star_title()->text(), "챕터 3에서 모은 별");
    EXPECT_EQ(popup->chapter_star_text()->text(), std::to_string(row_of(4).need_star() - 1));
    EXPECT_EQ(popup->chapter_need_text()->text(), "/" + std::to_string(row_of(4).need_star()));
    kolu_test::save_screenshot(phone_.app().screenshot(), "chapter_end.png");

    // Only the stage rises from two stars to three; the world's own count stays one below the
    // need. World 3 is thus still the one found, but no stage in it is short, and the boss stage
    // is offered instead.
    stage_stars(3, -1);
    // Taken away before it is shown again, so that the values read next come from a new show.
    popups().remove_item(popup_enums::POPUP_CHAPTER_END);
    frames(5);
    popup = shown_end();
    EXPECT_EQ(popup->stage_index(), row_of(3).boss_stage()->index()) << "with all at three stars, the last stage";

    popup->press_stage();
    EXPECT_TRUE(frames_until([] { return !is_up(popup_enums::POPUP_CHAPTER_END); }));
}

TEST_F(chapter_end_test, a_stage_short_of_three_in_the_last_world_needs_sixty_stars_there_is_no_world_after) {
    const auto* root = row_of(levels_).root_stage();
    all_done(root->index());
    // 123 is already above the 60 asked for, so it is the stage short of three that makes the last
    // world the answer, not its star count. It also differs from the 200 set by all_done, which
    // shows that the text follows the current value.
    set_stars(levels_, 123);
    auto popup = shown_end();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->world_level(), static_cast<std::int32_t>(levels_));
    EXPECT_EQ(popup->stage_index(), root->index());
    EXPECT_EQ(popup->chapter_star_text()->text(), "123");
    EXPECT_EQ(popup->chapter_need_text()->text(), "/60");
}

}  // namespace
}  // namespace chapter_book_test

namespace chapter_book_test {
namespace {

// The survival button enters survival mode as the map's icon does: offline
// at once, the survival stage made current and "event_start" raised.
TEST_F(chapter_end_test, the_survival_button_closes_the_popup_and_enters_survival_mode) {
    all_done();
    auto popup = shown_end();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->survival_button());
    EXPECT_EQ(popup->survival_button()->text_field()->text(), "무한모드 하러 가기");
    int starts = 0;
    // Declared after the counter it captures by reference, so it is destroyed before the counter
    // is.
    rt::subscription start = logic::game::game_bus::getInstance().add_listener(
        logic::game::game_enum::EVENT_START, [&](rt::event&) { ++starts; });
    // A tap made too early would look just like a button that does nothing, so readiness is
    // asserted first.
    ASSERT_TRUE(touchable_now());
    tap_on(*popup->survival_button());
    // The event and the current stage are checked straight after the tap, with no wait between;
    // only the closing is given frames.
    EXPECT_EQ(1, starts);
    EXPECT_EQ(logic::stage_data::local_data::getInstance().survival_mode_index(),
              logic::stage_data::stage_data_manager::getInstance().current_stage()->index());
    EXPECT_TRUE(frames_until([] { return !is_up(popup_enums::POPUP_CHAPTER_END); }));
}

}  // namespace
}  // namespace chapter_book_test
