#pragma once
// Fresh application, storage and cache directories under the system temp
// folder, made the process's file roots for one test on a fresh stepped
// loop, and removed with everything in them when the test ends. The
// game's loaders are singletons bound to the loop they first meet, so make
// this before the first of them is used.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/loop.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/file_read.h"
#include "runtime/io/local_store.h"

namespace kolu_test {

class resource_dirs {
public:
    resource_dirs() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kolu-res-XXXXXX").string();
        base_ = ::mkdtemp(pattern.data());
        for (const char* dir : {"app", "storage", "cache"}) std::filesystem::create_directories(base_ / dir);
        rt::file_roots& roots = rt::file_roots::current();
        roots.set_application_dir(app());
        roots.set_storage_dir(storage());
        roots.set_cache_dir(cache());
        rt::loop::reset(rt::clock::mode::stepped);
    }
    ~resource_dirs() {
        std::error_code ec;
        rt::local_store::wait_for_writes();
        std::filesystem::remove_all(base_, ec);
    }
    resource_dirs(const resource_dirs&) = delete;
    resource_dirs& operator=(const resource_dirs&) = delete;

    std::filesystem::path app() const { return base_ / "app"; }
    std::filesystem::path storage() const { return base_ / "storage"; }
    std::filesystem::path cache() const { return base_ / "cache"; }

    static void write(const std::filesystem::path& in_path, std::span<const std::uint8_t> in_bytes) {
        std::filesystem::create_directories(in_path.parent_path());
        std::ofstream(in_path, std::ios::binary)
            .write(reinterpret_cast<const char*>(in_bytes.data()), static_cast<std::streamsize>(in_bytes.size()));
    }
    static void write(const std::filesystem::path& in_path, std::string_view in_text) {
        write(in_path, std::span(reinterpret_cast<const std::uint8_t*>(in_text.data()), in_text.size()));
    }
    static std::string read(const std::filesystem::path& in_path) {
        return rt::read_text_file(in_path).value_or("");
    }

    // Runs loop turns (no time passes) until in_done holds; false when it
    // still does not after in_max_turns.
    static bool pump_until(const std::function<bool()>& in_done, int in_max_turns = 200) {
        for (int turn = 0; turn < in_max_turns && !in_done(); ++turn) rt::loop::current().run_turn();
        return in_done();
    }
    // Runs a few turns so that every local load in flight has answered.
    static void settle(int in_turns = 20) {
        for (int turn = 0; turn < in_turns; ++turn) rt::loop::current().run_turn();
    }

    // Fills the application directory with links to what in_from holds,
    // leaving out the files named (paths relative to in_from), as a broken
    // install would.
    void mirror_application(const std::filesystem::path& in_from, const std::vector<std::string>& in_left_out) const {
        mirror(in_from, app(), "", in_left_out);
    }

private:
    static void mirror(const std::filesystem::path& in_from, const std::filesystem::path& in_to, const std::string& in_prefix,
                       const std::vector<std::string>& in_left_out) {
        for (const auto& entry : std::filesystem::directory_iterator(in_from)) {
            const std::string relative = in_prefix + entry.path().filename().string();
            bool left_out = false;
            bool holds_left_out = false;
            for (const std::string& each : in_left_out) {
                left_out = left_out || each == relative;
                holds_left_out = holds_left_out || each.rfind(relative + "/", 0) == 0;
            }
            if (left_out) continue;
            if (holds_left_out) {
                std::filesystem::create_directories(in_to / entry.path().filename());
                mirror(entry.path(), in_to / entry.path().filename(), relative + "/", in_left_out);
            } else {
                std::filesystem::create_symlink(entry.path(), in_to / entry.path().filename());
            }
        }
    }

    std::filesystem::path base_;
};

}  // namespace kolu_test
