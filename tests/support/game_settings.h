#pragma once
// Points the game's configuration at a settings file for one test: the
// repository's own build settings, or a file written from a JSON text.
// The previous configuration comes back when the object goes.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "conf.h"
#include "runtime/core/random.h"

namespace kolu_test {

class game_settings {
public:
    // The repository's settings (the key and IV the shipped files use).
    game_settings() { use(KOLU_SOURCE_DIR "/config/build_settings.json"); }

    // Settings from a JSON text; the crypto pair of the repository's file
    // is not included, so give it when the test needs the cipher.
    explicit game_settings(const std::string& in_json) {
        file_ = std::filesystem::temp_directory_path() /
                ("kolu_settings_" + std::to_string(rt::random::entropy_u64()) + ".json");
        std::ofstream(file_) << in_json;
        use(file_.string());
    }

    ~game_settings() {
        unsetenv(conf::SETTINGS_ENV);
        if (!file_.empty()) std::filesystem::remove(file_);
        conf::reload_settings();
    }

    game_settings(const game_settings&) = delete;
    game_settings& operator=(const game_settings&) = delete;

private:
    static void use(const std::string& in_path) {
        setenv(conf::SETTINGS_ENV, in_path.c_str(), 1);
        conf::reload_settings();
    }

    std::filesystem::path file_;
};

}  // namespace kolu_test
