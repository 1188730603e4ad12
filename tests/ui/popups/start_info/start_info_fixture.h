/*
 * Builds a running start information popup for tests and drives it like a player, by taps and
 * frames. SetUp registers art and atlases, loads the saves and tables, installs the popups, then
 * subscribes the counters to the bus. A test then calls open() for the first step or open_items()
 * for the item step, and finds the popup again through popup(). Two kinds of waiting are used:
 * pump() runs the loop until a condition holds, for loads and the server, while frames() lets
 * animations play out.
 */
#pragma once
// The start information as the program registers it, drawn from the built
// art, over the real stage table (one file in the temporary resource root),
// the real item, heart and help stores, and the stand-in game server the
// request queue talks to over a real socket. The bus's "event_start" and
// "back" are counted; help requests can be recorded instead of shown.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../register/register_art_fixture.h"
#include "logic/EventIDManager.h"
#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/user/user_data.h"
#include "logic/heart/heart_manager.h"
#include "logic/heart/save_data.h"
#include "logic/help/help_manager.h"
#include "logic/item/save_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/local_data.h"
#include "runtime/codec/picture_encoder.h"
#include "runtime/core/loop.h"
#include "support/http_test_server.h"
#include "support/resource_dirs.h"
#include "ui/popups/help/help.h"
#include "ui/popups/start_info/start_info.h"

namespace ui_test {

// A derived fixture calls this SetUp first and its own additions after, and calls this TearDown
// last, so that the base parts outlive what was built on them.
class start_info_fixture : public register_art_fixture {
public:
    using register_art_fixture::register_art_fixture;
    // Stage index → global level: a score stage with a move limit, a plain
    // stage and the two tutorial stages; and the survival stage.
    static constexpr std::uint32_t STAGE_SCORE = 105;
    // Level 6, with no "m" value in its row, unlike STAGE_SCORE, which has 20.
    static constexpr std::uint32_t STAGE_PLAIN = 106;
    static constexpr std::uint32_t STAGE_TUTORIAL_1 = 101;
    static constexpr std::uint32_t STAGE_TUTORIAL_21 = 121;
    // The one row with "b": 2. It has no star scores, and load_stages gives it no level.
    static constexpr std::uint32_t STAGE_SURVIVAL = 900;

    void SetUp() override {
        register_art_fixture::SetUp();
        art_.unpack(root_, {"images/popups/start_info_new/start_info_new.xml",
                            "images/popups/start_info_new/start_info_new.png",
                            "images/popups/help/help.xml", "images/popups/help/help.png",
                            "images/skeleton_anim/character/kolu_front3.pack",
                            "images/skeleton_anim/worldmap/hud/card_icon.pack"});
        // Goes into the main asset registry, which outlives the test; TearDown takes it out again
        // under the same name.
        art_.register_atlas("ingame");
        register_shared_atlases(art_);
        logic::heart::save_data::getInstance().load();
        logic::item::save_data::getInstance().load();
        // The tables are in place before the popups are installed and before a test can open a
        // stage.
        load_stages();
        ui::popups::help::help::install();
        ui::popups::start_info::start_info::install();
        auto& bus = logic::game::game_bus::getInstance();
        start_sub_ = bus.add_listener(logic::game::game_enum::EVENT_START, [this](rt::event&) { ++starts_; });
        back_sub_ = bus.add_listener(logic::EventIDManager::BACK, [this](rt::event&) { ++backs_; });
        // Comes after the heart save was loaded, so these values replace whatever the save gave.
        hearts().set_info(5, 5, 0, 0);
    }
    void TearDown() override {
        rt::asset_registry::main().remove_atlas("ingame");
        register_art_fixture::TearDown();
    }

    static logic::heart::heart_manager& hearts() { return logic::heart::heart_manager::getInstance(); }

    void load_stages() {
        // A fragment shared by all five rows. It has no closing brace of its own; each row adds
        // that after it.
        const std::string items = R"("e_i": [{"i": 0, "e": 1}, {"i": 2, "e": 1}, {"i": 9, "e": 1}])";
        // The "i" values have to match the STAGE_ constants above, since tests open stages by
        // those numbers. The file is written before load_table because the loader reads it from
        // the temporary root.
        kolu_test::resource_dirs::write(root_ / "data/kolly_stage.json",
                                        std::string("[") +
                                            R"({"i": 101, "n": "1-1", "b": 0, "t": 0, "s1": 10, "s2": 20, "s3": 30, "c": "1", )" + items + "}," +
                                            R"({"i": 105, "n": "1-5", "b": 0, "t": 2, "s1": 10, "s2": 20, "s3": 30, "c": "1", "m": 20, )" + items + "}," +
                                            R"({"i": 106, "n": "1-6", "b": 0, "t": 0, "s1": 10, "s2": 20, "s3": 30, "c": "1", )" + items + "}," +
                                            R"({"i": 121, "n": "2-1", "b": 0, "t": 0, "s1": 10, "s2": 20, "s3": 30, "c": "1", )" + items + "}," +
                                            R"({"i": 900, "n": "S", "b": 2, "t": 0, "c": "1", )" + items + "}]");
        load_table(logic::stage_data::local_data::getInstance());
        // The shipped full sets, for the heroine's costume level.
        kolu_test::resource_dirs::write(root_ / "data/kolly_fullset.json",
                                        kolu_test::resource_dirs::read(std::string(KOLU_SOURCE_DIR) + "/assets/data/fullset.json"));
        load_table(logic::dress_room::full_set::data::local_data::getInstance());
        auto& progress = logic::stage_data::info::stage_info_manager::getInstance();
        // Ties indices to the level numbers players see, for example 105 to level 5. Tests that
        // unlock things by level depend on these pairs.
        for (auto [index, level] : {std::pair{STAGE_TUTORIAL_1, 1}, {STAGE_SCORE, 5}, {STAGE_PLAIN, 6}, {STAGE_TUTORIAL_21, 21}})
            progress.get_data(index)->set_level_info(level, 0);
    }

    // Loads one table and waits for its answer. The optional has three states: empty while the
    // load runs, then false for success or true for failure. It returns void because the ASSERT_
    // macros need that, and a failed one ends only this function.
    void load_table(logic::game::table_loader& in_table) {
        std::optional<bool> failed;
        // Attached before load_data so the event cannot be missed. It is declared after the flag
        // it writes to, so it is destroyed before the flag is.
        rt::subscription sub = in_table.add_listener(logic::game::table_loader::EVENT_LOADED_DATA, [&failed](const rt::event& in_event) {
            failed = logic::game::table_loader::is_failure(in_event.data);
        });
        ASSERT_TRUE(in_table.load_data());
        ASSERT_TRUE(pump([&] { return failed.has_value(); }));
        ASSERT_FALSE(*failed);
    }

    // Callers assert the result, so a wait that ends without its condition fails the test instead
    // of passing unnoticed.
    bool pump(const std::function<bool()>& in_done) { return kolu_test::pump_until(rt::loop::current(), in_done); }

    void log_in() {
        // The answer is queued and the user id set before the session starts, so both are ready
        // when the login request goes out.
        server_->queue_answer("login_req", kolu_test::game_server_answer::enciphered("0|ok|7|"));
        logic::user::user_data::getInstance().set_uid("u1");
        logic::Session::getInstance().initialize();
        ASSERT_TRUE(pump([] { return logic::Session::getInstance().did_login(); }));
    }

    std::shared_ptr<ui::popups::start_info::start_info> popup() {
        return on_layer<ui::popups::start_info::start_info>(common_lib::layer::layer_enum::LAYER_POPUP);
    }
    // Opens the stage's start information and waits until it has popped in.
    std::shared_ptr<ui::popups::start_info::start_info> open(std::uint32_t in_stage) {
        // EXPECT_ is used because this function returns a value, which ASSERT_ does not allow; the
        // caller checks the returned pointer itself.
        EXPECT_TRUE(logic::game::game_manager::getInstance().show_start_info_popup(0, static_cast<int>(in_stage), false));
        EXPECT_TRUE(until_shown<ui::popups::start_info::start_info>([this] { return popup(); }));
        // Lets the opening animation finish, so that a tap made afterwards lands on a popup at
        // rest.
        frames(40);
        return popup();
    }
    // Does different things by step: on the first step it turns to the items. The popup must be
    // open for this and for press_close.
    void press_start() { tap_on(*popup()->start_button()->button()); }
    void press_close() { tap_on(*popup()->close_button()); }
    // Open, turn to the items and let the flip finish.
    std::shared_ptr<ui::popups::start_info::start_info> open_items(std::uint32_t in_stage) {
        auto shown = open(in_stage);
        press_start();
        frames(20);
        return shown;
    }
    // Help requests are kept here instead of showing the help popup.
    void record_helps() {
        logic::help::help_manager::getInstance().set_help_popup(
            [] { return false; }, [this](logic::help::help_request in_request) { helps_.push_back(std::move(in_request)); });
    }
    // Marks every help a start could prompt as seen.
    static void seen_all_helps() {
        auto& helps = logic::help::help_manager::getInstance();
        // Goes through the numbers 0 to 99 without asking which are in use, so a help type
        // numbered 100 or higher would not be covered.
        for (std::uint32_t type = 0; type < 100; ++type) helps.push_data(logic::help::help_type{type}, false, false);
    }

    void save_screenshot(const std::string& in_name) {
        const auto png = rt::picture_encoder::png(phone_.app().screenshot());
        ASSERT_TRUE(png);
        // The folder lies beside the app directory and is created when missing. A picture of the
        // same name from an earlier run is overwritten.
        const auto dir = std::filesystem::path(KOLU_APP_DIR).parent_path() / "screenshots";
        std::filesystem::create_directories(dir);
        std::ofstream(dir / in_name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    }

    built_art art_;
    int starts_ = 0;
    int backs_ = 0;
    std::vector<logic::help::help_request> helps_;
    // Declared after the counters their callbacks change, so both subscriptions are destroyed
    // before the counters.
    rt::subscription start_sub_;
    rt::subscription back_sub_;
};

}  // namespace ui_test
