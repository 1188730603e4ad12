#pragma once
// The message box, the user record and the card store in the fixture's
// temporary directory (read once, so changes are written), a card table
// of one card per grade and a reward table gating the thunder at stage 3
// and card draws at the card shop's stage 20, whose main stages stand at
// indexes 2 and 19. Counts and refreshes of the box are noted as raised.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "logic/card/local_data.h"
#include "logic/card/save_data.h"
#include "logic/heart/save_data.h"
#include "logic/message/message_manager.h"
#include "logic/message/save_data.h"
#include "logic/reward/local_data.h"
#include "logic/reward/reward_enum.h"
#include "logic/session_fixture.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/user/save_data.h"

namespace kolu_test {

class message_fixture : public session_fixture {
protected:
    using reward_enum = logic::reward::reward_enum;

    void SetUp() override {
        session_fixture::SetUp();
        use_build(DESKTOP_BUILD);
        logic::card::local_data::getInstance().process_after_load(
            R"([{"i": 0, "l": 0}, {"i": 1, "l": 1}, {"i": 2, "l": 2}, {"i": 3, "l": 3}, {"i": 4, "l": 4}])", false);
        add_reward_row(3, reward_enum::TYPE_ITEM_THUNDER, 2);
        add_reward_row(20, reward_enum::TYPE_OPEN_CARD_SHOP, 0);
        auto& stages = logic::stage_data::info::stage_info_manager::getInstance();
        for (std::uint32_t index = 0; index < 25; ++index) stages.get_data(index)->set_level_info(index + 1, 0);
        read_stores();
        count_sub_ = box().on<logic::message::message_manager::count_event>(
            [this](const logic::message::message_manager::count_event& in_event) { counts_.push_back(in_event.count); });
        refresh_sub_ = box().on<logic::message::message_manager::refresh_event>(
            [this](const logic::message::message_manager::refresh_event& in_event) {
                refreshes_.push_back(in_event.need_find_tab);
            });
    }
    // What start-up reads, in its order.
    static void read_stores() {
        logic::user::save_data::getInstance().load();
        logic::heart::save_data::getInstance().load();
        logic::card::save_data::getInstance().load();
        logic::message::save_data::getInstance().load();
    }
    static void add_reward_row(std::uint32_t in_stage_lv, std::uint32_t in_type, std::uint32_t in_count) {
        logic::reward::reward_data row;
        row.set_stage_lv(in_stage_lv);
        row.set_type(in_type);
        row.set_count(in_count);
        logic::reward::local_data::getInstance().add_data(&row);
    }
    static void clear_stage(std::uint32_t in_stage_lv) {
        logic::stage_data::info::stage_info_manager::getInstance().get_data(in_stage_lv - 1)->set_star(1);
    }
    static logic::message::message_manager& box() { return logic::message::message_manager::getInstance(); }

    std::vector<std::uint32_t> counts_;
    std::vector<bool> refreshes_;
    rt::subscription count_sub_;
    rt::subscription refresh_sub_;
};

}  // namespace kolu_test
