#pragma once
// A queue of picture requests run through the file loader one at a time,
// with a pause after each answer, so a list filling with card pictures
// does not start dozens of loads in one frame. Lists that are rebuilt or
// closed reset it; an answer that arrives after a reset is ignored, or
// counts as a mismatch when newer requests are loading by then.
#include <deque>
#include <string>

#include "common_lib/file_loader/file_loader_one_by_one_data.h"
#include "runtime/core/timers.h"
#include "runtime/render/bitmap.h"

namespace common_lib::file_loader {

class file_loader_one_by_one {
public:
    // Milliseconds between an answer and the next load.
    static constexpr double LOAD_INTERVAL = 50;
    // The head is dropped, unanswered, when the mismatches in a row exceed this.
    static constexpr unsigned MAX_FAIL_COUNT = 5;

    static file_loader_one_by_one& getInstance();

    file_loader_one_by_one(const file_loader_one_by_one&) = delete;
    file_loader_one_by_one& operator=(const file_loader_one_by_one&) = delete;

    // Queues a request and starts the queue when it is idle; true. The
    // callback gets an empty bitmap when the picture cannot be loaded.
    bool add_load_img(const std::string& in_url, image_fn in_callback, bool in_is_dispose_after_complete = false);
    // Empties the queue and makes it idle; true.
    bool reset();

private:
    file_loader_one_by_one() = default;

    void start();
    void on_answer(const std::string& in_url, const rt::bitmap& in_bitmap);
    void restart_later();

    bool is_loading_ = false;
    unsigned fail_count_ = 0;
    std::deque<file_loader_one_by_one_data> data_vec_;
    rt::timer_handle restart_timer_;
};

}  // namespace common_lib::file_loader
