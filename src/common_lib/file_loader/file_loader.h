#pragma once
// The game's one door to the files it reads at run time, by address:
// pictures (decoded on arrival and kept in a cache by address, with later
// requests for an address that is still loading waiting for that load),
// raw bytes, text and font packages. Local paths are read from disk
// (relative ones below the application directory), http and https
// addresses over the network. Every request is answered exactly once, in a
// later turn (a cached picture at once); a failure answers with nothing, so
// no requester waits for ever. Every load's progress is raised again on
// the loader as "progress".
//
// Callbacks are kept until their load ends: one that captures an object
// with a shorter life must hold it weakly.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common_lib/file_loader/file_loader_data.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/io/http_client.h"
#include "runtime/io/load_result.h"

namespace common_lib::file_loader {

class file_loader : public rt::event_dispatcher {
public:
    static constexpr unsigned TYPE_IMG = 0;
    static constexpr unsigned TYPE_PACK = 1;
    static constexpr unsigned TYPE_OBJ = 2;
    static constexpr unsigned TYPE_JSON = 3;
    static constexpr unsigned TYPE_FONT = 4;

    static constexpr unsigned RESULT_IMG_EXIST = 0;
    static constexpr unsigned RESULT_ADD_READY_VEC = 1;
    static constexpr unsigned RESULT_LOADING_OK = 2;

    static constexpr const char* TAG = "file_loader";
    // Payload {bytes_loaded, bytes_total}; the total is 0 when unknown.
    static constexpr const char* EVENT_PROGRESS = "progress";
    static constexpr const char* KEY_BYTES_LOADED = "bytes_loaded";
    static constexpr const char* KEY_BYTES_TOTAL = "bytes_total";

    static file_loader& getInstance();

    file_loader(const file_loader&) = delete;
    file_loader& operator=(const file_loader&) = delete;

    // RESULT_IMG_EXIST when the cache answered (inside this call),
    // RESULT_ADD_READY_VEC when the request waits for a picture load of the
    // address already under way, RESULT_LOADING_OK when a load started.
    // With in_is_dispose_after_complete the cache keeps nothing of it.
    unsigned load_img(const std::string& in_url, image_fn in_callback, bool in_is_dispose_after_complete = false);
    // Raw bytes; on failure the failure callback, when given, hears of it.
    bool load_obj(const std::string& in_url, bytes_fn in_callback, fail_fn in_fail_callback = {});
    // UTF-8 text, a leading byte-order mark dropped, not parsed.
    bool load_json(const std::string& in_url, text_fn in_callback, fail_fn in_fail_callback = {});
    // A font package, read into its faces.
    bool load_font(const std::string& in_url, font_fn in_callback);
    // Drops the cached picture of the address; false when none is cached.
    bool dispose_img(const std::string& in_url);

private:
    file_loader();

    void start_load(file_loader_data in_entry, rt::load_kind in_kind);
    void on_complete(std::uint64_t in_loader_id, rt::load_result in_result);
    void complete_image(const file_loader_data& in_entry, const rt::bitmap& in_bitmap);
    void complete_font(const file_loader_data& in_entry, const std::vector<std::uint8_t>& in_bytes);
    void fail(const file_loader_data& in_entry, const std::string& in_error);
    // Answers, in request order, every waiter of the address.
    void dispatch_ready_vec(const std::string& in_url, const rt::bitmap& in_bitmap);
    bool has_image_load(const std::string& in_url) const;

    rt::http_client client_;
    std::uint64_t next_loader_id_ = 0;
    std::vector<file_loader_data> loading_vec_;
    std::vector<file_loader_data> ready_vec_;
    std::map<std::string, rt::bitmap> bitmap_dic_;
};

}  // namespace common_lib::file_loader
