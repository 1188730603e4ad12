#pragma once
// Every family of records the login's sync reads back, as a test or a
// benchmark drives it against the stand-in game server: the tables that
// say which rows the device can hold (a two-world map and its stages, the
// shipped cards, costume sets, survival levels, achievements and daily
// goals), each family's entry and store as start-up leaves them, the
// family's read-back run until its answer is read, and for each family an
// answer of 100,000 rows, nearly all of them rows no table knows.
// Header-only: the benchmark includes it with the game and the support.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "logic/achievement/achievement_entries.h"
#include "logic/achievement/achievement_info_manager.h"
#include "logic/achievement/local_data.h"
#include "logic/achievement/save_data.h"
#include "logic/achievement_daily/achievement_daily_entries.h"
#include "logic/achievement_daily/achievement_daily_info_manager.h"
#include "logic/achievement_daily/local_data.h"
#include "logic/achievement_daily/save_data.h"
#include "logic/card/card_entries.h"
#include "logic/card/card_info_manager.h"
#include "logic/card/local_data.h"
#include "logic/card/save_data.h"
#include "logic/dress_room/dress_room_entries.h"
#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"
#include "logic/dress_room/save_data.h"
#include "logic/game/offline_changes.h"
#include "logic/game/save_data.h"
#include "logic/heart/heart_entries.h"
#include "logic/heart/save_data.h"
#include "logic/help/help_entries.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/help/save_data.h"
#include "logic/item/item_connect_manager.h"
#include "logic/item/item_entries.h"
#include "logic/item/item_info_manager.h"
#include "logic/item/save_data.h"
#include "logic/message/message_enum.h"
#include "logic/message/message_entries.h"
#include "logic/message/message_manager.h"
#include "logic/message/save_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/local_data.h"
#include "logic/stage_data/save_data.h"
#include "logic/stage_data/stage_data_entries.h"
#include "logic/survival/local_data.h"
#include "logic/survival/save_data.h"
#include "logic/survival/survival_entries.h"
#include "logic/ticket_shop/ticket_shop_entries.h"
#include "logic/user/save_data.h"
#include "logic/user/user_entries.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/local_data.h"
#include "logic/world/save_data.h"
#include "logic/world/world_entries.h"
#include "logic/world_tables_fixture.h"
#include "runtime/core/loop.h"
#include "support/http_test_server.h"
#include "support/resource_dirs.h"

namespace kolu_test::read_back_families {

using logic::game::record_family;

// The families the login's sync reads back, in their order.
inline constexpr record_family FAMILIES[] = {
    record_family::user,  record_family::ticket, record_family::item,  record_family::card,
    record_family::dress, record_family::help,   record_family::stage, record_family::world,
    record_family::heart, record_family::survival_lv, record_family::message, record_family::achievement,
    record_family::achievement_daily};

inline constexpr std::size_t FLOOD_ROWS = 100000;

// The tables (the map's under in_cache) and every family's entry and store,
// as start-up leaves them; true when the map's tables loaded.
inline bool install(const std::filesystem::path& in_cache) {
    if (!load_world_tables(in_cache)) return false;
    const auto shipped = [](const char* in_name) {
        return resource_dirs::read(std::string(KOLU_SOURCE_DIR) + "/assets/data/" + in_name);
    };
    logic::card::local_data::getInstance().process_after_load(shipped("card.json"), false);
    logic::achievement::local_data::getInstance().process_after_load(shipped("achievement.json"), false);
    logic::achievement_daily::local_data::getInstance().process_after_load(shipped("achievement_daily.json"), false);
    if (auto& sets = logic::dress_room::full_set::data::local_data::getInstance(); !sets.is_loaded())
        sets.process_after_load(shipped("fullset.json"), false);
    if (auto& levels = logic::survival::local_data::getInstance(); !levels.is_loaded())
        levels.process_after_load(shipped("survival.json"), false);
    logic::user::user_entries::install();
    logic::ticket_shop::ticket_shop_entries::install();
    logic::item::item_entries::install();
    logic::card::card_entries::install();
    logic::dress_room::dress_room_entries::install();
    logic::help::help_entries::install();
    logic::stage_data::stage_data_entries::install();
    logic::world::world_entries::install();
    logic::heart::heart_entries::install();
    logic::survival::survival_entries::install();
    logic::message::message_entries::install();
    logic::achievement::achievement_entries::install();
    logic::achievement_daily::achievement_daily_entries::install();
    // Read once, as start-up does, so that they are written from now on.
    logic::game::save_data::getInstance().load();
    logic::user::save_data::getInstance().load();
    logic::item::save_data::getInstance().load();
    logic::card::save_data::getInstance().load();
    logic::dress_room::save_data::getInstance().load();
    logic::help::save_data::getInstance().load();
    logic::stage_data::save_data::getInstance().load();
    logic::world::save_data::getInstance().load();
    logic::heart::save_data::getInstance().load();
    logic::survival::save_data::getInstance().load();
    logic::message::save_data::getInstance().load();
    logic::achievement::save_data::getInstance().load();
    logic::achievement_daily::save_data::getInstance().load();
    return true;
}

// Runs the family's read-back as the login's sync does until its answer
// is read: whether the family took it, none when no answer came in time.
inline std::optional<bool> read(rt::loop& io_loop, record_family in_family) {
    using logic::game::offline_changes;
    offline_changes::begin_reads();
    bool done = false;
    offline_changes::read(in_family, [&done] { done = true; });
    if (!pump_until(io_loop, [&done] { return done; })) return std::nullopt;
    return offline_changes::was_taken(in_family);
}

// The packet the family's read-back sends.
inline const char* packet_of(record_family in_family) {
    switch (in_family) {
        case record_family::user: return "get_my_info_req";
        case record_family::ticket: return "ticket_get_req";
        case record_family::item: return "get_item_req";
        case record_family::card: return "get_card_have_req";
        case record_family::dress: return "get_dressroom_have_req";
        case record_family::help: return "get_helps_req";
        case record_family::stage: return "get_stage_brief_info_req";
        case record_family::world: return "world_get_req";
        case record_family::heart: return "update_heart_req";
        case record_family::survival_lv: return "survival_get_level_req";
        case record_family::message: return "get_message_req";
        case record_family::achievement: return "achievement_get_req";
        case record_family::achievement_daily: return "achievement_daily_get_req";
        default: return "";
    }
}

// The store the family keeps its record in.
inline const char* store_of(record_family in_family) {
    switch (in_family) {
        case record_family::user:
        case record_family::ticket: return logic::user::save_data::DATA_NAME;
        case record_family::item: return logic::item::save_data::DATA_NAME;
        case record_family::card: return logic::card::save_data::DATA_NAME;
        case record_family::dress: return logic::dress_room::save_data::DATA_NAME;
        case record_family::help: return logic::help::save_data::DATA_NAME;
        case record_family::stage: return logic::stage_data::save_data::DATA_NAME;
        case record_family::world: return logic::world::save_data::DATA_NAME;
        case record_family::heart: return logic::heart::save_data::DATA_NAME;
        case record_family::survival_lv: return logic::survival::save_data::DATA_NAME;
        case record_family::message: return logic::message::save_data::DATA_NAME;
        case record_family::achievement: return logic::achievement::save_data::DATA_NAME;
        case record_family::achievement_daily: return logic::achievement_daily::save_data::DATA_NAME;
        default: return "";
    }
}

// The rows the device holds of the family, and the most its tables know.
inline std::size_t held_rows(record_family in_family) {
    switch (in_family) {
        case record_family::item: return logic::item::item_connect_manager::owned_counts().size();
        case record_family::card: return logic::card::card_info_manager::getInstance().data_dic().size();
        case record_family::dress:
            return logic::dress_room::full_set::info::full_set_info_manager::getInstance().owned_sets().size();
        case record_family::help: return logic::help::help_manager::getInstance().data().size();
        case record_family::stage: return logic::stage_data::info::stage_info_manager::getInstance().data().size();
        case record_family::world: return logic::world::info::world_info_manager::getInstance().data().size();
        case record_family::message: return logic::message::message_manager::getInstance().data().size();
        case record_family::achievement: return logic::achievement::achievement_info_manager::getInstance().data().size();
        case record_family::achievement_daily:
            return logic::achievement_daily::achievement_daily_info_manager::getInstance().data().size();
        default: return 1;  // one record of fixed fields
    }
}
inline std::size_t table_rows(record_family in_family) {
    switch (in_family) {
        case record_family::item: return logic::item::item_info_manager::getInstance().data().size();
        case record_family::card: return logic::card::local_data::getInstance().data().size();
        case record_family::dress: return logic::dress_room::full_set::info::full_set_info_manager::SET_COUNT;
        case record_family::help: return logic::help::help_enum::TYPE_COUNT;
        case record_family::stage: return logic::stage_data::local_data::getInstance().data().size();
        case record_family::world: return logic::world::local_data::getInstance().data().size();
        case record_family::message: return logic::message::message_enum::BOX_CAPACITY;
        case record_family::achievement: return logic::achievement::local_data::getInstance().data().size();
        case record_family::achievement_daily: return logic::achievement_daily::local_data::getInstance().data().size();
        default: return 1;
    }
}

// FLOOD_ROWS rows of the family's answer: every tenth a row the tables
// know, the same each time, the others rows of ids no table knows; the
// help states 0 to 99,999 (the game's types among them) and as many box
// records by index. A family of one record gets it followed by as many
// elements.
inline std::string flood_answer(record_family in_family) {
    std::string text = "0";
    const auto add = [&text](const std::string& in_row) { text.append("|").append(in_row); };
    const auto rows = [&](const std::string& in_known, auto in_unknown) {
        for (std::size_t row = 0; row < FLOOD_ROWS; ++row) add(0 == row % 10 ? in_known : in_unknown(1000 + row));
    };
    const auto id = [](std::size_t in_id) { return std::to_string(in_id); };
    switch (in_family) {
        case record_family::item: rows("2|2", [&](std::size_t in_id) { return id(in_id) + "|1"; }); break;
        case record_family::card: rows("5|2", [&](std::size_t in_id) { return id(in_id) + "|1"; }); break;
        case record_family::dress: rows("1|300", [&](std::size_t in_id) { return id(in_id) + "|5"; }); break;
        case record_family::stage: rows("1|0|500|2", [&](std::size_t in_id) { return id(in_id) + "|0|10|1"; }); break;
        case record_family::world: rows("1|0|1", [&](std::size_t in_id) { return id(in_id) + "|0|0"; }); break;
        case record_family::achievement: rows("1|0|40", [&](std::size_t in_id) { return id(in_id) + "|0|5"; }); break;
        case record_family::achievement_daily: rows("0|3|0", [&](std::size_t in_id) { return id(in_id) + "|4|0"; }); break;
        case record_family::help:
            for (std::size_t row = 0; row < FLOOD_ROWS; ++row) add(id(row));
            break;
        case record_family::message:
            for (std::size_t row = 0; row < FLOOD_ROWS; ++row) add(id(row) + "|s|0|1|0");
            break;
        default: {
            const char* record = in_family == record_family::user     ? "700|30|0|0|undefined"
                                 : in_family == record_family::ticket ? "9"
                                 : in_family == record_family::heart  ? "4|5|0|0"
                                                                      : "2|3";  // the survival levels
            add(record);
            for (std::size_t row = 0; row < FLOOD_ROWS; ++row) add("1");
        }
    }
    return text;
}

}  // namespace kolu_test::read_back_families
