// kolu_game_server: the stand-in game server as a program, for playing the
// online road by hand and for recording server answers. It is a test and
// development tool, not part of the game: it serves on 127.0.0.1 only,
// answers from an in-memory player record (lost when it ends) what the
// tests' stand-in answers (the login road, the account and option popups,
// hearts and items, a device's offline change, the map's basic-info batch,
// the world gate's unlock, a stage played online, the revival sold for
// rubies, the shops, cards, dress room, survival mode, messages, friends
// and rankings),
// refuses the stage pass, and answers every other packet 404, as an
// unknown handler would, naming it on standard error.
//
//   kolu_game_server [--port N] [--settings FILE] [--client-version X.Y.Z]
//
// --port 0 (the default) takes a free port. The first line on standard
// output is "listening on http://127.0.0.1:<port>"; then each answered
// request is one line: the packet, a tab, the answer before enciphering.
// It ends on SIGINT or SIGTERM.
#include <signal.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "conf.h"
#include "support/game_server/game_server.h"
#include "support/game_server/player_answers.h"

namespace {

struct options {
    int port = 0;
    // The game's own settings: the server speaks its domain name, key and IV.
    std::string settings = KOLU_APP_DIR "/settings.json";
    std::string client_version = conf::CURRENT_VERSION;
};

bool read_options(int in_argc, char** in_argv, options& out_options) {
    for (int i = 1; i < in_argc; ++i) {
        const std::string_view name = in_argv[i];
        if (i + 1 >= in_argc) return false;
        const std::string value = in_argv[++i];
        if (name == "--port") {
            char* end = nullptr;
            const long port = std::strtol(value.c_str(), &end, 10);
            if (*end != '\0' || port < 0 || port > 65535) return false;
            out_options.port = static_cast<int>(port);
        } else if (name == "--settings") {
            out_options.settings = value;
        } else if (name == "--client-version") {
            out_options.client_version = value;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int in_argc, char** in_argv) {
    options chosen;
    if (!read_options(in_argc, in_argv, chosen)) {
        std::cerr << "usage: kolu_game_server [--port N] [--settings FILE] [--client-version X.Y.Z]\n";
        return 2;
    }
    setenv(conf::SETTINGS_ENV, chosen.settings.c_str(), 1);
    conf::reload_settings();
    if (!conf::settings_problem().empty()) {
        std::cerr << "kolu_game_server: " << conf::settings_problem() << "\n";
        return 1;
    }

    // The server's threads inherit this mask, so only sigwait below sees the signals.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    kolu_test::player_answers players(chosen.client_version);
    kolu_test::game_server server(conf::domain_name(), conf::CRYPTO_KEY(), conf::CRYPTO_IV(), chosen.port);
    if (0 == server.port()) {
        std::cerr << "kolu_game_server: cannot listen on 127.0.0.1:" << chosen.port << "\n";
        return 1;
    }
    // The hearts and items are each player's own, in the record.
    players.install(server, [](const kolu_test::game_server_request& in_request, const std::string& in_answer) {
        std::cout << in_request.packet << '\t' << in_answer << std::endl;
    });
    std::cout << "listening on " << server.address() << std::endl;

    int received = 0;
    sigwait(&stop_signals, &received);
    server.stop();
    return 0;
}
