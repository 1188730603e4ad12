/*
 * Answers the purchase history from the cash records passed in and acknowledges the other package
 * packets without keeping anything.
 */
#include "support/game_server/player_packages.h"

#include <map>

namespace kolu_test {

bool player_packages::serves(std::string_view in_packet) {
    return in_packet == "purchase_did_before_req" || in_packet == "goods_package_get_req" ||
           in_packet == "purchase_ing_start_req" || in_packet == "purchase_ing_end_req";
}

std::string player_packages::answer(const game_server_request& in_request, const player_cash& in_cash) const {
    if (in_request.packet != "purchase_did_before_req") return "0|ok";
    const std::string uid = in_request.field("uid").value_or("");
    // Each credited order counts once for its product, in product order.
    std::map<std::string, int> bought;
    // Orders of other players, and orders without a credit above 0, are left out. Two credited
    // orders of a product and one uncredited answer 2; a product with none is not listed.
    for (const player_cash::purchase_record& record : in_cash.records)
        if (record.uid == uid && 0 < in_cash.credits(uid, record.order_id)) ++bought[record.product_id];
    std::string text = "0";
    for (const auto& [product_id, count] : bought) text += "|" + product_id + "|" + std::to_string(count);
    return text;
}

}  // namespace kolu_test
