#pragma once
// The popups of a run's end as the game registers them, drawn from the
// built art over the real full-set table (one file in the temporary
// resource root) and the real stores, with the heroine's front skeleton
// unpacked. Costume progress and the popup queue start empty.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../register/register_art_fixture.h"
#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"
#include "logic/game/popup_queue.h"
#include "logic/game/table_loader.h"
#include "runtime/core/loop.h"
#include "runtime/display/asset_registry.h"
#include "support/http_test_server.h"
#include "support/resource_dirs.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popups/levelup/levelup_character.h"

namespace ui_test {

class levelup_fixture : public register_art_fixture {
public:
    using register_art_fixture::register_art_fixture;
    void SetUp() override {
        register_art_fixture::SetUp();
        art_.unpack(root_, {"images/popups/level_up/level_up.xml", "images/popups/level_up/level_up.png",
                            "images/skeleton_anim/character/kolu_front3.pack"});
        art_.register_atlas("ingame");
        register_shared_atlases(art_);
        kolu_test::resource_dirs::write(
            root_ / "data/kolly_fullset.json",
            kolu_test::resource_dirs::read(std::string(KOLU_SOURCE_DIR) + "/assets/data/fullset.json"));
        auto& sets = logic::dress_room::full_set::data::local_data::getInstance();
        if (!sets.is_loaded()) load_table(sets);
        progress().reset();
        logic::game::popup_queue::getInstance().reset();
        ui::popups::levelup::levelup_character::install();
    }
    void TearDown() override {
        // Popups left open would lie over the next test's screen.
        popups().remove_item(ui::popup::gpu::popup_enums::POPUP_LEVELUP_CHARACTER);
        popups().remove_item(ui::popup::gpu::popup_enums::POPUP_NEW_ITEM);
        logic::game::popup_queue::getInstance().reset();
        progress().reset();
        rt::asset_registry::main().remove_atlas("ingame");
        register_art_fixture::TearDown();
    }

    static logic::dress_room::full_set::info::full_set_info_manager& progress() {
        return logic::dress_room::full_set::info::full_set_info_manager::getInstance();
    }

    void load_table(logic::game::table_loader& in_table) {
        std::optional<bool> failed;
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
