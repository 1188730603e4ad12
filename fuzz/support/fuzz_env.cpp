/*
 * Builds the one environment of a fuzz process and drives its loop. The constructor works in a
 * fixed order: directories, file roots and stepped loop first, then the merged settings, and the
 * game's features last, as they start on top of all of these. The static helpers act on the
 * current loop and the game's singletons rather than on the object, so get() has to run before
 * them.
 */
#include "support/fuzz_env.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "conf.h"
#include "logic/game/game_manager.h"
#include "main.h"
#include "runtime/codec/json_codec.h"
#include "runtime/core/loop.h"
#include "runtime/io/file_roots.h"

namespace kolu_fuzz {

namespace {

std::string read_text(const std::filesystem::path& in_path) {
    std::ifstream in(in_path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void remove_base() {
    std::error_code ec;
    std::filesystem::remove_all(fuzz_env::get().base(), ec);
}

}  // namespace

fuzz_env& fuzz_env::get(const std::string& in_settings_changes) {
    static fuzz_env env(in_settings_changes);
    return env;
}

fuzz_env::fuzz_env(const std::string& in_settings_changes) {
    std::string pattern = (std::filesystem::temp_directory_path() / "kolu-fuzz-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place, so the pattern must be a writable string
    // and holds the directory's path afterwards.
    if (!::mkdtemp(pattern.data())) fail("cannot make the temporary directory");
    base_ = pattern;
    app_ = base_ / "app";
    storage_ = base_ / "storage";
    cache_ = base_ / "cache";
    for (const auto& dir : {app_, storage_, cache_}) std::filesystem::create_directories(dir);
    rt::file_roots& roots = rt::file_roots::current();
    roots.set_application_dir(app_);
    roots.set_storage_dir(storage_);
    roots.set_cache_dir(cache_);
    rt::loop::reset(rt::clock::mode::stepped);

    rt::json_value settings = rt::json_codec::parse(read_text(KOLU_SOURCE_DIR "/config/build_settings.json")).value;
    // The target's keys go over the repository's: changes that name "game_server" replace that key
    // and leave the others, and the default "{}" changes nothing.
    settings.update(rt::json_codec::parse(in_settings_changes).value);
    const std::filesystem::path settings_file = base_ / "settings.json";
    write_file(settings_file, *rt::json_codec::write(settings));
    ::setenv(conf::SETTINGS_ENV, settings_file.c_str(), 1);
    // Comes after the file is written and its path is in the environment variable, as the reload
    // reads the settings from there.
    conf::reload_settings();
    conf::set_cdnurl(cache_.string() + "/");

    // The features as the program's start-up installs them.
    ::main::install_features();
    std::atexit(remove_base);
}

// The condition is tested before each turn and once after the last, so a limit of 4 means up to
// four turns and five tests.
bool fuzz_env::pump(const std::function<bool()>& in_done, int in_max_turns) {
    rt::loop& loop = rt::loop::current();
    for (int turn = 0; turn < in_max_turns; ++turn) {
        if (in_done()) return true;
        loop.run_turn();
    }
    return in_done();
}

bool fuzz_env::pump_wall(const std::function<bool()>& in_done, int in_wall_ms) {
    rt::loop& loop = rt::loop::current();
    auto last = std::chrono::steady_clock::now();
    const auto deadline = last + std::chrono::milliseconds(in_wall_ms);
    while (!in_done()) {
        const auto now = std::chrono::steady_clock::now();
        if (now > deadline) return false;
        const double passed_ms = std::chrono::duration<double, std::milli>(now - last).count();
        // Below one millisecond only a turn is run and last stays put, so the time adds up instead
        // of being lost: looks at 0.4 and 0.8 ms run turns, one at 1.2 ms moves the clock by 1.2.
        if (passed_ms >= 1) {
            loop.step_ms(passed_ms, passed_ms);
            last = now;
        } else {
            loop.run_turn();
        }
    }
    return true;
}

void fuzz_env::step(double in_ms) { rt::loop::current().step_ms(in_ms); }

void fuzz_env::reset_features() {
    logic::game::game_manager::getInstance().logout();
    rt::loop& loop = rt::loop::current();
    // Bounded, because work that queues itself again would keep the loop busy for ever.
    for (int turn = 0; turn < 8 && loop.has_pending_work(); ++turn) loop.run_turn();
}

void fuzz_env::empty_dir(const std::filesystem::path& in_dir) {
    // With the error code a directory that does not exist gives an empty walk instead of an
    // exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(in_dir, ec)) std::filesystem::remove_all(entry.path(), ec);
}

void fuzz_env::write_file(const std::filesystem::path& in_path, std::span<const std::uint8_t> in_bytes) {
    std::filesystem::create_directories(in_path.parent_path());
    std::ofstream(in_path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(in_bytes.data()), static_cast<std::streamsize>(in_bytes.size()));
}

void fuzz_env::write_file(const std::filesystem::path& in_path, std::string_view in_text) {
    write_file(in_path, std::span(reinterpret_cast<const std::uint8_t*>(in_text.data()), in_text.size()));
}

// abort() skips the exit handlers, so the temporary directories of a failed run stay on disk.
void fail(const char* in_what) {
    std::fprintf(stderr, "fuzz target check failed: %s\n", in_what);
    std::abort();
}

}  // namespace kolu_fuzz
