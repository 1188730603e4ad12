/*
 * Each request takes one of three paths: a name in loaded_dic_ is answered inside the call, a name
 * in loading_vec_ puts the caller in ready_vec_, and otherwise the bytes go to the parser under a
 * new id. The parser's answer reaches on_loaded() with that id, which settles the containers
 * before it runs the callbacks, so a callback that makes a new request finds them up to date.
 */
#include "common_lib/skeleton_loader/skeleton_preloading.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "logic/log/log.h"

namespace common_lib::skeleton_loader {

skeleton_preloading::skeleton_preloading(rt::asset_registry& in_registry, const char* in_tag)
    : rt::skeleton_factory(in_registry), tag_(in_tag) {}

void skeleton_preloading::trace(const std::string& in_text) const {
    logic::log::log::getInstance().print_trace(tag_, in_text);
}

bool skeleton_preloading::check_preloading(const std::string& in_name, skeleton_ready_fn in_callback) {
    if (loaded_dic_.count(in_name) > 0) {
        // A std::exception from the callback is only traced; the result stays true, since the name
        // is loaded and needs no bytes.
        try {
            if (in_callback) in_callback(true);
        } catch (const std::exception& e) {
            trace(std::string("check_img_exist error : ") + e.what());
        }
        return true;
    }
    const bool loading = std::any_of(loading_vec_.begin(), loading_vec_.end(),
                                     [&](const load_data& in_load) { return in_load.name == in_name; });
    if (!loading) return false;
    ready_vec_.push_back({in_name, std::move(in_callback), 0, {}});
    return true;
}

bool skeleton_preloading::load_data_using_byte_array(const std::string& in_name, std::vector<std::uint8_t>& io_bytes,
                                                     skeleton_ready_fn in_callback) {
    // The callback is passed as a copy, because after a false result it is still needed for the
    // new entry below.
    if (check_preloading(in_name, in_callback)) return true;
    const std::uint64_t id = ++next_loader_id_;
    // The library answers in a later turn, also when the bytes are no pack.
    rt::load_handle parsing =
        parse_pack(io_bytes, [this, id](rt::skeleton_load_status in_status, const std::string& in_data_name) {
            on_loaded(id, in_status, in_data_name);
        });
    // Stored only after parse_pack() returns: on_loaded() drops an id it cannot find, so this
    // order relies on the answer coming in a later turn.
    loading_vec_.push_back({in_name, std::move(in_callback), id, std::move(parsing)});
    // Swapping with a temporary gives up the buffer's memory, which clear() would keep as
    // capacity.
    std::vector<std::uint8_t>().swap(io_bytes);
    return true;
}

std::vector<std::string> skeleton_preloading::loaded_files() const {
    std::vector<std::string> out;
    for (const auto& [file, data_name] : loaded_dic_) out.push_back(file);
    return out;
}

void skeleton_preloading::release_loaded_since(const std::vector<std::string>& in_before) {
    std::vector<std::string> released;
    for (auto it = loaded_dic_.begin(); it != loaded_dic_.end();) {
        if (std::find(in_before.begin(), in_before.end(), it->first) != in_before.end()) {
            ++it;
            continue;
        }
        released.push_back(it->second);
        it = loaded_dic_.erase(it);
    }
    // Runs after all the erasing, so only kept files count as sharing. With in_before {a}, and a
    // and b both mapped to x and c to y, b and c are forgotten but only y is unloaded.
    for (const std::string& data_name : released) {
        const bool shared = std::any_of(loaded_dic_.begin(), loaded_dic_.end(),
                                        [&](const auto& in_kept) { return in_kept.second == data_name; });
        if (!shared) unload(data_name);
    }
}

void skeleton_preloading::on_loaded(std::uint64_t in_loader_id, rt::skeleton_load_status in_status,
                                    const std::string& in_data_name) {
    auto it = std::find_if(loading_vec_.begin(), loading_vec_.end(),
                           [&](const load_data& in_load) { return in_load.loader_id == in_loader_id; });
    if (it == loading_vec_.end()) return;
    // Moved out before the erase, so the name and callback outlive the entry while callbacks add
    // new loads to loading_vec_.
    load_data load = std::move(*it);
    loading_vec_.erase(it);

    const bool ok = in_status != rt::skeleton_load_status::failed;
    if (ok) {
        loaded_dic_[load.name] = in_data_name;
        if (loading_vec_.empty() && has_listener(EVENT_COMPLETE)) dispatch_event(EVENT_COMPLETE);
    } else {
        // Everyone waiting hears of it, and a later request may try again.
        trace("the skeleton cannot be loaded : " + load.name);
    }

    std::vector<load_data> waiters;
    // Stable, so waiters keep the order they asked in; they leave ready_vec_ before their
    // callbacks run, because a callback may queue new waiters there.
    auto keep = std::stable_partition(ready_vec_.begin(), ready_vec_.end(),
                                      [&](const load_data& in_waiter) { return in_waiter.name != load.name; });
    std::move(keep, ready_vec_.end(), std::back_inserter(waiters));
    ready_vec_.erase(keep, ready_vec_.end());

    // One caller's error must not keep the others unanswered.
    auto answer = [&](const skeleton_ready_fn& in_callback) {
        try {
            if (in_callback) in_callback(ok);
        } catch (const std::exception& e) {
            trace(std::string("onLoadedTexture error : ") + e.what());
        }
    };
    answer(load.callback);
    for (const load_data& waiter : waiters) answer(waiter.callback);
}

}  // namespace common_lib::skeleton_loader
