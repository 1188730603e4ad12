#pragma once
// The process a fuzz target runs in, made once on its first input: fresh
// application, storage and cache directories under the temp folder (removed
// at exit), the repository's build settings with the target's changes, the
// cache as the resource root (as the program's start-up sets it), a stepped
// loop, and the game's logic features installed as the program installs
// them. Targets reset what one input changed through reset_features, so an
// input cannot make the next one pass or fail.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace kolu_fuzz {

class fuzz_env {
public:
    // The environment, made on the first call with these changes to the
    // repository's settings (a JSON object); later calls return it as made.
    static fuzz_env& get(const std::string& in_settings_changes = "{}");

    const std::filesystem::path& app() const { return app_; }
    const std::filesystem::path& storage() const { return storage_; }
    const std::filesystem::path& cache() const { return cache_; }
    const std::filesystem::path& base() const { return base_; }

    // Runs loop turns, without moving the stepped clock, until in_done
    // holds; false when it still does not after in_max_turns turns.
    static bool pump(const std::function<bool()>& in_done, int in_max_turns = 10000);
    // The same for work that waits on another thread (a local server): as
    // many turns as in_wall_ms of wall time allow. The stepped clock follows
    // the wall clock meanwhile, so a request that failed on a busy machine
    // is sent again after its resend delay, as on a phone.
    static bool pump_wall(const std::function<bool()>& in_done, int in_wall_ms = 5000);
    // Moves the stepped clock in_ms ahead, a frame at a time.
    static void step(double in_ms);

    // Every feature's logout reset, then the loop's pending work.
    static void reset_features();
    // Empties a directory, keeping the directory itself.
    static void empty_dir(const std::filesystem::path& in_dir);
    static void write_file(const std::filesystem::path& in_path, std::span<const std::uint8_t> in_bytes);
    static void write_file(const std::filesystem::path& in_path, std::string_view in_text);

    fuzz_env(const fuzz_env&) = delete;
    fuzz_env& operator=(const fuzz_env&) = delete;

private:
    explicit fuzz_env(const std::string& in_settings_changes);

    std::filesystem::path base_, app_, storage_, cache_;
};

// The input as text.
inline std::string_view as_text(const std::uint8_t* in_data, std::size_t in_size) {
    return {reinterpret_cast<const char*>(in_data), in_size};
}

// A target's own check failed: libFuzzer reports the input as a crash.
[[noreturn]] void fail(const char* in_what);

}  // namespace kolu_fuzz
