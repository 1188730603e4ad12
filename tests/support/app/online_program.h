#pragma once
// The whole program started headless from the build's application
// directory, with fresh storage and cache, pointed at a fresh stand-in game
// server that answers every unscripted packet "0|ok"; and the road of a
// returning player from the login screen to the world map. Header-only: the
// tests that use it link the game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/stage/stage_abstract.h"
#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "logic/user/user_data.h"
#include "runtime/io/file_roots.h"
#include "stages/login/stage_login.h"
#include "stages/prologue/skip.h"
#include "stages/prologue/skip_popup.h"
#include "stages/prologue/stage_prologue.h"
#include "stages/world/stage_world.h"
#include "support/app/program_restart.h"
#include "support/app/seen_helps.h"
#include "support/app/whole_program.h"
#include "support/game_server/game_server.h"
#include "support/game_server/player_answers.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "ui/util/gpu/button.h"
#include "ui/util/scale9_btn.h"

namespace kolu_test {

// The settings that point the game at the server. in_more_settings:
// further keys of the settings file as JSON members, e.g.
// R"("store_login_answer":"fail",)"; each ends with a comma.
inline std::unique_ptr<game_settings> settings_at(const std::string& in_address, const std::string& in_more_settings) {
    return std::make_unique<game_settings>("{" + in_more_settings + R"("game_server":")" + in_address +
                                           R"(","game_server2":")" + in_address + R"("})");
}
inline std::unique_ptr<game_settings> settings_for(const game_server& in_server, const std::string& in_more_settings) {
    return settings_at(in_server.address(), in_more_settings);
}

// A fresh stand-in game server that answers every unscripted packet
// "0|ok", and the settings that point the game at it (settings_for).
inline void stand_in_server(std::unique_ptr<game_server>& out_server, std::unique_ptr<game_settings>& out_settings,
                            const std::string& in_more_settings = "") {
    rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
    {
        game_settings shipped;
        out_server = std::make_unique<game_server>(conf::domain_name(), conf::CRYPTO_KEY(), conf::CRYPTO_IV());
    }
    out_settings = settings_for(*out_server, in_more_settings);
    out_server->set_default_answer(game_server_answer::enciphered("0|ok"));
}

// The store login's player (uid) made known to the record as a returning
// player with a name who has seen those helps; false when the record did
// not take them.
inline bool known_named_player(player_answers& io_players, const std::string& in_uid,
                               std::vector<std::string> in_helps) {
    if (in_uid.empty()) return false;
    game_server_request first;
    first.packet = "login_first_time_req";
    first.fields = {{"uid", in_uid}};
    game_server_request name;
    name.packet = "nickname_change_req";
    name.fields = {{"uid", in_uid}, {"nickname", "별토끼"}};
    if (!io_players.answer(first) || "0|1|별토끼" != io_players.answer(name).value_or("")) return false;
    player_answers::player known = *io_players.find(in_uid);
    known.progress.helps = std::move(in_helps);
    io_players.add_player(known);
    return true;
}

class online_program_test : public ::testing::Test {
protected:
    // in_more_settings as stand_in_server's.
    void start_online(const std::string& in_more_settings = "") {
        stand_in_server(server, settings, with_sales(in_more_settings));
        program.start();
    }

    // The program closed and started again on the same storage: online
    // with the same server and these further settings (as start_online's),
    // or with the shipped settings, which name no game server.
    void restart_online(const std::string& in_more_settings = "") {
        settings.reset();
        settings = settings_for(*server, with_sales(in_more_settings));
        restart_program(program);
    }
    // A kill test's child: the whole program started on its parent's
    // storage and cache, against its parent's server (settings as
    // start_online's).
    void start_as_child(const std::string& in_storage, const std::string& in_cache, const std::string& in_address,
                        const std::string& in_more_settings) {
        rt::file_roots& roots = rt::file_roots::current();
        roots.set_application_dir(KOLU_APP_DIR);
        roots.set_storage_dir(in_storage);
        roots.set_cache_dir(in_cache);
        settings = settings_at(in_address, in_more_settings);
        program.start();
    }
    // Starts as that child when the environment names the parent's storage,
    // cache and server under those variables; false for the parent itself.
    bool started_as_child(const char* in_storage_var, const char* in_cache_var, const char* in_server_var,
                          const std::string& in_more_settings) {
        const char* storage = std::getenv(in_storage_var);
        if (!storage) return false;
        start_as_child(storage, std::getenv(in_cache_var), std::getenv(in_server_var), in_more_settings);
        return true;
    }
    void restart_offline() {
        settings.reset();
        settings = std::make_unique<game_settings>(real_money_sales ? with_real_money_sales() : "{}");
        restart_program(program);
    }

    static std::shared_ptr<stages::login::stage_login> login() {
        return whole_program::screen<stages::login::stage_login>(common_lib::stage::stage_enum::ID_LOGIN);
    }
    static std::shared_ptr<stages::world::stage_world> world() {
        return whole_program::screen<stages::world::stage_world>(common_lib::stage::stage_enum::ID_WORLD);
    }
    bool map_shown() {
        return program.run_until(
            [] {
                return common_lib::stage::stage_enum::ID_WORLD == whole_program::screens()->current_stage_id() &&
                       world() && world()->is_loaded_worldmap() && world()->visible() &&
                       common_lib::stage::stage_abstract::COMPLETE_LOAD == world()->loading_state();
            },
            2400);
    }

    // The story a new account's first login shows, skipped once it takes
    // touches; false when it did not lead to the world map.
    bool skip_the_prologue() {
        using common_lib::stage::stage_enum;
        if (!program.run_until([] { return stage_enum::ID_PROLOGUE == whole_program::screens()->current_stage_id(); },
                               2400))
            return false;
        auto story = whole_program::screen<stages::prologue::stage_prologue>(stage_enum::ID_PROLOGUE);
        if (!program.run_until([&] {
                return story->is_loaded_prologue() && story->visible() &&
                       common_lib::layer::gpu::layer_manager::getInstance()->lower_touchable();
            }))
            return false;
        program.tap(*story->skip_button());
        if (!program.run_until([&] { return story->confirm()->visible() && 0 == story->confirm()->tween_state(); }))
            return false;
        program.tap(*story->confirm()->yes_button());
        return program.run_until([] { return stage_enum::ID_WORLD == whole_program::screens()->current_stage_id(); });
    }

    // The store login's player known to the record as a returning player
    // with a name (the map's lessons seen), logged in from the login
    // screen's start to the world map; their uid, "" when the road stopped.
    std::string log_in_to_the_map(player_answers& io_players) {
        if (!program.run_until([] { return login() && login()->start_button() && login()->start_button()->visible(); },
                               2400))
            return "";
        const std::string uid = logic::user::user_data::getInstance().uid();
        if (!known_named_player(io_players, uid, map_lessons_seen_on_server())) return "";
        program.tap(*login()->start_button());
        return map_shown() ? uid : "";
    }

    // Set before the start by a road that meets offers priced in real
    // money, so it runs alike in every build (with_real_money_sales).
    bool real_money_sales = false;
    resource_dirs dirs;
    std::unique_ptr<game_server> server;
    std::unique_ptr<game_settings> settings;
    whole_program program;

private:
    std::string with_sales(const std::string& in_more_settings) const {
        if (!real_money_sales) return in_more_settings;
        return std::string("\"") + REAL_MONEY_SALES_KEY + "\":true," + in_more_settings;
    }
};

// The program online, the stand-in server's player record answering the
// player's packets; at the end the screens go idle and the server stops.
class player_record_test : public online_program_test {
protected:
    void SetUp() override {
        start_online();
        players_.install(*server);
    }
    void TearDown() override {
        whole_program::screens()->change_stage(common_lib::stage::stage_enum::ID_IDLE);
        program.frames(2);
        server->stop();
    }

    player_answers players_{conf::CURRENT_VERSION};
};

}  // namespace kolu_test
