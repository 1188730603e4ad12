#pragma once
// Points the game's configuration at a settings file for one test: the
// repository's own build settings, those with some keys replaced, or a file
// of any text. The previous configuration comes back when the object goes.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "conf.h"
#include "runtime/codec/json_codec.h"
#include "runtime/core/random.h"

namespace kolu_test {

class game_settings {
public:
    struct raw_text {
        std::string text;
    };

    // The repository's settings (the key and IV the shipped files use).
    game_settings() { use(source_file()); }

    // The repository's settings with the keys of a JSON object replaced.
    explicit game_settings(const std::string& in_changes) {
        rt::json_value settings = rt::json_codec::parse(read(source_file())).value;
        settings.update(rt::json_codec::parse(in_changes).value);
        write(*rt::json_codec::write(settings));
    }

    // A settings file holding exactly this text.
    explicit game_settings(const raw_text& in_raw) { write(in_raw.text); }

    ~game_settings() {
        unsetenv(conf::SETTINGS_ENV);
        if (!file_.empty()) std::filesystem::remove(file_);
        conf::reload_settings();
    }

    game_settings(const game_settings&) = delete;
    game_settings& operator=(const game_settings&) = delete;

private:
    static std::string source_file() { return KOLU_SOURCE_DIR "/config/build_settings.json"; }

    static std::string read(const std::string& in_path) {
        std::ifstream in(in_path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    void write(const std::string& in_text) {
        file_ = std::filesystem::temp_directory_path() /
                ("kolu_settings_" + std::to_string(rt::random::entropy_u64()) + ".json");
        std::ofstream(file_) << in_text;
        use(file_.string());
    }

    static void use(const std::string& in_path) {
        setenv(conf::SETTINGS_ENV, in_path.c_str(), 1);
        conf::reload_settings();
    }

    std::filesystem::path file_;
};

}  // namespace kolu_test
