#pragma once
// Loads the start-up tables one at a time: each table starts 3 ms after the
// previous one has reported, so a slow device spreads the decoding over
// several turns. Empty entries are passed over. A table that reports a
// failure is noted and the queue goes on, so one run names every broken
// table; the end is reported once the queue has run dry.
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "runtime/core/timers.h"
#include "runtime/events/event_dispatcher.h"

namespace logic::game {

class table_loader;

class table_queue {
public:
    static constexpr double START_DELAY_MS = 3;

    // in_on_report runs for every table that has reported (loaded or not),
    // before the next one is started; in_on_end when the queue is empty.
    using report_fn = std::function<void(table_loader& in_table)>;
    using end_fn = std::function<void()>;

    table_queue(report_fn in_on_report, end_fn in_on_end);
    table_queue(const table_queue&) = delete;
    table_queue& operator=(const table_queue&) = delete;

    // Queues the tables after any still waiting and starts the head when
    // nothing is loading. The loaders must outlive the queue.
    void start(const std::vector<table_loader*>& in_tables);
    bool empty() const { return queue_.empty(); }
    // The tables that failed since the last clear_failed, in queue order.
    const std::vector<table_loader*>& failed() const { return failed_; }
    void clear_failed() { failed_.clear(); }

private:
    void start_head();
    void load_head();
    void on_head_reported(bool in_failed);

    report_fn on_report_;
    end_fn on_end_;
    std::deque<table_loader*> queue_;
    std::vector<table_loader*> failed_;
    std::uint64_t reports_ = 0;
    rt::subscription head_listener_;
    rt::timer_handle start_timer_;
};

}  // namespace logic::game
