#pragma once
// One promotion the server announced: more units (kind 0) or a lower price
// (kind 1) for a goods or a whole goods family, for as many seconds as the
// server said were left when its answer arrived. Its clock is the runtime's
// millisecond timer, so changing the device's date or time neither ends nor
// extends it. Unchanged once made.
#include <cstdint>

namespace logic::event {

class event_data {
public:
    // The arrival time is read now.
    event_data(std::uint32_t in_goods_type, std::uint32_t in_promotion_type, std::uint32_t in_sale_value,
               double in_start_time, double in_end_time);

    std::uint32_t goods_type() const { return goods_type_; }
    std::uint32_t promotion_type() const { return promotion_type_; }
    std::uint32_t sale_value() const { return sale_value_; }

    // A negative end is expired from the start; otherwise the promotion
    // still holds at the very second it ends.
    bool is_expired() const;

private:
    std::uint32_t goods_type_;
    std::uint32_t promotion_type_;
    std::uint32_t sale_value_;
    // Kept as the server sent it; nothing reads it.
    double start_time_;
    double end_time_;
    std::int64_t packet_received_client_time_;
};

}  // namespace logic::event
