/*
 * Sends the head of a queue to the shared file loader and leaves it queued until an answer comes.
 * The loading flag stays set from the request through the pause after its answer, so requests
 * added meanwhile only join the queue. When the pause ends, the timer clears the flag and starts
 * the next head.
 */
#include "common_lib/file_loader/file_loader_one_by_one.h"

#include <memory>
#include <utility>

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/owner/owners.h"
#include "runtime/core/loop.h"

namespace common_lib::file_loader {

file_loader_one_by_one& file_loader_one_by_one::getInstance() {
    return common_lib::owner::application().get<file_loader_one_by_one>(
        [] { return std::unique_ptr<file_loader_one_by_one>(new file_loader_one_by_one()); });
}

bool file_loader_one_by_one::add_load_img(const std::string& in_url, image_fn in_callback,
                                          bool in_is_dispose_after_complete) {
    data_vec_.push_back({in_url, std::move(in_callback), in_is_dispose_after_complete});
    start();
    return true;
}

bool file_loader_one_by_one::reset() {
    data_vec_.clear();
    is_loading_ = false;
    fail_count_ = 0;
    // A restart still pending would start a second load beside the one the
    // next request starts.
    restart_timer_.cancel();
    return true;
}

void file_loader_one_by_one::start() {
    if (is_loading_ || data_vec_.empty()) return;
    // Set before the load is asked for, because on_answer ignores any answer that comes while the
    // flag is clear.
    is_loading_ = true;
    const file_loader_one_by_one_data& head = data_vec_.front();
    // A cached picture is answered inside this call.
    file_loader::getInstance().load_img(
        head.url, [this](const std::string& in_url, const rt::bitmap& in_bitmap) { on_answer(in_url, in_bitmap); },
        head.is_dispose_after_complete);
}

void file_loader_one_by_one::on_answer(const std::string& in_url, const rt::bitmap& in_bitmap) {
    if (!is_loading_ || data_vec_.empty()) return;
    if (data_vec_.front().url != in_url) {
        // A stale answer from before a reset.
        if (++fail_count_ > MAX_FAIL_COUNT) {
            // With a limit of 5, the sixth mismatch in a row gets here.
            fail_count_ = 0;
            data_vec_.pop_front();
        }
        // Below the limit the head stays queued, so it is asked for again after the pause.
        restart_later();
        return;
    }
    fail_count_ = 0;
    file_loader_one_by_one_data head = std::move(data_vec_.front());
    data_vec_.pop_front();
    // Scheduled before the callback runs, so one that throws does not stall the queue, and one
    // that calls reset cancels this restart.
    restart_later();
    if (head.callback) head.callback(in_url, in_bitmap);
}

void file_loader_one_by_one::restart_later() {
    restart_timer_ = rt::loop::current().call_after_ms(LOAD_INTERVAL, [this] {
        is_loading_ = false;
        start();
    });
}

}  // namespace common_lib::file_loader
