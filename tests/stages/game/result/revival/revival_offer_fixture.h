/*
 * Turns a short description of a failed run into a finished game_data and shows the revival offer
 * for it. SetUp unlocks the items and subscribes to the bus; a test then calls run(), hands the
 * result to open(), and presses buttons, with confirm() answering the popup a purchase asks
 * through. Outcomes are read back from revivals_, fails_ and clears_, which the bus listeners
 * fill. The offer is made by the first open() and reused by later ones, and stage_ and chapter_
 * are shared by all runs of a test, so runs are made and shown one after the other.
 */
#pragma once
// The stage revival offer on the built art, over the real stores and the
// stand-in game server: failed runs made from a stage row whose length is
// its chapter list read as a distance, the three revival items open and
// listed, and the bus events the offer ends with counted.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "logic/EventIDManager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_end_data.h"
#include "logic/game/game_enum.h"
#include "logic/game/save_data.h"
#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"
#include "logic/item/save_data.h"
#include "logic/reward/local_data.h"
#include "logic/reward/reward_enum.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/user/user_data.h"
#include "stages/game/chapter/chapter_data.h"
#include "stages/game/game_data.h"
#include "stages/game/result/fail/mission/mission_gpu.h"
#include "stages/game/result/revival/revival_gpu.h"
#include "stages/game/result/run_record.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popups/levelup/levelup_fixture.h"
#include "ui/util/gpu/button.h"

namespace ui_test {

// Inherits the base constructors, so a derived fixture can choose another screen size.
class revival_offer_fixture : public levelup_fixture {
public:
    using levelup_fixture::levelup_fixture;
    using item_enum = logic::item::item_enum;

    void SetUp() override {
        levelup_fixture::SetUp();
        art_.unpack(root_, {"images/field/result_chance/result_chance.xml", "images/field/result_chance/result_chance.png",
                            "images/skeleton_anim/game_result/angel.pack", "images/skeleton_anim/pet/zizi_front.pack",
                            "images/skeleton_anim/worldmap/obj/doll.pack"});
        logic::item::save_data::getInstance().load();
        // A stage's chapters are read as its length in rows.
        logic::stage_data::data::stage_data::set_chapter_dist_source(
            [](std::uint32_t in_id) -> std::optional<std::uint32_t> { return in_id; });
        // Each revival item opens with the first clear of its own stage.
        const std::pair<std::uint32_t, std::uint32_t> opens[] = {
            {item_enum::ITEM_THUNDER, 3}, {item_enum::ITEM_BRIDGE, 4}, {item_enum::ITEM_FIREWORK, 5}};
        // An item needs both halves: a reward row that ties it to a stage level, and a star on the
        // record of that level. For the thunder that is level 3 and record 103.
        for (const auto& [item, level] : opens) {
            logic::reward::reward_data row;
            row.set_stage_lv(level);
            row.set_type(static_cast<std::uint32_t>(logic::reward::reward_enum::convert_from_item_index(item)));
            logic::reward::local_data::getInstance().add_data(&row);
            auto* record = logic::stage_data::info::stage_info_manager::getInstance().get_data(100 + level);
            record->set_level_info(static_cast<std::int32_t>(level), 0);
            record->set_star(1);
        }
        auto& bus = logic::game::game_bus::getInstance();
        subs_.push_back(bus.add_listener(logic::EventIDManager::REVIVAL,
                                         [this](rt::event& in_event) { revivals_.push_back(static_cast<std::int64_t>(in_event.data["data"].as_uint(999))); }));
        subs_.push_back(bus.add_listener(logic::EventIDManager::SHOW_FAIL_POPUP, [this](rt::event&) { ++fails_; }));
        subs_.push_back(bus.add_listener(logic::game::game_enum::EVENT_CLEAR_CHANCE_POPUP,
                                         [this](rt::event&) { ++clears_; }));
    }
    // The offer goes before its listeners, and both before the base fixture. The stage pointer and
    // the chapter length source are global, so they are reset here or the next test would inherit
    // them.
    void TearDown() override {
        // A test that never called open() has no offer to take down.
        if (offer_) {
            offer_->clear();
            offer_->remove_from_parent();
            offer_.reset();
        }
        subs_.clear();
        stages::game::result::fail::mission::mission_gpu::getInstance().clear();
        // These popups live in the shared popup holder, not under the offer, so they are removed
        // by kind.
        for (unsigned kind : {ui::popup::gpu::popup_enums::POPUP_COMMON, ui::popup::gpu::popup_enums::POPUP_COMMON_CONFIRM,
                              ui::popup::gpu::popup_enums::POPUP_STAT})
            popups().remove_item(kind);
        logic::stage_data::stage_data_manager::getInstance().set_current_stage(nullptr);
        logic::stage_data::data::stage_data::set_chapter_dist_source({});
        levelup_fixture::TearDown();
    }

    // The defaults describe a run on a 600 long stage without a move limit; a test sets just the
    // fields it cares about.
    struct run_shape {
        std::uint32_t total = 600;    // the stage's length
        std::uint32_t dist = 0;       // how far the run came
        std::int32_t moves = -1;      // the move limit, -1 for none
        // Must not exceed moves, since the two are subtracted as unsigned numbers and would wrap
        // round.
        std::uint32_t used = 0;       // moves used of it
        std::uint32_t base_type = 0;  // 4 for a chase stage
        std::uint32_t clear_type = 0;
        std::uint32_t score = 1000;   // of 3000 for a star
        // Pasted into the stage row as it is, so it must be valid JSON.
        const char* tiles = "[]";
    };

    // Loads stage_ and chapter_ anew on each call, which also changes the stage the manager points
    // to.
    std::shared_ptr<stages::game::game_data> run(const run_shape& in_shape) {
        // The total is written as the chapter list: 600 becomes "c": "600", and the source set in
        // SetUp answers chapter 600 with length 600. The e_i entries list items 0, 9 and 7, the
        // three on the cards.
        EXPECT_TRUE(stage_.load(rt::json_value::parse(
            R"({"i": 105, "b": )" + std::to_string(in_shape.base_type) + R"(, "t": )" +
            std::to_string(in_shape.clear_type) + R"(, "s1": 3000, "s2": 6000, "s3": 9000, "c": ")" +
            std::to_string(in_shape.total) + R"(", "m": )" + std::to_string(in_shape.moves < 0 ? 0 : in_shape.moves) +
            R"(, "tl_b": )" + in_shape.tiles + R"(, "e_i": [{"i": 0, "e": 0}, {"i": 9, "e": 0}, {"i": 7, "e": 0}]})")));
        chapter_.load(rt::json_value::parse(R"({"o": 1})"));
        logic::stage_data::stage_data_manager::getInstance().set_current_stage(&stage_);
        auto data = std::make_shared<stages::game::game_data>();
        data->reset();
        EXPECT_TRUE(data->set_stage_info(&stage_));
        EXPECT_TRUE(data->set_level(0, &chapter_));
        data->set_score(in_shape.score);
        data->add_distance(in_shape.dist, 0);
        // A limit of 20 with 10 used leaves 10 moves. Without a limit the row holds 0 and the
        // remaining count is left alone.
        if (in_shape.moves >= 0) data->set_remain_move_count(static_cast<std::uint32_t>(in_shape.moves) - in_shape.used);
        data->set_dead_reason(1);
        data->set_current_stage_chase_gauge_ratio(0.4);
        // Comes after the setters, so that the end data is made from the finished score, distance
        // and moves.
        data->make_game_end_data();
        return data;
    }

    // Shows the offer for the run and lets every control pop in.
    void open(const std::shared_ptr<stages::game::game_data>& in_run) {
        if (!offer_) {
            offer_ = std::make_shared<stages::game::result::revival::revival_gpu>();
            screen()->add_child(offer_);
        }
        offer_->show(stages::game::result::run_record::make(in_run));
        // Waits for the offer to be built and its tween to be at rest, as a tap during the opening
        // could miss. A failed wait leaves this helper but not the calling test, unless the call
        // is wrapped in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(frames_until([this] { return offer_->visible() && offer_->is_built() && 0 == offer_->tween_state(); }));
        frames(60);
    }
    // Hides the offer at once, as between two runs.
    void close_now() {
        // Hides without the closing animation and keeps the object, so the next open() shows the
        // same offer again.
        offer_->hide(false);
        frames(2);
    }

    void step(double in_ms) { phone_.step_ms(in_ms); }
    std::uint32_t items_of(std::uint32_t in_item) { return logic::item::item_info_manager::getInstance().get_count(in_item); }
    static logic::user::user_data& user() { return logic::user::user_data::getInstance(); }
    static bool day_used() { return logic::game::save_data::getInstance().did_use_revival_free_today(); }
    // The revival item cards: thunder, bridge, firework.
    const std::shared_ptr<stages::game::result::revival::revival_item::revival_item>& card(std::size_t in_at) {
        // Needs an earlier open(), because offer_ is null until then.
        return offer_->item_list()->list()[in_at];
    }
    // Buys nothing yet: it brings up the confirm popup, and confirm() has to follow.
    void press_escape() { tap_on(*offer_->escape_button()->btn()); }
    void confirm() {
        ASSERT_TRUE(confirm_shown());
        tap_on(*confirm_popup()->action_button());
    }

    std::shared_ptr<stages::game::result::revival::revival_gpu> offer_;
    logic::stage_data::data::stage_data stage_;
    stages::game::chapter::chapter_data chapter_;
    // The data of each revival event in order of arrival; an escape, which grants no moves, adds a
    // 0.
    std::vector<std::int64_t> revivals_;
    int fails_ = 0;
    int clears_ = 0;
    // Declared last and so destroyed first, because the listeners write to the members above.
    std::vector<rt::subscription> subs_;
};

}  // namespace ui_test
