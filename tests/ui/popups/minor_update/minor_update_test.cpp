// The optional-update popup on the built art: its buttons, the "not today"
// box and the day it marks in the game store.
#include "ui/popups/minor_update/minor_update.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../built_art.h"
#include "../common/common_popup_fixture.h"
#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/save_data.h"
#include "runtime/app/app.h"
#include "runtime/display/asset_registry.h"
#include "runtime/io/file_roots.h"
#include "runtime/text/fonts.h"
#include "ui/popups/nickname_make/nickname_popups.h"

namespace ui::popups::minor_update {
namespace {

using logic::game::game_enum;
using ui::popup::gpu::popup_enums;

// Fixture that shows the popup through popups() with the unpacked art and writes down two kinds of
// bus event as text. The tests drive it with taps and frames, then compare events_ and the day
// mark kept by save_data.
class minor_update_test : public ui_test::common_popup_fixture {
public:
    void SetUp() override {
        common_popup_fixture::SetUp();
        // The storage folder is set before save_data loads further down, so the day mark is read
        // from and written to a folder under root_ and not wherever the roots pointed before.
        rt::file_roots::current().set_storage_dir(root_ / "storage");
        ASSERT_TRUE(rt::fonts::current().register_pack_file(std::filesystem::path(KOLU_APP_DIR) / "font/nanum.pack"));
        ui_test::built_art art;
        art.unpack(root_, {"images/popups/notice/notice.xml", "images/popups/notice/notice.png",
                           "images/popups/notice/img/update.jpg"});
        art.register_atlas("common");
        logic::game::save_data::getInstance().load();
        nickname_make::nickname_popups::install();
        auto& bus = logic::game::game_bus::getInstance();
        // Both listeners append to the same list, so events_ keeps the order in which the two
        // kinds arrive. The lambda copies the name pointer, which gives each listener its own name
        // after the loop has moved on.
        for (const char* name : {game_enum::EVENT_SHOW_WEBPAGE, game_enum::EVENT_SEND_ADDITIONAL_INFO_REQ})
            listeners_.push_back(bus.add_listener(name, [this, name](rt::event& in_event) {
                // An event without data is recorded by its bare name. One with data becomes the
                // name, a space and the url, the same form store_page() builds, so the two strings
                // can be compared directly.
                const rt::payload& data = in_event.data["data"];
                events_.push_back(std::string(name) + (data.is_null() ? "" : " " + data["url"].as_text()));
            }));
    }
    void TearDown() override {
        rt::asset_registry::main().remove_atlas("common");
        common_popup_fixture::TearDown();
    }

    std::shared_ptr<minor_update> popup() { return on_layer<minor_update>(common_lib::layer::layer_enum::LAYER_HELP); }
    // Returns null if the popup is gone by the end, so callers assert on the result. The wait for
    // the picture is not checked here; a test that needs the picture asserts on it itself.
    std::shared_ptr<minor_update> open() {
        EXPECT_TRUE(popups().show(popup_enums::POPUP_MINOR_UPDATE));
        EXPECT_TRUE(until_shown<minor_update>([this] { return popup(); }));
        // The picture arrives in a later turn.
        frames_until([this] { return popup() && popup()->picture(); });
        return popup();
    }
    // Runs 40 frames before looking, which gives a hide time to finish. A popup still on its layer
    // after that counts as open, so a false result also serves to show that a tap did not close
    // it.
    bool closed() {
        frames(40);
        return popup() == nullptr;
    }
    static std::string store_page() { return std::string(game_enum::EVENT_SHOW_WEBPAGE) + " " + logic::enums::market_url(); }

    std::vector<std::string> events_;
    // Holds the subscriptions as long as the fixture. Members are destroyed in reverse order, so
    // these go before the events_ list their callbacks write to.
    std::vector<rt::subscription> listeners_;
};

TEST_F(minor_update_test, the_update_button_and_the_picture_open_the_store_page_and_it_stays) {
    auto shown = open();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(shown->picture()) << "the update picture was drawn by the asset build";
    EXPECT_FALSE(shown->is_not_today_checked());
    const std::filesystem::path shots = std::filesystem::path(KOLU_APP_DIR).parent_path() / "shots";
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(rt::app::save_picture(phone_.app().app().capture_stage(), (shots / "minor_update.png").string()));

    tap_on(*shown->update_button()->btn());
    tap_on(*shown->picture());
    tap_on(*shown->update_button()->btn());
    // Three taps give three equal entries: button, picture, button. A press that locked the popup
    // would leave the list shorter.
    EXPECT_EQ((std::vector<std::string>{store_page(), store_page(), store_page()}), events_);
    EXPECT_FALSE(closed());
    EXPECT_FALSE(logic::game::save_data::getInstance().did_show_minor_update_popup_today());
}

TEST_F(minor_update_test, ticking_the_box_closes_it_and_marks_today_once) {
    auto& store = logic::game::save_data::getInstance();
    // The mark has to be absent at the start, or finding it after the tap would prove nothing.
    ASSERT_FALSE(store.did_show_minor_update_popup_today());
    auto shown = open();
    ASSERT_TRUE(shown);
    tap_on(*shown->not_today_box());
    EXPECT_TRUE(shown->is_not_today_checked());
    EXPECT_TRUE(store.did_show_minor_update_popup_today());
    EXPECT_FALSE(store.set_show_minor_update_popup()) << "today is marked already";
    tap_on(*shown->update_button()->btn());
    EXPECT_TRUE(events_.empty()) << "nothing acts while it goes, and the chain waits for the end of the hide";
    EXPECT_TRUE(closed());
    // The exact comparison also shows that the tap on the update button during the hide was
    // dropped, not delayed: a late store page event would be a second entry.
    EXPECT_EQ((std::vector<std::string>{game_enum::EVENT_SEND_ADDITIONAL_INFO_REQ}), events_);
    // The mark is in the store file.
    store.load();
    EXPECT_TRUE(store.did_show_minor_update_popup_today());
}

TEST_F(minor_update_test, the_words_beside_the_box_tick_it_too) {
    auto shown = open();
    ASSERT_TRUE(shown);
    tap_on(*shown->not_today_text());
    EXPECT_TRUE(closed());
    EXPECT_TRUE(logic::game::save_data::getInstance().did_show_minor_update_popup_today());
}

TEST_F(minor_update_test, closing_unticked_marks_nothing_whether_by_the_close_button_or_a_tap_outside) {
    for (bool by_button : {true, false}) {
        // Both ways of closing run in one test on the same fixture, so the entry left by the first
        // round is cleared before the second is compared.
        events_.clear();
        auto shown = open();
        ASSERT_TRUE(shown);
        if (by_button) {
            tap_on(*shown->close_button());
        } else {
            tap_outside();
        }
        EXPECT_TRUE(closed()) << by_button;
        EXPECT_EQ((std::vector<std::string>{game_enum::EVENT_SEND_ADDITIONAL_INFO_REQ}), events_) << by_button;
        EXPECT_FALSE(logic::game::save_data::getInstance().did_show_minor_update_popup_today()) << by_button;
    }
}

}  // namespace
}  // namespace ui::popups::minor_update
