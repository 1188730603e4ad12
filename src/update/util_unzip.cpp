#include "update/util_unzip.h"

#include <cmath>
#include <utility>

#include "logic/game/game_enum.h"
#include "logic/log/log.h"
#include "runtime/codec/crc32.h"
#include "runtime/codec/raw_inflate.h"
#include "runtime/core/loop.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/file_write.h"
#include "runtime/io/join_path.h"

namespace update {

namespace {

constexpr const char* TAG = "util_unzip";

void trace(const std::string& in_text) { logic::log::log::getInstance().print_trace(TAG, in_text); }

std::uint32_t read16(std::span<const std::uint8_t> in_bytes, std::size_t in_at) {
    return static_cast<std::uint32_t>(in_bytes[in_at]) | static_cast<std::uint32_t>(in_bytes[in_at + 1]) << 8;
}

std::uint32_t read32(std::span<const std::uint8_t> in_bytes, std::size_t in_at) {
    return read16(in_bytes, in_at) | read16(in_bytes, in_at + 2) << 16;
}

}  // namespace

util_unzip::util_unzip(dispatch_fn in_dispatch) : dispatch_(std::move(in_dispatch)) {}

std::optional<std::vector<zip_info>> util_unzip::read_entries(std::span<const std::uint8_t> in_archive,
                                                              std::string& out_error) {
    std::vector<zip_info> entries;
    std::size_t at = 0;
    // A whole archive always ends in its central directory; running out of
    // bytes before a header that is not a local one means it was cut short.
    while (true) {
        if (in_archive.size() - at < 4) {
            out_error = "the archive ends before its central directory";
            return std::nullopt;
        }
        if (read32(in_archive, at) != LOCAL_HEADER_SIGNATURE) return entries;
        if (in_archive.size() - at < LOCAL_HEADER_SIZE) {
            out_error = "the archive ends inside a local header";
            return std::nullopt;
        }
        const std::uint8_t method = in_archive[at + 8];
        const std::uint32_t crc = read32(in_archive, at + 14);
        const std::size_t packed_size = read32(in_archive, at + 18);
        const std::size_t stated_size = read32(in_archive, at + 22);
        const std::size_t name_length = read16(in_archive, at + 26);
        const std::size_t extra_length = read16(in_archive, at + 28);
        const std::size_t data_at = at + LOCAL_HEADER_SIZE + name_length + extra_length;
        if (data_at > in_archive.size() || in_archive.size() - data_at < packed_size) {
            out_error = "the archive ends inside an entry";
            return std::nullopt;
        }
        std::string name(reinterpret_cast<const char*>(in_archive.data() + at + LOCAL_HEADER_SIZE), name_length);
        const std::span<const std::uint8_t> data = in_archive.subspan(data_at, packed_size);
        at = data_at + packed_size;
        if (name.ends_with('/')) continue;  // directories come with the files written into them

        std::vector<std::uint8_t> content;
        if (method == METHOD_DEFLATE) {
            // Capped at the stated size, so a damaged entry cannot claim more memory.
            std::optional<std::vector<std::uint8_t>> inflated = rt::raw_inflate(data, stated_size);
            if (!inflated) {
                out_error = "entry " + name + ": the deflate stream is damaged or larger than stated";
                return std::nullopt;
            }
            content = std::move(*inflated);
        } else {
            content.assign(data.begin(), data.end());
        }
        if (content.size() != stated_size || rt::crc32_of(content) != crc) {
            out_error = "entry " + name + ": its size or CRC-32 does not match its header";
            return std::nullopt;
        }
        entries.emplace_back(std::move(name), std::move(content));
    }
}

bool util_unzip::uncompress(std::span<const std::uint8_t> in_archive, done_fn in_callback) {
    tick_.cancel();
    data_vec_.clear();
    full_data_size_ = 0;
    callback_ = std::move(in_callback);

    std::string error;
    std::optional<std::vector<zip_info>> entries = read_entries(in_archive, error);
    if (!entries) {
        trace("uncompress error : " + error);
        finish(false);
        return false;
    }
    data_vec_ = std::move(*entries);
    if (data_vec_.empty()) {
        finish(true);
        return true;
    }
    full_data_size_ = static_cast<int>(data_vec_.size());
    tick_ = rt::loop::current().call_after_ms(INTERVAL, [this] { write_next(); });
    return true;
}

bool util_unzip::process(const std::string& in_filename, const std::vector<std::uint8_t>& in_bytes) {
    const std::filesystem::path root = rt::file_roots::current().cache_dir();
    std::optional<std::filesystem::path> target = rt::join_path(root, in_filename);
    if (!target) {
        trace("process skips a name outside the cache : " + in_filename);
        return true;
    }
    rt::write_result written = rt::write_file(*target, in_bytes);
    if (!written) trace("process error : " + written.error);
    return written.ok;
}

void util_unzip::write_next() {
    zip_info entry = std::move(data_vec_.back());
    data_vec_.pop_back();
    if (!process(entry.filename(), entry.bytes())) {
        data_vec_.clear();
        finish(false);
        return;
    }
    const double done = static_cast<double>(full_data_size_ - static_cast<int>(data_vec_.size()));
    const int percent = static_cast<int>(std::floor(done / full_data_size_ * 100 + 0.5));
    entry.clear();
    if (dispatch_) dispatch_(logic::game::game_enum::EVENT_SET_LOADING_PERCENT, percent);
    if (data_vec_.empty()) {
        finish(true);
        return;
    }
    tick_ = rt::loop::current().call_after_ms(INTERVAL, [this] { write_next(); });
}

void util_unzip::finish(bool in_ok) {
    // The callback may start another unpacking, which sets a new one.
    done_fn callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback(in_ok);
}

}  // namespace update
