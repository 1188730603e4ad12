#include "common_lib/file_loader/file_loader.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "common_lib/owner/owners.h"
#include "logic/log/log.h"
#include "runtime/core/loop.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/url_loader.h"

namespace common_lib::file_loader {

namespace {

void trace(const std::string& in_text) { logic::log::log::getInstance().print_trace(file_loader::TAG, in_text); }

// A requester's callback that throws must not take the loader's
// bookkeeping (or the loop) down with it.
template <class F>
void run_caught(const char* in_context, F&& in_fn) {
    try {
        in_fn();
    } catch (const std::exception& e) {
        trace(std::string(in_context) + e.what());
    }
}

}  // namespace

file_loader& file_loader::getInstance() {
    return common_lib::owner::application().get<file_loader>(
        [] { return std::unique_ptr<file_loader>(new file_loader()); });
}

file_loader::file_loader() : client_(rt::loop::current()) {}

unsigned file_loader::load_img(const std::string& in_url, image_fn in_callback, bool in_is_dispose_after_complete) {
    if (auto cached = bitmap_dic_.find(in_url); cached != bitmap_dic_.end() && !cached->second.empty()) {
        const rt::bitmap shared = cached->second;
        run_caught("check_img_exist error : ", [&] {
            if (in_callback) in_callback(in_url, shared);
        });
        return RESULT_IMG_EXIST;
    }
    file_loader_data entry;
    entry.type = TYPE_IMG;
    entry.url = in_url;
    entry.callback = std::move(in_callback);
    entry.is_dispose_after_complete = in_is_dispose_after_complete;
    // Only a picture load can answer a picture request: waiting behind a
    // raw-byte or text load of the address would wait for ever.
    if (has_image_load(in_url)) {
        ready_vec_.push_back(std::move(entry));
        return RESULT_ADD_READY_VEC;
    }
    start_load(std::move(entry), rt::load_kind::image);
    return RESULT_LOADING_OK;
}

bool file_loader::load_obj(const std::string& in_url, bytes_fn in_callback, fail_fn in_fail_callback) {
    file_loader_data entry;
    entry.type = TYPE_OBJ;
    entry.url = in_url;
    entry.callback = std::move(in_callback);
    entry.fail_callback = std::move(in_fail_callback);
    start_load(std::move(entry), rt::load_kind::bytes);
    return true;
}

bool file_loader::load_json(const std::string& in_url, text_fn in_callback, fail_fn in_fail_callback) {
    file_loader_data entry;
    entry.type = TYPE_JSON;
    entry.url = in_url;
    entry.callback = std::move(in_callback);
    entry.fail_callback = std::move(in_fail_callback);
    start_load(std::move(entry), rt::load_kind::text);
    return true;
}

bool file_loader::load_font(const std::string& in_url, font_fn in_callback) {
    file_loader_data entry;
    entry.type = TYPE_FONT;
    entry.url = in_url;
    entry.callback = std::move(in_callback);
    start_load(std::move(entry), rt::load_kind::bytes);
    return true;
}

bool file_loader::dispose_img(const std::string& in_url) {
    // Bitmaps already handed out keep their share of the pixels; the
    // memory goes when the last of them lets go.
    return bitmap_dic_.erase(in_url) > 0;
}

void file_loader::start_load(file_loader_data in_entry, rt::load_kind in_kind) {
    const std::uint64_t id = ++next_loader_id_;
    in_entry.loader_id = id;
    rt::url_loader loader(client_, rt::file_roots::current().application_dir());
    in_entry.loader_obj = loader.load(
        in_entry.url, in_kind,
        rt::load_callbacks{[this, id](rt::load_result in_result) { on_complete(id, std::move(in_result)); },
                           [this](std::uint64_t in_loaded, std::uint64_t in_total) {
                               rt::payload progress;
                               progress.set(KEY_BYTES_LOADED, in_loaded);
                               progress.set(KEY_BYTES_TOTAL, in_total);
                               dispatch_event(EVENT_PROGRESS, std::move(progress));
                           }});
    loading_vec_.push_back(std::move(in_entry));
}

bool file_loader::has_image_load(const std::string& in_url) const {
    return std::any_of(loading_vec_.begin(), loading_vec_.end(), [&](const file_loader_data& in_entry) {
        return in_entry.type == TYPE_IMG && in_entry.url == in_url;
    });
}

void file_loader::on_complete(std::uint64_t in_loader_id, rt::load_result in_result) {
    auto it = std::find_if(loading_vec_.begin(), loading_vec_.end(),
                           [&](const file_loader_data& in_entry) { return in_entry.loader_id == in_loader_id; });
    if (it == loading_vec_.end()) return;
    // Off the list before any callback runs, so requests made from inside
    // a callback never wait for a load that has already ended.
    file_loader_data entry = std::move(*it);
    // The list's order means nothing (loads are found by id or by url): the
    // last entry takes the place, so a map that asks for hundreds of files
    // at once does not move the rest of the list for each one that ends.
    if (it != loading_vec_.end() - 1) *it = std::move(loading_vec_.back());
    loading_vec_.pop_back();

    if (!in_result.ok) {
        fail(entry, in_result.error);
        return;
    }
    switch (entry.type) {
        case TYPE_IMG:
            complete_image(entry, in_result.image);
            break;
        case TYPE_OBJ:
            run_caught("onComplateLoad error : ", [&] {
                if (auto* fn = std::get_if<bytes_fn>(&entry.callback); fn && *fn) (*fn)(entry.url, std::move(in_result.bytes));
            });
            break;
        case TYPE_JSON:
            run_caught("onComplateLoad error : ", [&] {
                if (auto* fn = std::get_if<text_fn>(&entry.callback); fn && *fn) (*fn)(entry.url, in_result.text);
            });
            break;
        case TYPE_FONT:
            complete_font(entry, in_result.bytes);
            break;
    }
    // The entry's handle goes here, after its own callback has returned.
}

void file_loader::complete_image(const file_loader_data& in_entry, const rt::bitmap& in_bitmap) {
    bitmap_dic_[in_entry.url] = in_bitmap;
    run_caught("onComplateLoad error : ", [&] {
        if (auto* fn = std::get_if<image_fn>(&in_entry.callback); fn && *fn) (*fn)(in_entry.url, in_bitmap);
    });
    // Served from this load's own pixels, so a requester that dropped the
    // cached picture in its callback does not leave the others waiting.
    dispatch_ready_vec(in_entry.url, in_bitmap);
    if (in_entry.is_dispose_after_complete) dispose_img(in_entry.url);
}

void file_loader::complete_font(const file_loader_data& in_entry, const std::vector<std::uint8_t>& in_bytes) {
    std::vector<rt::font_pack_face> faces;
    std::string error;
    if (!rt::font_pack::decode(in_bytes.data(), in_bytes.size(), faces, error)) {
        trace("onComplateLoad error : " + in_entry.url + ": " + error);
        faces.clear();
    }
    run_caught("onComplateLoad error : ", [&] {
        if (auto* fn = std::get_if<font_fn>(&in_entry.callback); fn && *fn) (*fn)(in_entry.url, faces);
    });
}

void file_loader::fail(const file_loader_data& in_entry, const std::string& in_error) {
    trace("onFailLoad : " + in_error);
    run_caught("onComplateLoad error : ", [&] {
        if (auto* image = std::get_if<image_fn>(&in_entry.callback); image && *image)
            (*image)(in_entry.url, rt::bitmap());
        else if (auto* font = std::get_if<font_fn>(&in_entry.callback); font && *font)
            (*font)(in_entry.url, {});
        else if (in_entry.fail_callback)
            in_entry.fail_callback(in_entry.url);
    });
    if (in_entry.type == TYPE_IMG) dispatch_ready_vec(in_entry.url, rt::bitmap());
}

void file_loader::dispatch_ready_vec(const std::string& in_url, const rt::bitmap& in_bitmap) {
    // Taken off first: a waiter's callback may add new waiters.
    std::vector<file_loader_data> served;
    auto keep = std::stable_partition(ready_vec_.begin(), ready_vec_.end(),
                                      [&](const file_loader_data& in_entry) { return in_entry.url != in_url; });
    std::move(keep, ready_vec_.end(), std::back_inserter(served));
    ready_vec_.erase(keep, ready_vec_.end());
    for (const file_loader_data& waiter : served) {
        run_caught("onComplateLoad error : ", [&] {
            if (auto* fn = std::get_if<image_fn>(&waiter.callback); fn && *fn) (*fn)(in_url, in_bitmap);
        });
    }
}

}  // namespace common_lib::file_loader
