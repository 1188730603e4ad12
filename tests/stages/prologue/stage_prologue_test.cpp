// The prologue screen as the end of start-up opens it: leafing through the
// pages, skipping with its question, starting from the last page, and going
// on to the world map when its pictures are missing.
#include "stages/prologue/stage_prologue.h"

#include <gtest/gtest.h>

#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/save_data.h"
#include "prologue_fixture.h"
#include "sound/SoundManager.h"
#include "stages/prologue/prologue.h"
#include "stages/prologue/skip.h"
#include "stages/prologue/skip_popup.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/util/gpu/button.h"

namespace prologue_test {
namespace {

using logic::game::game_enum;
using stages::prologue::prologue;
using stages::prologue::skip_popup;
using stages::prologue::stage_prologue;

// Drives the prologue screen by touches and bus events and checks which page and buttons show,
// when the screen leaves for the world map and what it releases then. The fixture's open() has to
// come before the helpers that read pages or buttons, because those parts exist only while the
// screen is built. Tests that leave use one shared check for a complete departure, often repeated
// some frames later to catch anything that comes back. Store, sounds, popups and screen manager
// are shared singletons, so tests set the state they depend on themselves.
class stage_prologue_test : public prologue_fixture {
public:
    // The defaulted comparison lets one check cover all four buttons. The order is left, right,
    // skip, start, so {false, true, true, false} means that the right arrow and skip show while
    // the left arrow and start do not.
    struct visible_buttons {
        bool left, right, skip, start;
        bool operator==(const visible_buttons&) const = default;
    };
    static visible_buttons buttons() {
        auto s = screen();
        return {s->left_arrow()->visible(), s->right_arrow()->visible(), s->skip_button()->visible(),
                s->start_button()->visible()};
    }
    static int page() { return screen()->pages()->page_index(); }
    // The one page on screen.
    static int visible_page() {
        // Returns the index of the visible page, -1 when none is visible and -2 when several are.
        // With pages 0 and 1 both showing, 0 is noted first and page 1 then finds it taken, so the
        // result is -2 and matches no page index.
        const auto& pages = screen()->pages()->pages();
        int shown_index = -1;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (!pages[i]->visible()) continue;
            if (-1 != shown_index) return -2;
            shown_index = static_cast<int>(i);
        }
        return shown_index;
    }
    // Each tap takes two frames and has to move the page on for the loop to end. On the last page
    // it does nothing, which matters because the right arrow is hidden there.
    void go_to_last_page() {
        while (!screen()->pages()->is_last_page()) tap_on(*screen()->right_arrow());
    }
    // Opens the question and waits until it has popped in.
    void open_question() {
        tap_on(*screen()->skip_button());
        ASSERT_TRUE(frames_until([] { return screen()->confirm()->visible(); }));
        // visible() already holds while the question is still popping in. tap_on aims at an
        // object's bounds at that moment, so the 40 frames let the buttons reach their place
        // first.
        frames(40);
    }
    // The screen object itself stays with the screen manager after leaving; its pages, skip button
    // and question are gone and its state is back to not loaded. The world map is checked by its
    // id only, not by whether it has finished building.
    static bool left_for_the_world_map() {
        return stage_enum::ID_WORLD == screens()->current_stage_id() && !screen()->pages() &&
               !screen()->skip_button() && !screen()->confirm() &&
               common_lib::stage::stage_abstract::NOT_LOADED == screen()->loading_state() && !screen()->visible();
    }
};

TEST_F(stage_prologue_test, the_buttons_follow_the_page_and_the_arrows_never_run_past_either_end) {
    open();
    ASSERT_EQ(prologue::OPENING_PAGE_COUNT, screen()->pages()->page_count());
    EXPECT_NE(std::string::npos, screen()->pages()->page_path().find("images/prologue/img/"));
    EXPECT_EQ(0, visible_page());
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the commas inside the braces.
    EXPECT_EQ((visible_buttons{false, true, true, false}), buttons()) << "first page";
    // The places are noted on the first page as plain coordinates, so that a touch can later land
    // where an arrow stood although the arrow is hidden.
    const rt::rect left_spot = screen()->left_arrow()->bounds_in(&phone_.app().stage());
    const rt::rect right_spot = screen()->right_arrow()->bounds_in(&phone_.app().stage());
    tap_px(left_spot.x + left_spot.width / 2, left_spot.y + left_spot.height / 2);
    EXPECT_EQ(0, page()) << "no page before the first";

    tap_on(*screen()->right_arrow());
    EXPECT_EQ(1, page());
    EXPECT_EQ(1, visible_page());
    EXPECT_EQ((visible_buttons{true, true, true, false}), buttons()) << "a middle page";

    go_to_last_page();
    EXPECT_EQ(prologue::OPENING_PAGE_COUNT - 1, page());
    EXPECT_EQ((visible_buttons{true, false, false, true}), buttons()) << "last page";
    // Start stands in the right arrow's corner; out of the way, a touch
    // there finds no arrow.
    screen()->start_button()->set_visible(false);
    tap_px(right_spot.x + right_spot.width / 2, right_spot.y + right_spot.height / 2);
    EXPECT_EQ(prologue::OPENING_PAGE_COUNT - 1, page()) << "no page past the last";
    screen()->start_button()->set_visible(true);

    // One tap fewer than there are pages leads from the last back to the first: with 5 pages, 4
    // taps go from index 4 to 0.
    for (int i = 0; i < prologue::OPENING_PAGE_COUNT - 1; ++i) tap_on(*screen()->left_arrow());
    EXPECT_EQ(0, page());
    EXPECT_EQ(0, visible_page());
    EXPECT_EQ((visible_buttons{false, true, true, false}), buttons());
}

TEST_F(stage_prologue_test, skip_leaves_only_after_yes_while_no_and_a_touch_outside_keep_the_page) {
    open();
    tap_on(*screen()->right_arrow());
    tap_on(*screen()->right_arrow());

    open_question();
    save_shot("prologue_skip_question.png");
    tap_on(*screen()->confirm()->no_button());
    ASSERT_TRUE(frames_until([] { return !screen()->confirm()->visible(); }));
    EXPECT_EQ(stage_enum::ID_PROLOGUE, screens()->current_stage_id());
    EXPECT_EQ(2, page());

    open_question();
    // This point near the picture's corner lies outside the question, which has to close it just
    // as No does and leave page index 2 in place.
    tap_px(20, 20);
    ASSERT_TRUE(frames_until([] { return !screen()->confirm()->visible(); }));
    EXPECT_EQ(stage_enum::ID_PROLOGUE, screens()->current_stage_id());
    EXPECT_EQ(2, page());

    open_question();
    tap_on(*screen()->confirm()->yes_button());
    // No wait is needed: the screen has left within the two frames of the tap.
    EXPECT_TRUE(left_for_the_world_map());
    frames(5);
    EXPECT_TRUE(left_for_the_world_map()) << "what was taken apart stays gone";
}

TEST_F(stage_prologue_test, start_on_the_last_page_leaves_at_once_without_asking) {
    open();
    go_to_last_page();
    tap_on(*screen()->start_button());
    EXPECT_TRUE(left_for_the_world_map());
    // A question that came up late would appear in these frames, so its absence is checked after
    // them.
    frames(5);
    EXPECT_FALSE(ui::popup::gpu::popup_manager::getInstance().is_show(ui::popup::gpu::popup_enums::POPUP_COMMON));
}

TEST_F(stage_prologue_test, a_show_marks_the_prologue_seen_in_the_saved_game_store) {
    logic::game::save_data& store = logic::game::save_data::getInstance();
    // The flag may already be set from an earlier show, so it is cleared first; otherwise the
    // check after open() would prove nothing.
    store.set_did_show_prologue(false);
    open();
    EXPECT_TRUE(store.did_show_prologue());
    // Read back from the store, not only kept in memory.
    ASSERT_TRUE(store.load());
    EXPECT_TRUE(store.did_show_prologue());
}

TEST_F(stage_prologue_test, the_play_music_event_brings_back_the_out_of_game_music_while_shown_only) {
    open();
    sound::SoundManager& sounds = sound::SoundManager::getInstance();
    EXPECT_EQ(sound::sound_enum::BGM_OUTGAME, sounds.current_bgm_index()) << "the show starts it";
    sounds.play_bgm(sound::sound_enum::BGM_GAME);
    // The other music must really be playing before the event is sent, or the next check would
    // pass without the event having done anything.
    ASSERT_EQ(sound::sound_enum::BGM_GAME, sounds.current_bgm_index());
    logic::game::game_bus::dispatch_event(game_enum::EVENT_PLAY_BGM);
    EXPECT_EQ(sound::sound_enum::BGM_OUTGAME, sounds.current_bgm_index());

    go_to_last_page();
    tap_on(*screen()->start_button());
    // The same two steps as above now have to end the other way round: the screen has left, so the
    // event must leave the game music alone.
    sounds.play_bgm(sound::sound_enum::BGM_GAME);
    logic::game::game_bus::dispatch_event(game_enum::EVENT_PLAY_BGM);
    EXPECT_EQ(sound::sound_enum::BGM_GAME, sounds.current_bgm_index()) << "a screen that left no longer listens";
}

TEST_F(stage_prologue_test, the_back_key_asks_whether_to_leave_the_game_and_ok_exits) {
    open();
    bool exit_asked = false;
    // The listener writes to exit_asked by reference. It is declared after the flag and so
    // destroyed before it.
    rt::subscription exit_listener = logic::game::game_bus::getInstance().add_listener(
        game_enum::EVENT_EXIT_GAME, [&](rt::event&) { exit_asked = true; });
    // The message popup as the game makes it, kept in sight.
    using ui::popups::common::common_popup;
    // A weak pointer gives the test access to the popup without keeping it alive, so a successful
    // lock() below shows that the game still holds it.
    std::weak_ptr<common_popup> made;
    auto& factory = ui::popup::gpu::popup_factory::getInstance();
    // This replaces the maker for the common popup in the shared factory. The new one keeps a
    // reference to the local variable made, so it must not stay there after the test.
    factory.add_kind(ui::popup::gpu::popup_enums::POPUP_COMMON, [&made] {
        auto popup = std::make_shared<common_popup>();
        made = popup;
        return popup;
    });
    logic::game::game_bus::dispatch_event(game_enum::EVENT_TOUCH_BACK_BTN);
    auto& popups = ui::popup::gpu::popup_manager::getInstance();
    ASSERT_TRUE(frames_until([&] { return popups.is_show(ui::popup::gpu::popup_enums::POPUP_COMMON); }));
    frames(40);
    ASSERT_TRUE(made.lock());
    EXPECT_EQ(stage_enum::ID_PROLOGUE, screens()->current_stage_id());
    EXPECT_FALSE(exit_asked) << "only OK exits";
    tap_on(*made.lock()->button_of(common_popup::BTN_OK));
    EXPECT_TRUE(exit_asked);
    // The popup manager outlives the test, so the popup is taken out for the tests that follow.
    popups.remove_item(ui::popup::gpu::popup_enums::POPUP_COMMON);
    // A maker that refers to nothing local goes back in. With the earlier one left in place, the
    // next common popup would write to a variable that no longer exists.
    factory.add_kind(ui::popup::gpu::popup_enums::POPUP_COMMON, [] { return std::make_shared<common_popup>(); });
}

TEST_F(stage_prologue_test, a_screen_switched_away_during_its_build_never_shows_itself) {
    ASSERT_TRUE(screens()->change_stage(stage_enum::ID_PROLOGUE));
    // No frame runs between the two switches, so the prologue's build is cut off before it can
    // finish. The 60 frames after it give a leftover build a second to show itself wrongly.
    ASSERT_TRUE(screens()->change_stage(stage_enum::ID_IDLE));
    frames(60);
    EXPECT_FALSE(screen()->visible());
    EXPECT_EQ(common_lib::stage::stage_abstract::NOT_LOADED, screen()->loading_state());
    EXPECT_FALSE(screen()->pages());
    open();
    EXPECT_EQ(0, page()) << "the next visit builds afresh";
}

TEST_F(stage_prologue_test, a_missing_page_or_atlas_goes_on_to_the_world_map) {
    for (const char* missing : {"images/prologue/img/4.jpg", "images/prologue/prologue.xml"}) {
        SCOPED_TRACE(missing);
        fs::remove(root_ / missing);
        // The switch itself succeeds even with a file missing; the failure comes up during the
        // build, which then moves on to the world map.
        ASSERT_TRUE(screens()->change_stage(stage_enum::ID_PROLOGUE));
        EXPECT_TRUE(frames_until(left_for_the_world_map));
        // Going to the idle screen makes the next round a new visit, and unpacking again restores
        // the removed file, so each round runs with exactly one file missing.
        screens()->change_stage(stage_enum::ID_IDLE);
        unpack_art();
    }
}

// Saves pictures for a person to look at; the test itself checks only that the screen opens and
// the files can be written. The 10 frames after a page change let the new page settle before it is
// captured.
TEST_F(stage_prologue_test, a_page_looks_finished) {
    open();
    save_shot("prologue_page1.png");
    tap_on(*screen()->right_arrow());
    frames(10);
    save_shot("prologue_page2.png");
    go_to_last_page();
    frames(10);
    save_shot("prologue_last_page.png");
}

}  // namespace
}  // namespace prologue_test
