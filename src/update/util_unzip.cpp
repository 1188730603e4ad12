#include "update/util_unzip.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <span>
#include <utility>

#include "logic/game/game_enum.h"
#include "logic/log/log.h"
#include "runtime/codec/archive_manifest.h"
#include "runtime/core/loop.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/file_write.h"
#include "runtime/io/join_path.h"
#include "update/zip_reader.h"

namespace update {

namespace {

constexpr const char* TAG = "util_unzip";

void trace(const std::string& in_text) { logic::log::log::getInstance().print_trace(TAG, in_text); }

// An archive holds the files the game needs when it holds the manifest the
// asset build puts in it and every file the manifest names: "" then, else
// what is missing. Without this an archive of nothing but its end record
// would unpack as a cache of no files, and every table would then fail.
std::string missing_files(std::span<const std::uint8_t> in_archive, const std::vector<zip_info>& in_entries) {
    const std::string manifest_name = rt::archive_manifest::FILENAME;
    const auto manifest = std::find_if(in_entries.begin(), in_entries.end(),
                                       [&](const zip_info& in_entry) { return in_entry.filename() == manifest_name; });
    if (manifest == in_entries.end()) return "no " + manifest_name;
    std::string text;
    std::string damage;
    const bool read = zip_reader::read_content(in_archive, *manifest, [&](std::span<const std::uint8_t> in_piece) {
        text.append(reinterpret_cast<const char*>(in_piece.data()), in_piece.size());
        return true;
    }, damage);
    if (!read) return manifest_name + " : " + damage;
    const std::optional<std::vector<std::string>> needed = rt::archive_manifest::decode(text);
    if (!needed) return manifest_name + " names no files";
    std::set<std::string> held;
    for (const zip_info& entry : in_entries) held.insert(entry.filename());
    for (const std::string& name : *needed)
        if (!held.contains(name)) return name + " is missing";
    return "";
}

}  // namespace

util_unzip::util_unzip(dispatch_fn in_dispatch) : dispatch_(std::move(in_dispatch)) {}

bool util_unzip::uncompress(std::vector<std::uint8_t> in_archive, done_fn in_callback) {
    tick_.cancel();
    data_vec_.clear();
    full_data_size_ = 0;
    callback_ = std::move(in_callback);
    archive_ = std::move(in_archive);

    std::string error;
    std::optional<std::vector<zip_info>> entries = zip_reader::read_entries(archive_, error);
    if (!entries) {
        trace("uncompress error : " + error);
        finish(outcome::damaged);
        return false;
    }
    if (const std::string missing = missing_files(archive_, *entries); !missing.empty()) {
        trace("uncompress error : " + missing);
        finish(outcome::damaged);
        return false;
    }
    // The manifest is the archive's own list, not a file of the game.
    std::erase_if(*entries, [](const zip_info& in_entry) { return in_entry.filename() == rt::archive_manifest::FILENAME; });
    data_vec_ = std::move(*entries);
    full_data_size_ = static_cast<int>(data_vec_.size());
    written_until_ms_ = rt::loop::current().time().now_ms();
    arm_next();
    return true;
}

util_unzip::outcome util_unzip::process(const zip_info& in_entry) {
    // The reader has let only names below the cache through.
    const std::optional<std::filesystem::path> target =
        rt::join_path(rt::file_roots::current().cache_dir(), in_entry.filename());
    if (!target) return outcome::damaged;
    std::string damage;
    const rt::write_result written = rt::write_file_in_pieces(*target, [&](const rt::piece_writer& in_write) {
        return zip_reader::read_content(archive_, in_entry, in_write, damage);
    });
    if (written) return outcome::done;
    if (!damage.empty()) {
        trace("process error : " + damage);
        return outcome::damaged;
    }
    trace("process error : " + written.error);
    return outcome::write_failed;
}

void util_unzip::arm_next() {
    tick_ = rt::loop::current().call_after_ms(INTERVAL, [this] { write_due(); });
}

void util_unzip::write_due() {
    const double now = rt::loop::current().time().now_ms();
    const double ticks = std::floor((now - written_until_ms_) / INTERVAL);
    int count = std::max(1, static_cast<int>(std::min<double>(ticks, MAX_FILES_PER_TURN)));
    written_until_ms_ = ticks > MAX_FILES_PER_TURN ? now : written_until_ms_ + count * INTERVAL;
    for (; count > 0 && !data_vec_.empty(); --count) {
        const zip_info entry = std::move(data_vec_.back());
        data_vec_.pop_back();
        if (const outcome written = process(entry); written != outcome::done) {
            data_vec_.clear();
            finish(written);
            return;
        }
    }
    const double done = static_cast<double>(full_data_size_ - static_cast<int>(data_vec_.size()));
    const int percent = static_cast<int>(std::floor(done / full_data_size_ * 100 + 0.5));
    if (dispatch_) dispatch_(logic::game::game_enum::EVENT_SET_LOADING_PERCENT, percent);
    if (data_vec_.empty()) {
        finish(outcome::done);
        return;
    }
    arm_next();
}

void util_unzip::finish(outcome in_outcome) {
    // The archive's memory goes back at once, not with the next unpacking.
    std::vector<std::uint8_t>().swap(archive_);
    // The callback may start another unpacking, which sets a new one.
    done_fn callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback(in_outcome);
}

}  // namespace update
