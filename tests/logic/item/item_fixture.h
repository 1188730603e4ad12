#pragma once
// The item table, its store in the fixture's temporary directory and the
// stand-in game server: the item events are noted as they come, and the
// store is read once (empty) so changes are written from the start.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"
#include "logic/item/item_manager.h"
#include "logic/item/save_data.h"
#include "logic/session_fixture.h"
#include "logic/user/save_data_pattern.h"

namespace kolu_test {

class item_fixture : public session_fixture {
protected:
    using item_enum = logic::item::item_enum;

    void SetUp() override {
        session_fixture::SetUp();
        logic::item::save_data::getInstance().load();
        all_sub_ = items().listen_refresh_all_item([this] { ++refresh_all_; });
        item_sub_ = items().listen_refresh_item(
            [this](std::uint32_t in_type, std::uint32_t in_count) { refreshes_.emplace_back(in_type, in_count); });
        use_sub_ = items().listen_use_item([this](std::uint32_t in_type) {
            // The game screen hears of a use before anything is spent.
            uses_.emplace_back(in_type, table().get_count(in_type));
        });
    }

    static logic::item::item_manager& items() { return logic::item::item_manager::getInstance(); }
    static logic::item::item_info_manager& table() { return logic::item::item_info_manager::getInstance(); }

    // Owned and selected, as the start information leaves it.
    static void own(std::uint32_t in_index, std::uint32_t in_count) {
        table().set_count(in_index, in_count);
        table().set_use_state(in_index, item_enum::IS_USED_STATE);
    }

    // The item store as it lies on disk, read through a second handle.
    static rt::local_store::value stored() {
        struct reader : logic::user::save_data_pattern {
            using save_data_pattern::read_nested;
            using save_data_pattern::save_data_pattern;
        } store(logic::item::save_data::DATA_NAME);
        auto object = store.read_nested(logic::user::save_data_pattern::KEY_INFO);
        return object ? *object : rt::local_store::value();
    }

    int refresh_all_ = 0;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> refreshes_;
    // Each use with the owned count when the game screen heard of it.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> uses_;

private:
    rt::subscription all_sub_;
    rt::subscription item_sub_;
    rt::subscription use_sub_;
};

}  // namespace kolu_test
