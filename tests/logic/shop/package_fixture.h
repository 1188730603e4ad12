#pragma once
// The package offers with their store in the fixture's temporary directory
// on a stepped clock at a set device date: the popups the offers open are
// noted instead of shown, as is every "event_send_additional_info_req".
// The player holds hearts, so the no-hearts offer stays quiet unless a
// test empties them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common_lib/owner/owners.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/heart/heart_manager.h"
#include "logic/session_fixture.h"
#include "logic/shop/package_enum.h"
#include "logic/shop/package_info/package_info_manager.h"
#include "logic/shop/package_info/save_data.h"
#include "logic/shop/package_manager.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/info/fail_info_manager.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/user/user_data.h"

namespace kolu_test {

class package_fixture : public session_fixture {
protected:
    // Every offer is priced in real money.
    package_fixture() { real_money_sales_ = true; }

    void SetUp() override {
        session_fixture::SetUp();
        set_device_time(2026, 12, 28, 9, 0);
        logic::game::game_manager::getInstance().set_popup_show([this](unsigned in_kind, rt::payload) {
            opened_.push_back(in_kind);
            return true;
        });
        resume_sub_ = catch_bus(logic::game::game_enum::EVENT_SEND_ADDITIONAL_INFO_REQ, resumes_);
        logic::heart::heart_manager::getInstance().set_info_by_save_data(5, 5, -1);
        start_up();
    }
    void TearDown() override {
        logic::stage_data::stage_data_manager::getInstance().set_current_stage(nullptr);
        logic::game::game_manager::getInstance().set_popup_show({});
        session_fixture::TearDown();
    }

    // What start-up does with the package store: read it, then roll the day.
    static bool start_up() {
        const bool loaded = logic::shop::package_info::save_data::getInstance().load();
        logic::shop::package_manager::getInstance().refresh_today();
        return loaded;
    }
    // A new process on the same disk: the player's objects go and the store
    // is read again.
    void restart() {
        rt::local_store::wait_for_writes();
        common_lib::owner::end_account();
        start_up();
    }

    static logic::shop::package_manager& packages() { return logic::shop::package_manager::getInstance(); }
    static logic::shop::package_info::package_info_manager& offers() {
        return logic::shop::package_info::package_info_manager::getInstance();
    }
    static const logic::shop::package_info::package_info& offer(std::int32_t in_type) {
        return *offers().get_info(in_type);
    }

    // The run counts the after-game check reads.
    static void set_runs(std::uint32_t in_total, std::int32_t in_this_process) {
        logic::game::save_data::getInstance().set_total_play_count(in_total);
        logic::user::user_data::getInstance().set_play_stage_count_this_session(in_this_process);
    }
    void fail_stage(int in_times) {
        stage_.set_index(7);
        logic::stage_data::stage_data_manager::getInstance().set_current_stage(&stage_);
        for (int i = 0; i < in_times; ++i) logic::stage_data::info::fail_info_manager::getInstance().add_fail_count();
    }
    // Closes every queued popup in turn, as each popup does once hidden.
    void close_all() {
        while (packages().show_popup_using_ready_queue()) {
        }
    }

    std::vector<unsigned> opened_;
    std::vector<rt::payload> resumes_;
    logic::stage_data::data::stage_data stage_;

private:
    rt::subscription resume_sub_;
};

}  // namespace kolu_test
