/*
 * Starts the document root on a headless phone and checks what start-up and platform events do to
 * it: low-spec detection, design sizes, pausing and resuming, the back key, the device bridge and
 * the exit event. The started_game helper builds the whole setup and notes five kinds of bus event
 * in order, so a test can compare the complete list. Events go in through the platform dispatcher,
 * the app's keys or the game manager, and their effects are read from the bus, the app or the
 * global settings.
 */
#include "main.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_manager.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/heart/heart_manager.h"
#include "runtime/core/platform_events.h"
#include "support/app/stepped_app.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"

namespace {

using logic::game::game_enum;

// The document root on a headless phone of the given size, with the bus
// events it raises noted in order.
struct started_game {
    // The members are built in this order, so the resource root and the settings stand before the
    // phone starts.
    kolu_test::resource_dirs dirs;
    kolu_test::game_settings settings;
    kolu_test::stepped_app phone;
    std::vector<std::string> bus_events;
    // Declared last, so the subscriptions are destroyed before the vector their listeners write
    // to.
    std::vector<rt::subscription> listening;

    // in_changes: settings replaced in the repository's (the phone build).
    started_game(int in_width_px, int in_height_px, const std::string& in_changes = "{}")
        : settings(in_changes), phone(in_width_px, in_height_px) {
        // The listeners are added before the root is created, so events raised during start-up
        // would be noted too; tests that compare the whole list also rely on start-up raising none
        // of these.
        for (const char* name : {game_enum::EVENT_DEACTIVATE, game_enum::EVENT_PLAY_BGM, game_enum::EVENT_SHOW_LOGIN_BTN,
                                 game_enum::EVENT_TOUCH_BACK_BTN, game_enum::EVENT_NETWORK_STATUS_RESULT}) {
            // The name is captured by value because the loop variable is gone when an event
            // arrives. The captured this ties the listeners to the object's address, so a
            // started_game must not be copied or moved.
            listening.push_back(logic::game::game_bus::getInstance().add_listener(
                name, [this, name](rt::event&) { bus_events.emplace_back(name); }));
        }
        phone.stage().classic_root()->add_child(main::create());
        phone.step_ms(100);
    }
};

TEST(main_test, only_the_two_weak_screen_sizes_are_low_spec) {
    struct size {
        int width, height;
        bool low_spec;
    };
    // 640x961 is one row taller than a weak size and already passes, and 960x640 shows that width
    // and height cannot be swapped.
    const size sizes[] = {{320, 640, true}, {640, 960, true}, {640, 961, false}, {960, 640, false},
                          {1080, 1920, false}, {768, 1366, false}};
    for (const size& s : sizes) EXPECT_EQ(main::is_low_spec_size(s.width, s.height), s.low_spec) << s.width << "x" << s.height;
}

TEST(main_test, a_weak_screen_marks_the_phone_build_low_spec) {
    started_game game(640, 960);
    EXPECT_TRUE(conf::is_low_spec());
    EXPECT_TRUE(logic::enums::is_small_resolution()) << "the device checks read the screen's shape";
}

TEST(main_test, a_1080_by_1920_screen_gets_its_design_sizes_and_keeps_the_rows_quality) {
    started_game game(1080, 1920);
    using logic::enums;
    EXPECT_DOUBLE_EQ(enums::WIDTH, 768);
    // The screen width over the design width: 1080 / 768 = 1.40625. Dividing the screen height by
    // it gives a design height of about 1365.33.
    EXPECT_DOUBLE_EQ(enums::RESOLUTION_RATIO, 1.40625);
    EXPECT_DOUBLE_EQ(enums::HEIGHT, 1920 / 1.40625);
    EXPECT_DOUBLE_EQ(enums::RESOLUTION_RATIO_NORMAL, 2.16);
    EXPECT_DOUBLE_EQ(enums::PC_HEIGHT, 768.0 * 1920 / 1080);
    // The stage sizes stay in screen pixels, unlike WIDTH and HEIGHT above.
    EXPECT_DOUBLE_EQ(enums::STAGE_WIDTH, 1080);
    EXPECT_DOUBLE_EQ(enums::STAGE_HEIGHT, 1920);
    EXPECT_DOUBLE_EQ(enums::A_FRAME_SEC, 1.0 / 60);
    EXPECT_FALSE(conf::is_low_spec());
    EXPECT_EQ(conf::cdnurl(), game.dirs.cache().string() + "/");
    // Both layer trees are laid out in design units.
    EXPECT_DOUBLE_EQ(common_lib::layer::layer_manager::getInstance()->scale_x(), 1.40625);
    EXPECT_DOUBLE_EQ(common_lib::layer::gpu::layer_manager::getInstance()->scale_x(), 1.40625);
    EXPECT_NE(common_lib::layer::gpu::layer_manager::getInstance()->get_stage(), nullptr);
}

TEST(main_test, the_heroine_and_the_board_rest_at_heights_that_follow_the_screen) {
    started_game game(1080, 1920);
    // With a design height of about 1365.33, the heroine stands at about 993.33 and the board
    // starts 540 higher, at about 453.33.
    EXPECT_DOUBLE_EQ(logic::enums::HEIGHT - 372, logic::enums::hero_start_pos_y());
    EXPECT_DOUBLE_EQ(logic::enums::hero_start_pos_y() - 540, logic::enums::tile_list_start_y());
}

TEST(main_test, deactivate_and_activate_switch_the_renderer_and_tell_the_bus_once_each) {
    started_game game(768, 1366);
    rt::event_dispatcher& platform = rt::platform_events();
    platform.dispatch_event(rt::app_events::DEACTIVATE);
    // The repeated event must change nothing, so the list below holds a single entry.
    platform.dispatch_event(rt::app_events::DEACTIVATE);
    EXPECT_FALSE(game.phone.app().rendering());
    EXPECT_EQ(game.bus_events, std::vector<std::string>{game_enum::EVENT_DEACTIVATE});

    // Cleared so that the next comparison sees only what the return to the foreground raises.
    game.bus_events.clear();
    // The return to the foreground asks for the hearts again (offline: worked out here).
    int heart_refreshes = 0;
    // The result is kept in a variable so that the listener lasts until the end of the test.
    auto hearts = logic::heart::heart_manager::getInstance().listen_refresh([&](const rt::payload&) { ++heart_refreshes; });
    platform.dispatch_event(rt::app_events::ACTIVATE);
    platform.dispatch_event(rt::app_events::ACTIVATE);
    EXPECT_TRUE(game.phone.app().rendering());
    // The order counts: the music comes before the login button.
    EXPECT_EQ(game.bus_events, (std::vector<std::string>{game_enum::EVENT_PLAY_BGM, game_enum::EVENT_SHOW_LOGIN_BTN}));
    EXPECT_EQ(heart_refreshes, 1);
}

TEST(main_test, every_back_key_press_tells_the_bus_once_and_other_keys_nothing) {
    started_game game(768, 1366);
    game.phone.back();
    // The enter key between two back presses must leave no entry, so the list holds exactly two.
    game.phone.app().key_down(rt::app::ENTER_KEY_CODE);
    game.phone.back();
    EXPECT_EQ(game.bus_events, (std::vector<std::string>{game_enum::EVENT_TOUCH_BACK_BTN, game_enum::EVENT_TOUCH_BACK_BTN}));
}

TEST(main_test, a_desktop_build_gets_the_device_bridge_too) {
    started_game game(768, 1366, R"({"build_mode":"local"})");
    // The question goes to the game manager and the answer comes back on the game bus within the
    // same call, as no frame is stepped before the check.
    logic::game::game_manager::getInstance().dispatch_event(game_enum::EVENT_NETWORK_STATUS_CHECK);
    EXPECT_EQ(game.bus_events, std::vector<std::string>{game_enum::EVENT_NETWORK_STATUS_RESULT}) << "the bridge answered";
}

TEST(main_test, the_exit_event_ends_the_program) {
    started_game game(768, 1366);
    // Checked beforehand, so that the true below can only come from the exit event.
    EXPECT_FALSE(game.phone.app().quitting());
    logic::game::game_manager::getInstance().dispatch_event(game_enum::EVENT_EXIT_GAME);
    EXPECT_TRUE(game.phone.app().quitting());
}

}  // namespace
