#pragma once
// A static table read from a real file: a desktop debug build (plain
// tables) on a stepped loop, with the resource root in a fresh temporary
// directory. load writes the table's file and runs the loop until the
// loader reports.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "conf.h"
#include "logic/game/table_loader.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"

namespace kolu_test {

class table_file_fixture : public ::testing::Test {
protected:
    enum class report { loaded, failed, none };

    table_file_fixture() { conf::set_cdnurl(dirs_.cache().string() + "/"); }

    // in_file_name is the loader's FILENAME ("data/kolly_score").
    report load(logic::game::table_loader& in_table, const std::string& in_file_name, const std::string& in_text) {
        resource_dirs::write(dirs_.cache() / (in_file_name + ".json"), in_text);
        return load_again(in_table);
    }

    // Asks the loader to load without touching its file.
    report load_again(logic::game::table_loader& in_table) {
        std::optional<bool> failed;
        rt::subscription sub = in_table.add_listener(
            logic::game::table_loader::EVENT_LOADED_DATA,
            [&failed](const rt::event& in_event) { failed = logic::game::table_loader::is_failure(in_event.data); });
        if (!in_table.load_data()) return report::none;
        resource_dirs::pump_until([&failed] { return failed.has_value(); });
        if (!failed) return report::none;
        return *failed ? report::failed : report::loaded;
    }

    resource_dirs dirs_;
    game_settings settings_{R"({"build_mode": "local"})"};
};

}  // namespace kolu_test
