/*
 * Lets device tests drive deferred work by hand and look at what it left behind. A test class
 * derives from the fixture, starts an operation, calls run_turn() on loop_ and then checks the
 * files under root_, the lines in log_ or the events held by a status_recorder. The file roots and
 * the log sink are reached through static calls, so they are set up again for each test before its
 * body runs.
 */
#pragma once
// A stepped loop, fresh storage and cache directories for the process's
// file roots, and the device log captured into lines; all undone when the
// test ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/core/loop.h"
#include "runtime/device/device_log.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/local_store.h"

namespace test_device {

class device_fixture : public ::testing::Test {
protected:
    device_fixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kolu-device-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        rt::file_roots::current().set_storage_dir(root_ / "storage");
        rt::file_roots::current().set_cache_dir(root_ / "cache");
        previous_sink_ = rt::device_log::set_sink([this](std::string_view in_line) { log_.emplace_back(in_line); });
    }
    ~device_fixture() override {
        // The sink set by the constructor captures this and writes to log_, so it is taken out
        // before the members are destroyed.
        rt::device_log::set_sink(std::move(previous_sink_));
        std::error_code ec;
        // Waits before removing the tree, so that no store write is still at work while its
        // directory is deleted.
        rt::local_store::wait_for_writes();
        // The error_code form reports a filesystem failure in ec instead of throwing, which in a
        // destructor would end the process.
        std::filesystem::remove_all(root_, ec);
    }

    std::filesystem::path storage_dir() const { return root_ / "storage"; }
    std::filesystem::path cache_dir() const { return root_ / "cache"; }

    bool log_mentions(const std::string& in_text) const {
        for (const auto& line : log_)
            if (line.find(in_text) != std::string::npos) return true;
        return false;
    }

    // This initialiser runs before the constructor body, so the loop is already reset when the
    // roots and the sink are set.
    rt::loop& loop_ = rt::loop::reset(rt::clock::mode::stepped);
    std::vector<std::string> log_;

private:
    std::filesystem::path root_;
    rt::device_log::sink_fn previous_sink_;
};

// The "status" events an extension raised, as {code, level} pairs.
class status_recorder {
public:
    explicit status_recorder(rt::event_dispatcher& in_extension)
        : subscription_(in_extension.add_listener("status", [this](rt::event& in_event) {
              seen_.emplace_back(in_event.data["code"].as_text(), in_event.data["level"].as_text());
          })) {}
    const std::vector<std::pair<std::string, std::string>>& seen() const { return seen_; }

private:
    // Declared before subscription_, so it exists before the listener is added and is destroyed
    // after the subscription.
    std::vector<std::pair<std::string, std::string>> seen_;
    rt::subscription subscription_;
};

}  // namespace test_device
