/*
 * Builds a complete dress room for a popup test and takes it down again. Setting up goes from
 * files to data to screens: art and table files are put under the root, the tables are loaded from
 * them, leftover progress and queued popups are cleared, and then the room is installed. A test
 * then opens the room and reaches the room and its strip of cards through lookups by layer.
 * Tables, progress and popup queue are process-wide singletons that outlive a single test, which
 * is why some are loaded once and others are reset each time.
 */
#pragma once
// The dress room's popups as the game registers them, drawn from the built
// art over the real costume tables (the full sets and their dress parts,
// written into the temporary resource root) and the real stores, with the
// heroine's two skeletons unpacked. Nothing is owned but her own clothes.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "../popups/register/register_art_fixture.h"
#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"
#include "logic/dress_room/local_data.h"
#include "logic/game/popup_queue.h"
#include "logic/game/table_loader.h"
#include "logic/stage_data/local_data.h"
#include "logic/user/user_data.h"
#include "runtime/core/loop.h"
#include "support/http_test_server.h"
#include "support/resource_dirs.h"
#include "ui/dress_room/card/card.h"
#include "ui/dress_room/dress_room.h"
#include "ui/popup/gpu/popup_enums.h"

namespace ui_test {

class dress_room_fixture : public register_art_fixture {
public:
    using register_art_fixture::register_art_fixture;
    using kinds = ui::popup::gpu::popup_enums;

    // The base fixture goes first, since the steps below build on it. A new file the room draws
    // from has to be added to the unpack list; an atlas needs both its xml and its png, while a
    // skeleton is a single pack.
    void SetUp() override {
        register_art_fixture::SetUp();
        art_.unpack(root_, {"images/dress_room/dress_room.xml", "images/dress_room/dress_room.png",
                            "images/dress_card/dress_card.xml", "images/dress_card/dress_card.png",
                            "images/popups/dress_trial/dress_trial.xml", "images/popups/dress_trial/dress_trial.png",
                            "images/popups/dress_challenge_complete/dress_challenge_complete.xml",
                            "images/popups/dress_challenge_complete/dress_challenge_complete.png",
                            "images/skeleton_anim/character/kolu_front3.pack",
                            "images/skeleton_anim/character/kolu1.pack",
                            "images/dress_room/room/magician/room_magician.xml",
                            "images/dress_room/room/magician/room_magician.png",
                            "images/dress_room/room/torr/room_torr.xml", "images/dress_room/room/torr/room_torr.png",
                            "images/dress_room/room/greenbear/room_greenbear.xml",
                            "images/dress_room/room/greenbear/room_greenbear.png",
                            "images/dress_room/room/knight/room_knight.xml",
                            "images/dress_room/room/knight/room_knight.png",
                            "images/skeleton_anim/room/magician/ball.pack",
                            "images/skeleton_anim/room/greenbear/greenbear_star1.pack",
                            "images/skeleton_anim/room/greenbear/greenbear_star2.pack",
                            "images/skeleton_anim/room/greenbear/greenbear_star3.pack",
                            "images/skeleton_anim/room/knight/room_knight_obj_big.pack",
                            "images/skeleton_anim/room/knight/room_knight_obj_small.pack"});
        register_shared_atlases(art_);
        const std::string source = std::string(KOLU_SOURCE_DIR) + "/assets/data/";
        // The source file is fullset.json but the copy takes the kolly_ prefix, as does the dress
        // parts' table below. Both copies have to exist before the loads that follow.
        kolu_test::resource_dirs::write(root_ / "data/kolly_fullset.json",
                                        kolu_test::resource_dirs::read(source + "fullset.json"));
        kolu_test::resource_dirs::write(root_ / "data/kolly_dress_room.json",
                                        kolu_test::resource_dirs::read(source + "dress_room.json"));
        auto& sets = logic::dress_room::full_set::data::local_data::getInstance();
        // The table stays loaded from one test to the next, so only the first test in a process
        // pays for the load. The parts' table has the same guard, judged by whether it holds any
        // data.
        if (!sets.is_loaded()) load_table(sets);
        auto& parts = logic::dress_room::local_data::getInstance();
        if (parts.data().empty()) load_table(parts);
        // Experience and purchases made by an earlier test would otherwise still count here.
        progress().reset();
        logic::game::popup_queue::getInstance().reset();
        ui::dress_room::dress_room::install();
    }
    // Takes the popups out by kind before the base fixture is torn down, and empties the queue so
    // that no waiting popup reaches the next test. A popup kind newly used by these tests belongs
    // in this list too.
    void TearDown() override {
        for (unsigned kind : {kinds::POPUP_DRESS_ROOM, kinds::POPUP_DRESS_ROOM_CARD, kinds::POPUP_DRESS_TRIAL,
                              kinds::POPUP_DRESS_BOUGHT, kinds::POPUP_DRESS_CHALLENGE_COMPLETE, kinds::POPUP_COMMON})
            popups().remove_item(kind);
        logic::game::popup_queue::getInstance().reset();
        register_art_fixture::TearDown();
    }

    static logic::dress_room::full_set::info::full_set_info_manager& progress() {
        return logic::dress_room::full_set::info::full_set_info_manager::getInstance();
    }
    static logic::dress_room::full_set::full_set_manager& sets() {
        return logic::dress_room::full_set::full_set_manager::getInstance();
    }
    static logic::user::user_data& user() { return logic::user::user_data::getInstance(); }

    std::shared_ptr<ui::dress_room::dress_room> room() {
        return on_layer<ui::dress_room::dress_room>(common_lib::layer::layer_enum::LAYER_POPUP_DRESS_ROOM);
    }
    std::shared_ptr<ui::dress_room::card::card> strip() {
        return on_layer<ui::dress_room::card::card>(common_lib::layer::layer_enum::LAYER_POPUP_DRESS_ROOM_CARD);
    }
    // The room opened as the map's icon opens it, dropped in, with its
    // strip of cards faded in.
    std::shared_ptr<ui::dress_room::dress_room> open_room() {
        // The checks are EXPECT because gtest's ASSERT needs a function returning void. A failure
        // therefore doesn't stop the opening, and callers should check the returned pointer.
        EXPECT_TRUE(popups().show(kinds::POPUP_DRESS_ROOM));
        EXPECT_TRUE(until_shown<ui::dress_room::dress_room>([this] { return room(); }));
        EXPECT_TRUE(until_shown<ui::dress_room::card::card>([this] { return strip(); }));
        frames(40);
        return room();
    }
    std::shared_ptr<ui::dress_room::card::item> card_of(std::int64_t in_set) {
        auto shown = strip();
        // Null when the strip isn't up or has no card list yet.
        return shown && shown->card_list() ? shown->card_list()->item_of_set(in_set) : nullptr;
    }
    // The stage table, where each set's trial stage is.
    void load_stages() {
        // Not part of SetUp: a test that needs trial stages calls this itself. The copy is named
        // after the table's own FILENAME, and the load runs on each call.
        kolu_test::resource_dirs::write(
            root_ / (std::string(logic::stage_data::local_data::FILENAME) + ".json"),
            kolu_test::resource_dirs::read(std::string(KOLU_SOURCE_DIR) + "/assets/data/stage.json"));
        load_table(logic::stage_data::local_data::getInstance());
    }
    // The heroine's level 39: the magician's challenge (her level 10) is met.
    static void meet_magician_challenge() { ASSERT_TRUE(progress().set_exp(0, 100000)); }

    void load_table(logic::game::table_loader& in_table) {
        // Three states: empty while loading, false after success, true after failure. The wait
        // below asks only for a value, so a success, stored as false, ends it just as a failure
        // does.
        std::optional<bool> failed;
        // Listening starts before load_data, so even an event raised during that call is caught.
        // The listener writes to a local by reference, so the subscription is declared after it
        // and goes first.
        rt::subscription sub = in_table.add_listener(logic::game::table_loader::EVENT_LOADED_DATA,
                                                     [&failed](const rt::event& in_event) {
                                                         failed = logic::game::table_loader::is_failure(in_event.data);
                                                     });
        ASSERT_TRUE(in_table.load_data());
        ASSERT_TRUE(kolu_test::pump_until(rt::loop::current(), [&] { return failed.has_value(); }));
        ASSERT_FALSE(*failed);
    }

    built_art art_;
};

}  // namespace ui_test
