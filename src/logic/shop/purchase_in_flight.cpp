/*
 * Mirrors at most one purchase between memory and a JSON object in the store. The first kept()
 * loads it; keep() and forget() change the copy in memory first, then write it out, and later
 * reads are answered from memory.
 */
#include "logic/shop/purchase_in_flight.h"

#include <memory>

#include "common_lib/owner/owners.h"

namespace logic::shop {

namespace {

std::optional<purchase_in_flight::purchase> read_purchase(const purchase_in_flight::json& in_object) {
    // Presence is tested before the const operator[], which must not be given a missing key. One
    // absent, negative or fractional number discards the whole record.
    for (const char* key : {"goods", "count", "pay", "cost"})
        if (!in_object.contains(key) || !in_object[key].is_number_unsigned()) return std::nullopt;
    for (const char* key : {"uid", "unique_str"})
        if (!in_object.contains(key) || !in_object[key].is_string()) return std::nullopt;
    purchase_in_flight::purchase kept;
    kept.uid = in_object["uid"].get<std::string>();
    kept.goods = goods_id{in_object["goods"].get<std::uint32_t>()};
    kept.count = in_object["count"].get<std::uint32_t>();
    kept.pay_type = in_object["pay"].get<std::uint32_t>();
    kept.cost = in_object["cost"].get<std::uint32_t>();
    kept.unique_str = in_object["unique_str"].get<std::string>();
    return kept;
}

}  // namespace

purchase_in_flight& purchase_in_flight::getInstance() {
    // The constructor is private, out of reach of std::make_unique, so the lambda calls new
    // itself.
    return common_lib::owner::account().get<purchase_in_flight>(
        [] { return std::unique_ptr<purchase_in_flight>(new purchase_in_flight()); });
}

bool purchase_in_flight::keep(const purchase& in_purchase) {
    // Counts as loaded, so a later kept() does not replace this purchase with the stored one.
    did_load_ = true;
    kept_ = in_purchase;
    // On failure kept_ still holds the purchase in memory.
    return write() && wait_written();
}

const std::optional<purchase_in_flight::purchase>& purchase_in_flight::kept() {
    if (!did_load_) {
        did_load_ = true;
        if (const std::optional<json> object = read_object()) kept_ = read_purchase(*object);
    }
    return kept_;
}

void purchase_in_flight::forget() {
    did_load_ = true;
    kept_.reset();
    write();
}

void purchase_in_flight::drop_unless_for(const std::string& in_uid) {
    // kept() goes first because it may fill kept_.
    if (kept() && kept_->uid != in_uid) forget();
}

bool purchase_in_flight::write() {
    // Without a purchase this stays {}, which read_purchase turns down for lacking "goods".
    json object = json::object();
    if (kept_)
        object = json{{"uid", kept_->uid},
                      {"goods", to_number(kept_->goods)},
                      {"count", kept_->count},
                      {"pay", kept_->pay_type},
                      {"cost", kept_->cost},
                      {"unique_str", kept_->unique_str}};
    return write_object(object);
}

}  // namespace logic::shop
