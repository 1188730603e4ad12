#pragma once
// The store "purchase_in_flight": the online purchase whose answer has not
// been applied yet ({"uid": the account it was made for, "goods", "count",
// "pay": pay type, "cost": the price shown and charged, "unique_str"}). It
// is on disk before the request goes and leaves in the same store commit
// as the money its answer moves, so a kill leaves either the purchase to
// settle or its outcome, never both or neither. One a kill left behind
// goes again (same unique_str, which the server books once) at the next
// login of its account, before the server's record is read or the
// device's uploaded. One that names no account (an older build's) is not
// read.
#include <cstdint>
#include <optional>
#include <string>

#include "logic/shop/shop_enum.h"
#include "logic/user/save_data_pattern.h"

namespace logic::shop {

class purchase_in_flight : public user::save_data_pattern {
public:
    static constexpr const char* DATA_NAME = "purchase_in_flight";

    struct purchase {
        // The account it was made for.
        std::string uid;
        goods_id goods{};
        std::uint32_t count = 0;
        std::uint32_t pay_type = 0;
        std::uint32_t cost = 0;
        std::string unique_str;
    };

    static purchase_in_flight& getInstance();

    // Keeps the purchase and returns once it is on disk; false when it
    // could not be written.
    bool keep(const purchase& in_purchase);
    // The purchase kept, read from the store on first use.
    const std::optional<purchase>& kept();
    // Gone from the store (joins an open store commit).
    void forget();
    // Forgets a purchase kept for another account than in_uid: it is not
    // this player's to settle, nor to pay.
    void drop_unless_for(const std::string& in_uid);

private:
    purchase_in_flight() : save_data_pattern(DATA_NAME) {}
    bool write();

    bool did_load_ = false;
    std::optional<purchase> kept_;
};

}  // namespace logic::shop
