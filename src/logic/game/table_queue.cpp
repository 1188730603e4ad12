#include "logic/game/table_queue.h"

#include "logic/game/table_loader.h"
#include "runtime/core/loop.h"
#include "runtime/device/device_log.h"

namespace logic::game {

table_queue::table_queue(report_fn in_on_report, end_fn in_on_end)
    : on_report_(std::move(in_on_report)), on_end_(std::move(in_on_end)) {}

void table_queue::start(const std::vector<table_loader*>& in_tables) {
    const bool idle = queue_.empty();
    queue_.insert(queue_.end(), in_tables.begin(), in_tables.end());
    if (idle) start_head();
}

void table_queue::start_head() {
    while (!queue_.empty() && queue_.front() == nullptr) queue_.pop_front();
    if (queue_.empty()) {
        on_end_();
        return;
    }
    table_loader* head = queue_.front();
    // Only the head's own report counts, whatever else its loader raises.
    head_listener_ = head->add_listener(table_loader::EVENT_LOADED_DATA, [this](rt::event& in_event) {
        on_head_reported(table_loader::is_failure(in_event.data));
    });
    start_timer_ = rt::loop::current().call_after_ms(START_DELAY_MS, [this] { load_head(); });
}

void table_queue::load_head() {
    const std::uint64_t reports_before = reports_;
    // A table that loads once and already holds its records starts nothing
    // and will never report; it counts as loaded (unless it reported anyway).
    if (!queue_.front()->load_data() && reports_ == reports_before) on_head_reported(false);
}

void table_queue::on_head_reported(bool in_failed) {
    ++reports_;
    table_loader* head = queue_.front();
    head_listener_.reset();
    start_timer_.cancel();
    if (in_failed) {
        failed_.push_back(head);
        // A broken table means a broken install: traced in every build.
        rt::device_log::write("[table_queue]table failed to load : " + head->table_name());
    }
    queue_.pop_front();
    on_report_(*head);
    start_head();
}

}  // namespace logic::game
