#pragma once
// Points the game's configuration at a settings file for one test: the
// repository's own build settings, those with some keys replaced, or a file
// of any text. The previous configuration comes back when the object goes,
// so one may stand inside another (a test's own over its fixture's).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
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
    game_settings() : previous_(in_force()) { use(source_file()); }

    // The repository's settings with the keys of a JSON object replaced.
    explicit game_settings(const std::string& in_changes) : previous_(in_force()) {
        rt::json_value settings = rt::json_codec::parse(read(source_file())).value;
        settings.update(rt::json_codec::parse(in_changes).value);
        write(*rt::json_codec::write(settings));
    }

    // A settings file holding exactly this text.
    explicit game_settings(const raw_text& in_raw) : previous_(in_force()) { write(in_raw.text); }

    // The settings in force before, unless others have replaced these since;
    // the application directory's when those before are gone too.
    ~game_settings() {
        if (in_force() == used_) {
            if (previous_ && std::filesystem::exists(*previous_))
                setenv(conf::SETTINGS_ENV, previous_->c_str(), 1);
            else
                unsetenv(conf::SETTINGS_ENV);
        }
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

    void use(const std::string& in_path) {
        used_ = in_path;
        setenv(conf::SETTINGS_ENV, in_path.c_str(), 1);
        conf::reload_settings();
    }

    static std::optional<std::string> in_force() {
        const char* path = std::getenv(conf::SETTINGS_ENV);
        if (!path) return std::nullopt;
        return std::string(path);
    }

    std::optional<std::string> previous_;
    std::optional<std::string> used_;
    std::filesystem::path file_;
};

// The setting that makes a program sell for real money whatever its build.
// A build with the debug tools sells by default, a release build does not:
// a test that meets or tests an offer priced in real money (the package
// offers, a ruby card's purchase) turns it on, so it runs alike in both.
inline constexpr const char* REAL_MONEY_SALES_KEY = "sells_for_real_money";

// in_changes (a JSON object's text) with real-money sales turned on.
inline std::string with_real_money_sales(const std::string& in_changes = "{}") {
    rt::json_value changes = rt::json_codec::parse(in_changes).value;
    changes[REAL_MONEY_SALES_KEY] = true;
    return *rt::json_codec::write(changes);
}

}  // namespace kolu_test
