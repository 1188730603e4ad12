#pragma once
// Unpacks the resource archive into the cache directory. The archive is
// read from its local headers alone (the build writes every entry's sizes
// and CRC-32 there) and inflated in one go when it arrives; the files are
// then written one per timer tick, so frames run between two writes and
// the login gauge can move. Each write raises the share of files written.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runtime/core/timers.h"
#include "runtime/events/payload.h"
#include "update/zip_info.h"

namespace update {

class util_unzip {
public:
    // Milliseconds between two file writes.
    static constexpr double INTERVAL = 1;
    static constexpr std::uint32_t LOCAL_HEADER_SIGNATURE = 0x04034b50;
    static constexpr std::size_t LOCAL_HEADER_SIZE = 30;
    static constexpr std::uint8_t METHOD_DEFLATE = 8;

    // Raises an event on the game's bus with its value.
    using dispatch_fn = std::function<void(const std::string& in_event, rt::payload in_value)>;
    // True once every file is written; false when the archive cannot be
    // read or a file cannot be written.
    using done_fn = std::function<void(bool in_ok)>;

    explicit util_unzip(dispatch_fn in_dispatch);
    virtual ~util_unzip() = default;
    util_unzip(const util_unzip&) = delete;
    util_unzip& operator=(const util_unzip&) = delete;

    // Reads and inflates every entry and schedules the writes; an unpacking
    // still under way is dropped. The callback runs exactly once, inside
    // this call when the archive holds no file or cannot be read. False when
    // the archive cannot be read.
    bool uncompress(std::span<const std::uint8_t> in_archive, done_fn in_callback);
    // Writes one file below the cache directory. A name that would lead
    // outside it is skipped; false only when a write fails.
    virtual bool process(const std::string& in_filename, const std::vector<std::uint8_t>& in_bytes);
    // Does nothing: the unpacker keeps no resource beyond its own run.
    bool clear() { return true; }

    // The file entries of an archive in archive order, or nothing (with the
    // reason) when a header or an entry is cut short, a deflate stream is
    // damaged, or an entry does not match its stated size and CRC-32.
    static std::optional<std::vector<zip_info>> read_entries(std::span<const std::uint8_t> in_archive,
                                                             std::string& out_error);

private:
    void write_next();
    void finish(bool in_ok);

    dispatch_fn dispatch_;
    done_fn callback_;
    int full_data_size_ = 0;
    // Emptied from its end, so files are written last entry first.
    std::vector<zip_info> data_vec_;
    rt::timer_handle tick_;
};

}  // namespace update
