#pragma once
// The hearts on the stepped clock with the device time set, the heart store
// in the fixture's temporary directory and the stand-in game server: the
// refresh records and the bus's notice events are noted as they come.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/game/game_enum.h"
#include "logic/heart/heart_manager.h"
#include "logic/heart/save_data.h"
#include "logic/session_fixture.h"
#include "logic/user/save_data.h"
#include "logic/user/save_data_pattern.h"
#include "runtime/io/local_store.h"

namespace kolu_test {

class heart_fixture : public session_fixture {
protected:
    void SetUp() override {
        session_fixture::SetUp();
        set_device_time(2026, 12, 28, 9, 0);
        logic::user::save_data::getInstance().load();
        refresh_sub_ = hearts().listen_refresh([this](const rt::payload& in_record) { refreshes_.push_back(in_record); });
        noti_sub_ = catch_bus(logic::game::game_enum::EVENT_PHONE_NOTI, notices_);
        cancel_sub_ = catch_bus(logic::game::game_enum::EVENT_PHONE_NOTI_CANCEL, cancels_);
    }

    static logic::heart::heart_manager& hearts() { return logic::heart::heart_manager::getInstance(); }
    double now() const { return loop_.time().wall_ms() / 1000; }

    // The store read once (empty), so changes are written from now on, and
    // the record put at in_count of in_max_count regenerating since
    // in_seconds_ago; nothing is raised.
    void start_from(std::uint32_t in_count, std::uint32_t in_max_count, double in_seconds_ago) {
        logic::heart::save_data::getInstance().load();
        hearts().set_info_by_save_data(in_count, in_max_count, static_cast<std::int64_t>(now() - in_seconds_ago));
    }

    // The heart store as it lies on disk, read through a second handle.
    static rt::local_store::value stored() {
        struct reader : logic::user::save_data_pattern {
            using save_data_pattern::save_data_pattern;
            using save_data_pattern::read_object;
        } store(logic::heart::save_data::DATA_NAME);
        auto object = store.read_object();
        return object ? *object : rt::local_store::value();
    }

    const rt::payload& last_refresh() const { return refreshes_.back(); }

    std::vector<rt::payload> refreshes_;
    std::vector<rt::payload> notices_;
    std::vector<rt::payload> cancels_;

private:
    rt::subscription refresh_sub_;
    rt::subscription noti_sub_;
    rt::subscription cancel_sub_;
};

}  // namespace kolu_test
