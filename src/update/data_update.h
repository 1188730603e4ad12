#pragma once
// Brings the unpacked resources in the cache directory up to the resource
// version this build needs: reads the version file in the storage
// directory, unpacks the packaged resource.zip when the version is behind
// (or when the cache has lost the files the version file vouches for),
// retries a failed archive load, stores the new version and announces the
// end on the game's bus.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/liveness.h"
#include "runtime/core/timers.h"
#include "update/util_unzip.h"

namespace update {

class data_update {
public:
    static constexpr const char* TAG = "data_update";
    static constexpr const char* VERSION_FILENAME = "version/version.json";
    static constexpr const char* TEST_ALL_FILENAME = "resource.zip";
    // Written into the cache directory once every file of the archive is
    // there; a cache emptied behind the game's back loses it with the rest.
    static constexpr const char* UNPACKED_MARK_FILENAME = "resource.unpacked";
    // The resource version this build's archive holds.
    static constexpr std::uint32_t RESOURCE_VERSION = 3;
    // Timed reloads of the archive before the network-error popup.
    static constexpr int MAX_LOAD_RETRY = 3;
    static constexpr double RETRY_DELAY_MS = 2000;
    static constexpr double SAVE_VERSION_DELAY_MS = 100;

    // What kept the resources from coming up to date.
    enum class failure {
        archive_unreadable,  // the archive could not be loaded
        archive_damaged,     // the archive was loaded but does not unpack
        cache_unwritable,    // its files could not be written into the cache
    };
    // Tells the player what failed, in a popup whose button runs in_retry.
    using retry_popup_fn = std::function<void(failure in_failure, std::function<void()> in_retry)>;

    explicit data_update(util_unzip::dispatch_fn in_dispatch);
    data_update(const data_update&) = delete;
    data_update& operator=(const data_update&) = delete;

    // The popup feature registers how the popup opens; until then a failure
    // that needs the player's retry is only traced.
    void set_retry_popup(retry_popup_fn in_show) { show_retry_popup_ = std::move(in_show); }

    // One check and, when needed, one unpacking; true.
    bool update();
    // Drops the unpacker; true.
    bool clear();

    // The stored version of a version file's text: the member "version" cut
    // to an unsigned 32-bit number, 0 when the text is not JSON or the
    // member is missing or not a number.
    static std::uint32_t parse_version(const std::string& in_text);

private:
    void on_version(std::uint32_t in_version);
    void load_all_files();
    void on_all_files(std::vector<std::uint8_t> in_archive);
    void on_all_files_fail();
    void on_unpacked(util_unzip::outcome in_outcome);
    void ask_player_to_retry(failure in_failure);
    void complete();
    void save_version(std::uint32_t in_version);

    static std::filesystem::path version_path();
    static std::filesystem::path unpacked_mark_path();

    util_unzip::dispatch_fn dispatch_;
    retry_popup_fn show_retry_popup_;
    std::unique_ptr<util_unzip> unzip_;
    std::uint32_t current_version_ = 0;
    std::uint32_t server_version_ = 0;
    std::string all_filename_;
    int loaded_all_files_fail_count_ = 0;
    rt::timer_handle retry_timer_;
    rt::timer_handle save_timer_;
    // Loader answers hold this weakly: an update that is gone hears nothing.
    rt::liveness alive_;
};

}  // namespace update
