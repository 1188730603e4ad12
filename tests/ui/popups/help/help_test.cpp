// The help popup as the help manager opens it, drawn from the built art:
// each tip once, requests made while it is building or up shown one after
// another, every caller's callback run exactly once, "event_resume" once
// the last has closed, and the forced read's delayed confirm button.
#include "ui/popups/help/help.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../popup/popup_fixture.h"
#include "../built_art.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/lang/lang_manager.h"
#include "runtime/codec/picture_encoder.h"
#include "runtime/display/asset_registry.h"
#include "runtime/io/file_roots.h"
#include "runtime/text/fonts.h"
#include "ui/popup/gpu/popup_enums.h"

namespace ui::popups::help {
namespace {

using logic::help::help_enum;
using logic::help::help_manager;
using ui::popup::gpu::popup_enums;

// Drives the tip through help_manager and observes the result from outside: shown() finds the
// popup on LAYER_HELP, touches go through the screen, and resumes_ counts EVENT_RESUME from the
// game bus. A test files one or more requests, waits for is_up(), lets some frames pass, then
// confirms or taps at (10, 10). The art, atlases, font and language are in place before install()
// and the first request. The end of a run is read from shown() turning null.
class help_test : public ui_test::popup_fixture {
public:
    void SetUp() override {
        popup_fixture::SetUp();
        rt::file_roots::current().set_storage_dir(root_ / "storage");
        // Besides the popup's own sheet, only four situation pictures are unpacked, the ones of
        // the tips that the tests look at. A test for another type has to add its picture here.
        art_.unpack(root_, {"images/popups/help/help.xml", "images/popups/help/help.png",
                            "images/popups/help/img/item/item_thunder.jpg", "images/popups/help/img/item/item_time_stop.jpg",
                            "images/popups/help/img/etc/monster_sickle.jpg", "images/popups/help/img/mission/mission_score.jpg"});
        // The atlases go into the registry returned by main(), which outlives the test, so
        // TearDown removes the same three names. Both lists have to stay equal.
        for (const char* atlas : {"common", "outgame", "ingame"}) art_.register_atlas(atlas);
        // A failure here ends SetUp at once. GoogleTest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(rt::fonts::current().register_pack_file(std::filesystem::path(KOLU_APP_DIR) / "font/nanum.pack"));
        logic::lang::lang_manager::getInstance().set_lang(0);
        help::install();
        // The listener writes through this, so its subscription is kept in a member and shares the
        // fixture's lifetime.
        resume_ = logic::game::game_bus::getInstance().add_listener(logic::game::game_enum::EVENT_RESUME,
                                                                    [this](rt::event&) { ++resumes_; });
    }
    void TearDown() override {
        for (const char* atlas : {"common", "outgame", "ingame"}) rt::asset_registry::main().remove_atlas(atlas);
        popup_fixture::TearDown();
    }

    // Walks from the last child to the first, so the help popup added last wins. Children of other
    // types fail the cast and are passed over; null means none is left on the layer.
    std::shared_ptr<help> shown() {
        const auto help_layer = layer(common_lib::layer::layer_enum::LAYER_HELP);
        for (int i = help_layer->num_children() - 1; i >= 0; --i)
            if (auto popup = std::dynamic_pointer_cast<help>(help_layer->child_at(i))) return popup;
        return nullptr;
    }
    bool is_up() { return popups().is_show(popup_enums::POPUP_HELP); }
    void touch(const std::shared_ptr<rt::display_object>& in_object) {
        // The bounds are taken in the screen's space, so offsets and scales of the parents are
        // already in them. A box at x 100 with width 40 is touched at x 120.
        const rt::rect box = in_object->bounds_in(screen().get());
        down(box.x + box.width / 2, box.y + box.height / 2);
        up(box.x + box.width / 2, box.y + box.height / 2);
    }
    void confirm() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(shown());
        touch(shown()->confirm());
    }
    void save_screenshot(const std::string& in_name) {
        const auto png = rt::picture_encoder::png(phone_.app().screenshot());
        ASSERT_TRUE(png);
        // The folder lies beside the app directory: with KOLU_APP_DIR as /a/app the picture goes
        // to /a/screenshots.
        const auto dir = std::filesystem::path(KOLU_APP_DIR).parent_path() / "screenshots";
        std::filesystem::create_directories(dir);
        std::ofstream(dir / in_name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    }

    ui_test::built_art art_;
    rt::subscription resume_;
    int resumes_ = 0;
};

TEST_F(help_test, requests_made_while_it_builds_come_one_after_another_each_callback_once_then_resume) {
    auto& helps = help_manager::getInstance();
    int first = 0, second = 0;
    ASSERT_TRUE(helps.check_show_popup(help_enum::TYPE_ITEM_THUNDER, false, [&] { ++first; }, false));
    // No frame has run since the first request, so this one arrives while the first popup is still
    // being built and has to wait behind it.
    ASSERT_TRUE(helps.check_show_popup(help_enum::TYPE_ITEM_TIME_STOP, false, [&] { ++second; }, false));
    // Accepting a request is enough to mark the type as seen, since nothing has been drawn yet.
    // The refused callback also raises first, so the later checks for 1 prove that it was dropped.
    EXPECT_FALSE(helps.check_show_popup(help_enum::TYPE_ITEM_THUNDER, false, [&] { ++first; }, false)) << "seen";
    ASSERT_TRUE(frames_until([&] { return is_up(); }));
    frames(40);
    EXPECT_EQ(help_enum::TYPE_ITEM_THUNDER, shown()->type());

    confirm();
    // No frames() call stands between the press and these checks: the callback and the change to
    // the next tip belong to the press itself, not to a later frame.
    EXPECT_EQ(1, first);
    EXPECT_EQ(0, second);
    EXPECT_EQ(help_enum::TYPE_ITEM_TIME_STOP, shown()->type()) << "the next tip in place";
    EXPECT_EQ(0, resumes_);
    frames(40);

    confirm();
    EXPECT_EQ(1, second) << "as the last one starts closing";
    // The last callback comes before the resume: second is already 1 here, while resumes_ turns 1
    // only when the popup has left its layer.
    EXPECT_EQ(0, resumes_);
    ASSERT_TRUE(frames_until([&] { return !shown(); }));
    EXPECT_EQ(1, resumes_);
    EXPECT_EQ(1, first);
    EXPECT_EQ(1, second);
    EXPECT_TRUE(helps.is_exist(help_enum::TYPE_ITEM_TIME_STOP));
}

TEST_F(help_test, a_request_while_it_shows_waits_once_per_type) {
    auto& helps = help_manager::getInstance();
    ASSERT_TRUE(helps.check_show_popup(help_enum::TYPE_MISSION_SCORE, true, {}, false));
    ASSERT_TRUE(frames_until([&] { return is_up(); }));
    frames(40);
    EXPECT_TRUE(helps.check_show_popup(help_enum::TYPE_MONSTER_SICKLE, true, {}, false));
    // Asked for with true as the second argument, a repeat is accepted rather than refused, yet it
    // adds no second entry. Had it done so, the layer would not be empty after the two confirms
    // below.
    EXPECT_TRUE(helps.check_show_popup(help_enum::TYPE_MONSTER_SICKLE, true, {}, false));
    confirm();
    EXPECT_EQ(help_enum::TYPE_MONSTER_SICKLE, shown()->type());
    frames(40);
    confirm();
    ASSERT_TRUE(frames_until([&] { return !shown(); }));
    EXPECT_EQ(1, resumes_);
}

TEST_F(help_test, a_forced_read_holds_its_confirm_back_and_ignores_taps_outside) {
    // The callback and the last argument are left at their defaults here, which gives the forced
    // read; the other tests pass false last.
    ASSERT_TRUE(help_manager::getInstance().check_show_popup(help_enum::TYPE_ITEM_THUNDER, false));
    ASSERT_TRUE(frames_until([&] { return is_up(); }));
    EXPECT_FALSE(shown()->confirm()->visible());
    down(10, 10);
    up(10, 10);
    frames(5);
    EXPECT_TRUE(is_up()) << "a tap outside does nothing";
    // Brackets the delay: hidden after 1300 ms, visible after 1600 ms, and at full scale after
    // 2000 ms, each on top of the five frames already run.
    phone_.step_ms(1300);
    EXPECT_FALSE(shown()->confirm()->visible());
    phone_.step_ms(300);
    EXPECT_TRUE(shown()->confirm()->visible());
    phone_.step_ms(400);
    EXPECT_DOUBLE_EQ(1, shown()->confirm()->scale_x()) << "popped in";
    save_screenshot("help_popup_item.png");
    confirm();
    ASSERT_TRUE(frames_until([&] { return !shown(); }));
}

TEST_F(help_test, a_tip_that_may_be_dismissed_closes_on_a_tap_outside_and_its_confirm_is_there_at_once) {
    int done = 0;
    ASSERT_TRUE(help_manager::getInstance().check_show_popup(help_enum::TYPE_MISSION_SCORE, true, [&] { ++done; }, false));
    ASSERT_TRUE(frames_until([&] { return is_up(); }));
    frames(40);
    EXPECT_TRUE(shown()->confirm()->visible());
    down(10, 10);
    up(10, 10);
    // Closing by a tap outside has to end like a confirm, with one callback and one resume.
    ASSERT_TRUE(frames_until([&] { return !shown(); }));
    EXPECT_EQ(1, done);
    EXPECT_EQ(1, resumes_);
}

TEST_F(help_test, the_icon_and_the_text_place_by_the_icon_kind) {
    ASSERT_TRUE(help_manager::getInstance().check_show_popup(help_enum::TYPE_MONSTER_SICKLE, true, {}, false));
    ASSERT_TRUE(frames_until([&] { return is_up(); }));
    frames(40);
    // Either form passes: an icon that was not made, or one that is hidden.
    EXPECT_TRUE(!shown()->icon() || !shown()->icon()->visible()) << "no icon for an enemy";
    EXPECT_DOUBLE_EQ(40, shown()->desc()->x());
    EXPECT_FALSE(shown()->msg_bg_left()->visible());
    ASSERT_TRUE(shown()->picture()) << "the situation's picture arrived";
    EXPECT_DOUBLE_EQ(284, shown()->picture()->width());
    save_screenshot("help_popup_monster.png");

    // Waits behind the monster tip, so the confirm refills the same popup. This checks that the
    // layout changes back: the text moves from x 40 to x 185 to make room for the icon, and the
    // left background appears.
    EXPECT_TRUE(help_manager::getInstance().check_show_popup(help_enum::TYPE_ITEM_TIME_STOP, true, {}, false));
    confirm();
    frames(40);
    ASSERT_TRUE(shown()->icon());
    EXPECT_TRUE(shown()->icon()->visible()) << "the item's picture";
    EXPECT_DOUBLE_EQ(185, shown()->desc()->x());
    EXPECT_TRUE(shown()->msg_bg_left()->visible());
}

TEST_F(help_test, a_type_without_an_entry_closes_at_once_and_still_calls_back_once) {
    int done = 0;
    ASSERT_TRUE(help_manager::getInstance().check_show_popup(help_enum::TYPE_ITEM_LOCK, true, [&] { ++done; }, false));
    // Waits for the callback and not for is_up(), because this popup closes at once and may not be
    // seen as up.
    ASSERT_TRUE(frames_until([&] { return 1 == done; }));
    frames(5);
    EXPECT_FALSE(is_up());
    EXPECT_EQ(1, resumes_);
    // Runs on long enough for a late second callback to show itself.
    frames(60);
    EXPECT_EQ(1, done);
}

}  // namespace
}  // namespace ui::popups::help
