#pragma once
// The game screen's stand with what the run's own operations need besides:
// the star table, the help popup, a stage record of a test's own, every
// table read afresh (past its guard against a second load) so that the
// tests can share one process, and the process-wide managers a run changes
// put back after each test. open_* waits until the run's opening state runs.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/help/help_manager.h"
#include "logic/item/item_info_manager.h"
#include "logic/reward/local_data.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/local_data.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/stage_help/local_data.h"
#include "logic/starmode/local_data.h"
#include "logic/table/guarded_local_data.h"
#include "logic/world/local_data.h"
#include "logic/world/world_manager.h"
#include "obj/monster/local_data.h"
#include "obj/wall/local_data.h"
#include "runtime/codec/json_codec.h"
#include "stages/game/brain.h"
#include "stages/game/chapter/local_data.h"
#include "stages/game/game_data.h"
#include "stages/game/stage_field.h"
#include "stages/game/stage_field/field_fixture.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/help/help.h"

namespace field_test {

class run_fixture : public field_fixture {
public:
    using field_fixture::field_fixture;

    void SetUp() override {
        // Made before the screen's first build, as start-up makes it, so it
        // outlives the screen's clearing at the end of the process.
        ui::popup::gpu::popup_manager::getInstance();
        for (logic::table::guarded_local_data* table : std::initializer_list<logic::table::guarded_local_data*>{
                 &logic::stage_data::local_data::getInstance(), &logic::world::local_data::getInstance(),
                 &stages::game::chapter::local_data::getInstance(), &obj::monster::local_data::getInstance(),
                 &obj::wall::local_data::getInstance(), &logic::reward::local_data::getInstance(),
                 &logic::stage_help::local_data::getInstance(),
                 &logic::dress_room::full_set::data::local_data::getInstance()})
            table->reset_load();
        field_fixture::SetUp();
        const bool plain = conf::is_debug() && !conf::is_mobile();
        kolu_test::resource_dirs::write(
            dirs_.cache() / (std::string(logic::starmode::local_data::FILENAME) + (plain ? ".json" : "_e.json")),
            kolu_test::table_file_text(kolu_test::shipped_table("starmode.json")));
        ASSERT_TRUE(kolu_test::load_table(logic::starmode::local_data::getInstance()));
        ui::popups::help::help::install();
        logic::help::help_manager::getInstance().reset();
    }
    void TearDown() override {
        field_fixture::TearDown();
        logic::dress_room::full_set::full_set_manager::getInstance().reset_trial();
        logic::item::item_info_manager::getInstance().validate();
    }

    // A shipped stage, in its world.
    void open_stage(std::int32_t in_index) {
        choose_stage(in_index);
        open_current();
    }
    // A stage record of the test's own (a row of the stage table's keys), in the first world.
    void open_own_stage(const std::string& in_row) {
        own_stage_ = std::make_unique<logic::stage_data::data::stage_data>();
        ASSERT_TRUE(own_stage_->load(rt::json_codec::parse(in_row).value));
        logic::stage_data::stage_data_manager::getInstance().set_current_stage(own_stage_.get());
        logic::world::world_manager::getInstance().set_current_world_info(0);
        open_current();
    }

    static stages::game::stage_field* screen() { return field().get(); }
    static stages::game::game_data& run() { return *field_fixture::run(); }

private:
    void open_current() {
        enter();
        ASSERT_TRUE(frames_until([] { return nullptr != current_state(); })) << "the run's opening never began";
    }

    std::unique_ptr<logic::stage_data::data::stage_data> own_stage_;
};

}  // namespace field_test
