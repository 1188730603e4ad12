// The pause popup drawn from the atlas the asset build made, opened through
// the popup manager with the two functions the bottom bar of the game
// screen gives it.
#include "ui/popups/pause/pause.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../popup/popup_fixture.h"
#include "common_lib/stage/stage_enum.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_manager.h"
#include "runtime/io/file_roots.h"
#include "runtime/text/fonts.h"
#include "support/built_archive.h"
#include "support/readable_text.h"
#include "support/screenshot_file.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/pause/btn_select_bgm.h"
#include "ui/popups/pause/btn_select_sound.h"
#include "ui/popups/pause/pause_popups.h"
#include "ui/util/scale9_btn.h"

namespace ui::popups::pause {
namespace {

namespace fs = std::filesystem;
using common_lib::stage::stage_enum;
using ui::popup::gpu::popup_enums;

// Opens the pause popup over the game screen and counts what it calls back: the resume and exit
// functions handed over in the payload, and the music event on the game bus. SetUp loads the saved
// options from a temporary storage folder and changes to the game stage, because the popup refuses
// to stay up on another one. Tests open it with `bar_functions()`, press its buttons with real
// taps and compare the counters. The popup is hidden, not destroyed, between showings, so
// functions from an earlier showing can still be called.
class pause_test : public ui_test::popup_fixture {
public:
    void SetUp() override {
        popup_fixture::SetUp();
        // Set before `load()`, so that the options are read from and saved to the test's own
        // folder.
        rt::file_roots::current().set_storage_dir(root_ / "storage");
        logic::game::save_data::getInstance().load();
        pause_popups::install();
        // Replaces the maker that `install()` registered with one that also notes the popup in
        // `made_pause_`, which `open()` waits on.
        ui::popup::gpu::popup_factory::getInstance().add_kind(popup_enums::POPUP_PAUSE, [this] {
            auto made = std::make_shared<pause>();
            made_pause_ = made;
            return made;
        });
        logic::lang::lang_manager::getInstance().set_lang(0);
        ASSERT_TRUE(rt::fonts::current().register_pack_file(fs::path(KOLU_APP_DIR) / "font/nanum.pack"));
        unpack_art();
        // Has to come before any `open()`: off the game stage a show hides the popup at once and
        // calls the resume function.
        ASSERT_TRUE(phone_.screens()->change_stage(stage_enum::ID_FIELD));
        bgm_listener_ = logic::game::game_bus::getInstance().add_listener(
            logic::game::game_enum::EVENT_PLAY_BGM, [this](rt::event&) { ++bgm_events_; });
    }
    void TearDown() override {
        // Dropped first, since the listener counts into this fixture and must not be called while
        // the rest is taken down.
        bgm_listener_ = {};
        popups().remove_item(popup_enums::POPUP_PAUSE);
        popup_fixture::TearDown();
    }

    void unpack_art() {
        std::string error;
        std::map<std::string, std::vector<std::uint8_t>> archive = kolu_test::built_archive_files(error);
        ASSERT_TRUE(error.empty()) << error;
        for (const char* name : {"images/popups/pause/pause.xml", "images/popups/pause/pause.png"}) {
            // Checked before `archive[name]` is used, which would quietly add an empty entry for a
            // missing name and write an empty file.
            ASSERT_EQ(1u, archive.count(name)) << name;
            fs::create_directories((root_ / name).parent_path());
            std::ofstream(root_ / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(archive[name].data()),
                       static_cast<std::streamsize>(archive[name].size()));
        }
    }

    // The argument the bottom bar gives: each function counts its calls.
    rt::payload bar_functions() {
        // "callback1" is the resume function and "callback2" the exit function; the popup finds
        // them by these keys. Both lambdas hold `this`, so they are good only as long as the
        // fixture lives.
        rt::payload arg;
        arg.set("callback1", rt::payload_callable([this](const rt::payload&) {
                    ++resumed_;
                    return rt::payload{};
                }));
        arg.set("callback2", rt::payload_callable([this](const rt::payload&) {
                    ++left_;
                    return rt::payload{};
                }));
        return arg;
    }

    // Also used for a second showing: `made_pause_` then still points to the popup built the first
    // time, and the wait is only for it to become visible again.
    std::shared_ptr<pause> open(const rt::payload& in_arg) {
        EXPECT_TRUE(popups().show(popup_enums::POPUP_PAUSE, in_arg));
        frames_until([&] { return made_pause_.lock() && made_pause_.lock()->visible(); });
        frames(20);  // the overlay has faded in
        return made_pause_.lock();
    }

    // Taps the middle of the object, then runs two frames so that the press has taken effect
    // before the caller checks it.
    void tap_on(const rt::display_object& in_object) {
        const rt::rect box = in_object.bounds_in(&phone_.app().stage());
        phone_.app().tap_px(box.x + box.width / 2, box.y + box.height / 2);
        frames(2);
    }

    std::weak_ptr<pause> made_pause_;
    // The counters start at 0 in every test, because the test framework builds a new fixture
    // object for each one.
    int resumed_ = 0;
    int left_ = 0;
    int bgm_events_ = 0;
    rt::subscription bgm_listener_;
};

TEST_F(pause_test, resume_calls_the_bars_resume_once_and_hides) {
    auto popup = open(bar_functions());
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->visible());
    kolu_test::save_screenshot(phone_.app().screenshot(), "pause_popup.png");
    kolu_test::expect_readable_texts(phone_.app().stage(), *popup, [&] { return phone_.app().screenshot(); }, "pause");
    tap_on(*popup->btn_resume());
    // The first press has already hidden the popup; this one must not reach the resume function
    // again.
    tap_on(*popup->btn_resume());
    EXPECT_EQ(1, resumed_) << "a second press in one showing does nothing";
    EXPECT_EQ(0, left_);
    EXPECT_FALSE(popup->visible());
}

TEST_F(pause_test, exit_calls_the_bars_exit_and_a_show_without_argument_keeps_the_functions) {
    auto popup = open(bar_functions());
    ASSERT_TRUE(popup);
    tap_on(*popup->btn_exit());
    EXPECT_EQ(1, left_);
    // An empty payload carries no functions, so the resume press below can only count if the popup
    // kept those of the first showing. The same pointer shows that it was not built anew.
    ASSERT_EQ(popup, open({})) << "built once and kept";
    EXPECT_TRUE(popup->visible());
    tap_on(*popup->btn_resume());
    EXPECT_EQ(1, resumed_) << "the functions of the earlier showing stay";
}

TEST_F(pause_test, a_tap_outside_does_not_close_it) {
    auto popup = open(bar_functions());
    ASSERT_TRUE(popup);
    // A point in the screen's corner, away from the popup. The sum of both counters must stay 0,
    // so neither function may be called.
    phone_.app().tap_px(5, 5);
    frames(5);
    EXPECT_TRUE(popup->visible());
    EXPECT_EQ(0, resumed_ + left_);
}

TEST_F(pause_test, a_show_off_the_game_screen_hides_at_once_and_gives_the_run_back) {
    auto popup = open(bar_functions());
    ASSERT_TRUE(popup);
    // Brings the resume count to 1 and hides the popup, so that the next show starts from a hidden
    // one.
    tap_on(*popup->btn_resume());
    ASSERT_TRUE(phone_.screens()->change_stage(stage_enum::ID_IDLE));
    // Called on the popup itself to see its own answer. The refusal calls resume once more, 1 + 1
    // = 2, so the run is not left paused with no popup to end it.
    EXPECT_FALSE(popup->show(bar_functions()));
    EXPECT_FALSE(popup->visible());
    EXPECT_EQ(2, resumed_) << "the refused pause resumes the run";
    EXPECT_EQ(0, left_);
}

TEST_F(pause_test, presses_after_the_screen_changed_only_hide) {
    auto popup = open(bar_functions());
    ASSERT_TRUE(popup);
    // Here the screen changes while the popup is up, unlike the test above; the exit press then
    // hides it without calling either function.
    ASSERT_TRUE(phone_.screens()->change_stage(stage_enum::ID_IDLE));
    tap_on(*popup->btn_exit());
    EXPECT_FALSE(popup->visible());
    EXPECT_EQ(0, resumed_ + left_);
}

TEST_F(pause_test, the_switches_flip_the_stored_options_and_show_their_strikes) {
    auto& options = logic::game::save_data::getInstance();
    // Saved before the opening, with the music left on, so the two buttons must start in different
    // states.
    options.set_use_effect(false);
    auto popup = open(bar_functions());
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->btn_bgm()->is_stopped());
    EXPECT_TRUE(popup->btn_sound()->is_stopped()) << "opens with the saved options";
    // A button counts as stopped when its option is off, so turning the effects on clears the
    // strike.
    tap_on(*popup->btn_sound()->btn());
    EXPECT_TRUE(options.use_effect());
    EXPECT_FALSE(popup->btn_sound()->is_stopped());
    tap_on(*popup->btn_bgm()->btn());
    EXPECT_FALSE(options.use_bgm());
    EXPECT_TRUE(popup->btn_bgm()->is_stopped());
    // Still 1 after a press on each switch, so the sound switch sends no music event; the second
    // music press makes it 2.
    EXPECT_EQ(1, bgm_events_);
    tap_on(*popup->btn_bgm()->btn());
    EXPECT_TRUE(options.use_bgm());
    EXPECT_EQ(2, bgm_events_);
    EXPECT_TRUE(popup->visible()) << "the switches keep the popup open";
    EXPECT_EQ(0, resumed_ + left_);
}

}  // namespace
}  // namespace ui::popups::pause
