#pragma once
// What one spin of the ticket roulette costs, in tickets or, failing them,
// in rubies.
#include <cstdint>

namespace logic::ticket_shop {

struct ticket_shop_enum {
    static constexpr std::int32_t NEED_TICKET = 10;
    static constexpr std::int32_t NEED_RUBY = 10;
};

}  // namespace logic::ticket_shop
