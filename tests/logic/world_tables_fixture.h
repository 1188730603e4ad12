#pragma once
// Loads the stage, world, world graph and world-map position tables from
// small texts, as start-up does: written as files under a resource root
// (enciphered unless the build is a desktop debug build) and read by their
// own loaders in start-up order, the world table last so the stages are
// numbered. A two-world sample shows chains, a side branch and a boss.
#include <filesystem>
#include <functional>
#include <string>

#include "conf.h"
#include "logic/all_world/local_data.h"
#include "logic/stage_data/local_data.h"
#include "logic/util/util_crypt.h"
#include "logic/world/local_data.h"
#include "logic/worldmap/local_data.h"
#include "runtime/core/loop.h"
#include "support/http_test_server.h"
#include "support/resource_dirs.h"

namespace kolu_test {

struct world_tables {
    // World 0: 101 → 102 → 103 (boss), with 102 also leading to the side
    // stage 150 → 151. World 1: 201 → 202. The worlds run 0 → 1.
    std::string stage = R"([
        {"i": 101, "t": 0, "s1": 100, "s2": 200, "s3": 300},
        {"i": 102, "t": 2, "s1": 100, "s2": 200, "s3": 300},
        {"i": 103, "t": 4, "s1": 100, "s2": 200, "s3": 300},
        {"i": 150}, {"i": 151}, {"i": 201}, {"i": 202},
        {"i": 900, "b": 2}])";
    std::string world = R"([
        {"i": 0, "nk": "first", "g": 500, "data": [
            {"index": 101, "next": "102"}, {"index": 102, "next": "103,150"},
            {"index": 103, "next": ""}, {"index": 150, "next": "151"}]},
        {"i": 1, "nk": "second", "g": 800, "s": 3, "data": [
            {"index": 201, "next": "202"}, {"index": 202, "next": ""}]}])";
    std::string all_world = R"({"data": [{"index": 0, "next": "1"}, {"index": 1, "next": ""}]})";
    std::string worldmap = R"([{"index": 0, "normal_pos": [{"x": 1, "y": 2}]}, {"index": 1}])";
};

// The text as the build reads table files: enciphered except in a desktop
// debug build.
inline std::string table_file_text(const std::string& in_json) {
    if (conf::is_debug() && !conf::is_mobile()) return in_json;
    return logic::util::util_crypt::getInstance().encrypt(in_json);
}

// Reads one table through its own loader; true when it reported a load.
inline bool load_table(logic::game::table_loader& in_table) {
    bool reported = false;
    bool failed = false;
    rt::subscription sub = in_table.add_listener(logic::game::table_loader::EVENT_LOADED_DATA,
                                                 [&](rt::event& in_event) {
                                                     reported = true;
                                                     failed = logic::game::table_loader::is_failure(in_event.data);
                                                 });
    if (!in_table.load_data()) return false;
    // The file is read off the loop's thread: wait for it in wall time, as
    // for an answer over a socket, so a busy machine does not fail the load.
    pump_until(rt::loop::current(), [&] { return reported; });
    return reported && !failed;
}

namespace detail {

inline bool load_world_tables(const std::filesystem::path& in_root, const world_tables& in_tables, bool in_with_stages) {
    conf::set_cdnurl(in_root.string() + "/");
    const auto write = [&](const char* in_file_name, const std::string& in_json) {
        const bool plain = conf::is_debug() && !conf::is_mobile();
        resource_dirs::write(in_root / (std::string(in_file_name) + (plain ? ".json" : "_e.json")),
                             table_file_text(in_json));
    };
    write(logic::worldmap::local_data::FILENAME, in_tables.worldmap);
    write(logic::all_world::local_data::FILENAME, in_tables.all_world);
    if (in_with_stages) write(logic::stage_data::local_data::FILENAME, in_tables.stage);
    write(logic::world::local_data::FILENAME, in_tables.world);
    return load_table(logic::worldmap::local_data::getInstance()) &&
           load_table(logic::all_world::local_data::getInstance()) &&
           (!in_with_stages || load_table(logic::stage_data::local_data::getInstance())) &&
           load_table(logic::world::local_data::getInstance());
}

}  // namespace detail

// Makes in_root the resource root and loads the four tables; true when
// every one loaded.
inline bool load_world_tables(const std::filesystem::path& in_root, const world_tables& in_tables = {}) {
    return detail::load_world_tables(in_root, in_tables, true);
}

// The same but for the stage table, which a test has already loaded (it
// loads once a process): the world graph over those stages.
inline bool load_world_graph(const std::filesystem::path& in_root, const world_tables& in_tables) {
    return detail::load_world_tables(in_root, in_tables, false);
}

}  // namespace kolu_test
