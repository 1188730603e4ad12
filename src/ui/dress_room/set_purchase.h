#pragma once
// How every screen of the dress room buys a set, so the card buttons, the
// trial popup and the challenge popup ask, charge and answer alike: the
// price is the set manager's one effective price (what is shown is what
// is tested and charged), a promotion that ended since the price was shown
// is asked about first, and a shortage opens the shop's shortage message.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "logic/shop/cost_data.h"

namespace ui::dress_room {

class set_purchase {
public:
    // What a price button remembers of the price it shows.
    struct promotion_flags {
        bool add = false;
        bool sale = false;
        void take(const logic::shop::cost_data& in_cost) {
            add = in_cost.add_offset() > 0;
            sale = in_cost.sale_offset() > 0;
        }
        // A promotion the flags saw is over in the new price.
        bool ended_in(const logic::shop::cost_data& in_cost) const {
            return (add && 0 == in_cost.add_offset()) || (sale && 0 == in_cost.sale_offset());
        }
    };

    // The price of the set in rubies (in_is_ruby) or gold; none for a set
    // without goods.
    static std::optional<logic::shop::cost_data> cost_of(std::uint32_t in_full_set_index, bool in_is_ruby);
    // The question before a purchase: the price to pay in plain digits and
    // the set's name. False (nothing asked) for a set without a table row.
    static bool ask(std::uint32_t in_full_set_index, bool in_is_ruby, double in_price, std::function<void()> in_ok);
    // Buys at once and answers a shortage with the shop's message; the set
    // manager's code.
    static std::uint32_t buy(std::uint32_t in_full_set_index, bool in_is_ruby);
};

}  // namespace ui::dress_room
