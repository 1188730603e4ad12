#pragma once
// The whole program started headless from the build's application
// directory, with fresh storage and cache, pointed at a fresh stand-in game
// server that answers every unscripted packet "0|ok". Header-only: the tests
// that use it link the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "conf.h"
#include "runtime/io/file_roots.h"
#include "support/app/whole_program.h"
#include "support/game_server/game_server.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"

namespace kolu_test {

class online_program_test : public ::testing::Test {
protected:
    // in_more_settings: further keys of the settings file as JSON members,
    // e.g. R"("store_login_answer":"fail",)"; each ends with a comma.
    void start_online(const std::string& in_more_settings = "") {
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        {
            game_settings shipped;
            server = std::make_unique<game_server>(conf::domain_name(), conf::CRYPTO_KEY(), conf::CRYPTO_IV());
        }
        settings = std::make_unique<game_settings>("{" + in_more_settings + R"("game_server":")" + server->address() +
                                                   R"(","game_server2":")" + server->address() + R"("})");
        server->set_default_answer(game_server_answer::enciphered("0|ok"));
        program.start();
    }

    resource_dirs dirs;
    std::unique_ptr<game_server> server;
    std::unique_ptr<game_settings> settings;
    whole_program program;
};

}  // namespace kolu_test
