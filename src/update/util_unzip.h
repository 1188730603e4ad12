#pragma once
// Unpacks the resource archive into the cache directory. The archive is
// checked whole when it arrives (zip_reader: its central directory against
// its local headers, the names and the size limits; and it must hold its
// manifest and every file the manifest names), then its files are
// written at one per 1 ms tick: a loop turn writes as many files as ticks
// have passed since the last, at most MAX_FILES_PER_TURN, so a frame stays
// short and the login gauge moves every frame. Each file is inflated in
// pieces straight into its file, checked against its size and CRC-32 on
// the way, and only put in place when it is whole. Each turn that writes
// raises the share of files written.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/timers.h"
#include "runtime/events/payload.h"
#include "update/zip_info.h"

namespace update {

class util_unzip {
public:
    // The pace: one file written per tick of this many milliseconds.
    static constexpr double INTERVAL = 1;
    // The most files one loop turn writes: two frames' worth at 60 frames a
    // second, so a slow frame catches up a little; the ticks of a longer
    // stall are dropped rather than owed, so no burst of writes follows it.
    static constexpr int MAX_FILES_PER_TURN = 32;

    // How an unpacking ended.
    enum class outcome {
        done,          // every file is written
        damaged,       // the archive cannot be read whole
        write_failed,  // a file could not be written into the cache
    };

    // Raises an event on the game's bus with its value.
    using dispatch_fn = std::function<void(const std::string& in_event, rt::payload in_value)>;
    using done_fn = std::function<void(outcome in_outcome)>;

    explicit util_unzip(dispatch_fn in_dispatch);
    virtual ~util_unzip() = default;
    util_unzip(const util_unzip&) = delete;
    util_unzip& operator=(const util_unzip&) = delete;

    // Keeps the archive, checks it and schedules the writes; an unpacking
    // still under way is dropped. The callback runs exactly once, inside
    // this call when the archive is damaged or lacks a file its manifest
    // names (or the manifest itself). False then.
    bool uncompress(std::vector<std::uint8_t> in_archive, done_fn in_callback);
    // Writes one file of the kept archive below the cache directory.
    virtual outcome process(const zip_info& in_entry);
    // Does nothing: the unpacker keeps no resource beyond its own run.
    bool clear() { return true; }

private:
    void write_due();
    void arm_next();
    void finish(outcome in_outcome);

    dispatch_fn dispatch_;
    done_fn callback_;
    std::vector<std::uint8_t> archive_;
    int full_data_size_ = 0;
    // The clock's time up to which ticks have been spent on writes.
    double written_until_ms_ = 0;
    // Emptied from its end, so files are written last entry first.
    std::vector<zip_info> data_vec_;
    rt::timer_handle tick_;
};

}  // namespace update
