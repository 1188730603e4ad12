/*
 * Drives the start-up popups from the call or failed write that raises them to the press that
 * answers them. The fixture installs the popups, counts show and hide events on the game bus, and
 * finds a popup by its type on the error layer or as the first child of the common one. Tests wait
 * until a popup is visible and its tween state is 0 before they tap, because a press during a
 * tween may be ignored. Retry functions are counters, so a test can tell which one ran and how
 * often.
 */
#include "ui/popups/network_error/start_up_popups.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../../popup/popup_fixture.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/file_write.h"
#include "runtime/io/local_store.h"
#include "runtime/app/app.h"
#include "runtime/text/fonts.h"
#include "support/screenshot_file.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/network_error/network_error.h"
#include "ui/popups/update_confirm/update_confirm.h"

namespace ui::popups::network_error {
namespace {

using ui::popup::gpu::popup_enums;
using common_lib::layer::layer_enum;

// Kinds 54 and 57 as the program registers them, with their atlas from the
// application directory the asset build filled and the real texts.
class start_up_popups_test : public ui_test::popup_fixture {
public:
    void SetUp() override {
        popup_fixture::SetUp();
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        // The language is chosen before any popup is shown. Expected texts are then fetched from
        // the same manager by key, so the checks hold no literal wording.
        logic::lang::lang_manager::getInstance().set_lang(logic::lang::lang_enum::LANG_CHN);
        start_up_popups::install();
        auto& bus = logic::game::game_bus::getInstance();
        show_sub_ = bus.add_listener(logic::game::game_enum::EVENT_COMMON_POPUP_SHOW, [this](rt::event&) { ++shows_; });
        hide_sub_ = bus.add_listener(logic::game::game_enum::EVENT_COMMON_POPUP_HIDE, [this](rt::event&) { ++hides_; });
    }

    // Returns the first child of the error layer that is a T, or null. The cast decides, so other
    // popups on the layer are passed over and their order does not matter.
    template <class T>
    std::shared_ptr<T> on_error_layer() {
        auto holder = layer(layer_enum::LAYER_ERROR_POPUP);
        for (int i = 0; i < holder->num_children(); ++i)
            if (auto found = std::dynamic_pointer_cast<T>(holder->child_at(i))) return found;
        return nullptr;
    }
    // The popup is looked up again on each check, since it may be added to the layer some frames
    // after the show call. False means it did not come to rest within the wait.
    template <class T>
    bool shown() {
        return frames_until([&] {
            auto p = on_error_layer<T>();
            return p && p->visible() && 0 == p->tween_state();
        });
    }
    // The common popup once it has popped in; none when it does not show.
    std::shared_ptr<common::common_popup> shown_common_popup() {
        std::shared_ptr<common::common_popup> popup;
        const bool shown = frames_until([&] {
            auto holder = layer(layer_enum::LAYER_COMMON_POPUP);
            popup = holder->num_children() ? std::dynamic_pointer_cast<common::common_popup>(holder->child_at(0)) : nullptr;
            return popup && popup->visible() && 0 == popup->tween_state();
        });
        // When the wait runs out, popup may still point at one that is hidden or moving, so the
        // result of the wait decides and not the pointer.
        return shown ? popup : nullptr;
    }
    void tap_on(const rt::display_object& in_object) {
        // Bounds are taken relative to the stage, so the tap lands on the object wherever its
        // parents have moved it. With x 100 and width 60 the tap is at x 130.
        const rt::rect box = in_object.bounds_in(&phone_.app().stage());
        phone_.app().tap_px(box.x + box.width / 2, box.y + box.height / 2);
    }

    int shows_ = 0;
    int hides_ = 0;
    rt::subscription show_sub_;
    rt::subscription hide_sub_;
};

// Covers one popup through two rounds: first a repeated show without a function, then one that
// brings a new function.
TEST_F(start_up_popups_test, the_network_error_retries_once_and_closes_itself) {
    int first = 0;
    int second = 0;
    ASSERT_TRUE(start_up_popups::show_network_error([&] { ++first; }));
    ASSERT_TRUE(shown<network_error>());
    auto popup = on_error_layer<network_error>();
    EXPECT_EQ(popup->message()->text(),
              logic::lang::lang_manager::getInstance().get_text(logic::lang::lang_enum::TXT_NETWORK_UNSTABLE));
    // Shown again without a function it keeps the first; with one it takes it.
    start_up_popups::show_network_error({});
    ASSERT_TRUE(shown<network_error>()) << "the button takes taps once it pops in again";
    tap_on(*popup->retry_button());
    EXPECT_EQ(first, 1);
    // A second press during the hide does nothing.
    tap_on(*popup->retry_button());
    EXPECT_EQ(first, 1);
    frames(60);
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_NETWORK_ERROR));
    EXPECT_EQ(nullptr, on_error_layer<network_error>());
    // The opening call and the repeated one each count as a show, while the press on retry gives a
    // single hide: 2 and 1. The second press adds nothing.
    EXPECT_EQ(shows_, 2);
    EXPECT_EQ(hides_, 1);

    ASSERT_TRUE(start_up_popups::show_network_error([&] { ++first; }));
    ASSERT_TRUE(shown<network_error>());
    start_up_popups::show_network_error([&] { ++second; });
    ASSERT_TRUE(shown<network_error>());
    tap_on(*on_error_layer<network_error>()->retry_button());
    // first is still 1 from the earlier round, so the function given when the popup was reopened
    // was replaced and not run. second goes from 0 to 1.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(start_up_popups_test, a_server_close_hides_the_network_error_without_its_retry) {
    int retries = 0;
    ASSERT_TRUE(start_up_popups::show_network_error([&] { ++retries; }));
    ASSERT_TRUE(shown<network_error>());
    // Outside taps do not close it.
    phone_.app().tap(10, 10);
    // Gives a close time to play out, so that finding the popup afterwards means the tap was
    // ignored and not just slow to act.
    frames(30);
    ASSERT_NE(nullptr, on_error_layer<network_error>());
    EXPECT_TRUE(start_up_popups::hide_network_error());
    // Hiding again while the first hide is under way must do no harm. Its result is left
    // unchecked; what counts is that the popup goes and retries stays 0.
    start_up_popups::hide_network_error();
    frames(60);
    EXPECT_EQ(nullptr, on_error_layer<network_error>());
    EXPECT_EQ(retries, 0);
}

TEST_F(start_up_popups_test, the_update_popup_stays_up_under_every_press) {
    ASSERT_TRUE(start_up_popups::show_update_confirm());
    ASSERT_TRUE(shown<update_confirm::update_confirm>());
    auto popup = on_error_layer<update_confirm::update_confirm>();
    EXPECT_EQ(popup->message()->text(),
              logic::lang::lang_manager::getInstance().get_text(logic::lang::lang_enum::TXT_UPDATE_DESC));
    for (int i = 0; i < 3; ++i) tap_on(*popup->update_button());
    phone_.app().tap(10, 10);
    frames(60);
    EXPECT_TRUE(popup->visible());
    // Comparing the pointers shows that the same popup stayed up, not that it closed and a new one
    // took its place.
    EXPECT_EQ(popup, on_error_layer<update_confirm::update_confirm>());
}

TEST_F(start_up_popups_test, files_that_cannot_be_written_are_told_as_such_and_the_button_retries) {
    int retries = 0;
    ASSERT_TRUE(start_up_popups::show_file_write_failure([&] { ++retries; }));
    std::shared_ptr<common::common_popup> popup = shown_common_popup();
    ASSERT_NE(popup, nullptr);
    const auto& lang = logic::lang::lang_manager::getInstance();
    EXPECT_EQ(popup->message()->text(), lang.get_text(logic::lang::lang_enum::TXT_FILE_WRITE_FAIL));
    // Guards against two keys that resolve to the same words, in which case the check above would
    // pass while the player was told of a network problem.
    EXPECT_NE(popup->message()->text(), lang.get_text(logic::lang::lang_enum::TXT_NETWORK_UNSTABLE));
    kolu_test::save_screenshot(phone_.app().screenshot(), "start_up_files_failure.png");
    tap_on(*popup->button_of(common::common_popup::BTN_CONFIRM));
    EXPECT_EQ(retries, 1);
}

TEST_F(start_up_popups_test, a_store_that_cannot_be_written_tells_the_player_and_the_button_writes_it_again) {
    const std::filesystem::path storage = root_ / "storage";
    std::filesystem::create_directories(storage);
    rt::local_store stars("stage_data", storage);
    stars.set("star", 3);
    // Its folder cannot be written for now.
    const std::filesystem::path blocked = rt::temporary_path_for(stars.record_path());
    // A directory now sits at the path where the store writes its temporary file, so that file
    // cannot be created and the write fails.
    std::filesystem::create_directory(blocked);
    stars.flush();
    // Waits for the write to end and expects failure. The test itself does not ask for the popup
    // that follows; the failed write brings it up.
    ASSERT_FALSE(stars.wait_written());
    std::shared_ptr<common::common_popup> popup = shown_common_popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->message()->text(),
              logic::lang::lang_manager::getInstance().get_text(logic::lang::lang_enum::TXT_FILE_WRITE_FAIL));
    EXPECT_FALSE(std::filesystem::exists(stars.record_path()));

    // The obstacle has to go before the press, or the retry would fail in the same way.
    std::filesystem::remove(blocked);
    tap_on(*popup->button_of(common::common_popup::BTN_CONFIRM));
    // Asked straight after the tap with no wait_written in between, so the retry must have
    // finished writing by then.
    EXPECT_FALSE(rt::local_store::has_unsaved());
    // A second store with the same name and folder starts without the value 3 in memory, so
    // reading it back proves that it reached the disk.
    rt::local_store again("stage_data", storage);
    ASSERT_TRUE(again.load());
    EXPECT_EQ(again.get("star"), 3);
}

}  // namespace
}  // namespace ui::popups::network_error

namespace ui::popups::network_error {
namespace {
// Drawn with the shipped atlas and font and saved with the other
// screenshots, to be looked at.
TEST_F(start_up_popups_test, the_network_error_is_drawn_with_its_texts) {
    // SetUp does not register a font pack, so this test does it before the popup is shown and its
    // texts are drawn.
    ASSERT_TRUE(rt::fonts::current().register_pack_file(std::filesystem::path(KOLU_APP_DIR) / "font/nanum.pack"));
    start_up_popups::show_network_error([] {});
    ASSERT_TRUE(shown<network_error>());
    kolu_test::save_screenshot(phone_.app().screenshot(), "network_error_popup.png");
}
}  // namespace
}  // namespace ui::popups::network_error
