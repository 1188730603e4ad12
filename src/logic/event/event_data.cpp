/*
 * Stamps a promotion with the runtime timer when it is made and measures its remaining seconds
 * from that stamp.
 */
#include "logic/event/event_data.h"

#include "runtime/core/loop.h"

namespace logic::event {

namespace {

std::int64_t timer_ms() { return rt::loop::current().time().timer_ms(); }

}  // namespace

event_data::event_data(std::uint32_t in_goods_type, std::uint32_t in_promotion_type, std::uint32_t in_sale_value,
                       double in_start_time, double in_end_time)
    : goods_type_(in_goods_type),
      promotion_type_(in_promotion_type),
      sale_value_(in_sale_value),
      start_time_(in_start_time),
      end_time_(in_end_time),
      packet_received_client_time_(timer_ms()) {}

bool event_data::is_expired() const {
    if (end_time_ < 0) return true;
    // With 30 s left at timer 1000, timer 31000 gives 30 - 30 = 0 and still holds; 31001 has
    // expired.
    const double elapsed_s = static_cast<double>(timer_ms() - packet_received_client_time_) * 0.001;
    return end_time_ - elapsed_s < 0;
}

}  // namespace logic::event
