/*
 * Decides whether the packaged archive must be unpacked, and sees it through. update() reads the
 * stored version and on_version either completes at once or loads the archive, which then passes
 * through on_all_files, the unpacker and on_unpacked to complete(). A failed load is repeated on a
 * timer before the player is asked, while a failed unpacking goes to the player directly. Loader,
 * unpacker and popup callbacks test a watch on alive_ before using the object.
 */
#include "update/data_update.h"

#include <cmath>
#include <system_error>
#include <utility>

#include "common_lib/file_loader/file_loader.h"
#include "logic/game/game_enum.h"
#include "logic/log/log.h"
#include "runtime/codec/json_codec.h"
#include "runtime/core/loop.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/file_write.h"

namespace update {

namespace {

using logic::game::game_enum;

void trace(const std::string& in_text) { logic::log::log::getInstance().print_trace(data_update::TAG, in_text); }

// ECMAScript's ToUint32: whole part, modulo 2^32, so -1 becomes 4294967295.
std::uint32_t to_uint32(double in_value) {
    // NaN and the infinities have no whole part to wrap, and casting them would be undefined.
    if (!std::isfinite(in_value)) return 0;
    constexpr double TWO_32 = 4294967296.0;
    double wrapped = std::fmod(std::trunc(in_value), TWO_32);
    // fmod keeps the sign of its first operand, so a negative remainder is moved up into range:
    // -1.5 is cut to -1 and becomes 4294967295, while 4294967297 becomes 1.
    if (wrapped < 0) wrapped += TWO_32;
    return static_cast<std::uint32_t>(wrapped);
}

}  // namespace

// Members are initialised in declaration order, so dispatch_ must stay declared before unzip_,
// which is given a copy of it.
data_update::data_update(util_unzip::dispatch_fn in_dispatch)
    : dispatch_(std::move(in_dispatch)), unzip_(std::make_unique<util_unzip>(dispatch_)) {}

std::filesystem::path data_update::version_path() {
    return rt::file_roots::current().storage_dir() / VERSION_FILENAME;
}

std::filesystem::path data_update::unpacked_mark_path() {
    return rt::file_roots::current().cache_dir() / UNPACKED_MARK_FILENAME;
}

std::uint32_t data_update::parse_version(const std::string& in_text) {
    rt::json_parse_result parsed = rt::json_codec::parse(in_text);
    if (!parsed.ok() || !parsed.value.is_object() || !parsed.value.contains("version")) return 0;
    const rt::json_value& version = parsed.value["version"];
    // The integer casts wrap modulo 2^32 just as to_uint32 does: 4294967299 becomes 3.
    if (version.is_number_unsigned()) return static_cast<std::uint32_t>(version.get<std::uint64_t>());
    if (version.is_number_integer()) return static_cast<std::uint32_t>(version.get<std::int64_t>());
    if (version.is_number_float()) return to_uint32(version.get<double>());
    return 0;
}

bool data_update::update() {
    rt::liveness_watch alive = alive_.watch();
    common_lib::file_loader::file_loader::getInstance().load_json(
        version_path().string(),
        [this, alive](const std::string&, const std::string& in_text) {
            if (!alive) return;
            const std::uint32_t version = parse_version(in_text);
            trace("cur version  : " + std::to_string(version));
            on_version(version);
        },
        // No version file yet: nothing has been unpacked.
        [this, alive](const std::string&) {
            if (alive) on_version(0);
        });
    return true;
}

bool data_update::clear() {
    unzip_.reset();
    return true;
}

void data_update::on_version(std::uint32_t in_version) {
    current_version_ = in_version;
    server_version_ = RESOURCE_VERSION;
    // With RESOURCE_VERSION 3, a stored 3 needs only the mark to be present, while a stored 2 or a
    // missing file (0) goes straight to unpacking.
    if (current_version_ >= server_version_) {
        std::error_code ec;
        // The error_code form does not throw; a path that cannot be checked counts as missing and
        // leads to another unpacking.
        if (std::filesystem::exists(unpacked_mark_path(), ec)) {
            complete();
            return;
        }
        trace("the cache has lost the unpacked files; unpacking again");
    }
    all_filename_ = TEST_ALL_FILENAME;
    load_all_files();
}

void data_update::load_all_files() {
    rt::liveness_watch alive = alive_.watch();
    common_lib::file_loader::file_loader::getInstance().load_obj(
        all_filename_,
        [this, alive](const std::string&, std::vector<std::uint8_t> in_bytes) {
            if (alive) on_all_files(std::move(in_bytes));
        },
        [this, alive](const std::string&) {
            if (alive) on_all_files_fail();
        });
    trace("load all files start");
    if (dispatch_) dispatch_(game_enum::EVENT_SET_LOADING_LEVEL, 1);
}

void data_update::on_all_files(std::vector<std::uint8_t> in_archive) {
    trace("complete loaded all files!");
    // clear() may have dropped the unpacker while the archive was loading, so a new one is made
    // when needed.
    if (!unzip_) unzip_ = std::make_unique<util_unzip>(dispatch_);
    rt::liveness_watch alive = alive_.watch();
    // When this returns false, the callback has already run with the damaged outcome, so nothing
    // more is done here. When it returns true, writing starts on a later timer, so level 2 goes
    // out before the first percentage.
    const bool read = unzip_->uncompress(std::move(in_archive), [this, alive](util_unzip::outcome in_outcome) {
        if (alive) on_unpacked(in_outcome);
    });
    if (read && dispatch_) dispatch_(game_enum::EVENT_SET_LOADING_LEVEL, 2);
}

void data_update::on_all_files_fail() {
    ++loaded_all_files_fail_count_;
    // Failures 1 to 3 each arm a reload after 2000 ms and the fourth goes to the player, which
    // makes four loads in a row at most.
    if (loaded_all_files_fail_count_ <= MAX_LOAD_RETRY) {
        retry_timer_ = rt::loop::current().call_after_ms(RETRY_DELAY_MS, [this] { load_all_files(); });
        return;
    }
    ask_player_to_retry(failure::archive_unreadable);
}

void data_update::on_unpacked(util_unzip::outcome in_outcome) {
    // A damaged archive or a full disk will not mend itself on a timer.
    if (in_outcome == util_unzip::outcome::damaged) {
        trace("the archive could not be unpacked");
        ask_player_to_retry(failure::archive_damaged);
        return;
    }
    if (in_outcome == util_unzip::outcome::write_failed) {
        trace("the unpacked files could not be written into the cache");
        ask_player_to_retry(failure::cache_unwritable);
        return;
    }
    // Written only after the last file, so a broken-off first unpacking leaves no mark. on_version
    // tests only that the mark exists, not the number in it. If writing it fails, this run still
    // completes, and the next check finds no mark and unpacks again.
    rt::write_result marked = rt::write_file(unpacked_mark_path(), std::to_string(server_version_));
    if (!marked) trace("the unpacked mark could not be written : " + marked.error);
    complete();
}

void data_update::ask_player_to_retry(failure in_failure) {
    if (!show_retry_popup_) {
        trace("the resources could not be brought up to date");
        return;
    }
    rt::liveness_watch alive = alive_.watch();
    show_retry_popup_(in_failure, [this, alive] {
        if (!alive) return;
        // Resetting the count gives the player's retry a full new series of timed reloads.
        loaded_all_files_fail_count_ = 0;
        load_all_files();
    });
}

void data_update::complete() {
    const std::uint32_t version = server_version_;
    // The version is stored after the completion event, not before. If the game ends within those
    // 100 ms, the old number stays and the next start decides by it. The value is captured, so a
    // later change of server_version_ does not alter what is saved.
    save_timer_ = rt::loop::current().call_after_ms(SAVE_VERSION_DELAY_MS, [this, version] { save_version(version); });
    trace("complete");
    if (dispatch_) dispatch_(game_enum::EVENT_COMPLETE_UPDATE_DATA, rt::payload());
}

void data_update::save_version(std::uint32_t in_version) {
    // This must stay in the form parse_version reads, such as {"version":3}. A failed write is
    // only traced, since completion has already been announced.
    rt::write_result written = rt::write_file(version_path(), "{\"version\":" + std::to_string(in_version) + "}");
    if (written)
        trace("save_version ok! : " + std::to_string(in_version));
    else
        trace("save_version error : " + written.error);
}

}  // namespace update
