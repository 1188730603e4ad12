/*
 * Answers the store packets: an order id is handed out, a purchase record is kept, or a credit
 * pays the product out. Which of two fixed tables holds the product decides the payment: rubies go
 * straight onto the progress record's money, package contents go into the mailbox as gifts. The
 * order counter, records and credited keys live in the player_cash object, so order ids run on
 * across all players.
 */
#include "support/game_server/player_cash.h"

#include <array>
#include <map>

namespace kolu_test {

namespace {

constexpr std::int64_t TYPE_GOLD = 0;
constexpr std::int64_t TYPE_HEART = 2;
constexpr std::int64_t TYPE_PICK_CARD_NORMAL = 3;
constexpr std::int64_t TYPE_ITEM_THUNDER = 4;
constexpr std::int64_t TYPE_PICK_CARD_RARE = 12;

// The rubies of each ruby product, as the catalogue gives them.
const std::map<std::string, std::int64_t>& ruby_products() {
    // Built once and returned by reference, so that an iterator from one call may be compared with
    // end() from another.
    static const std::map<std::string, std::int64_t> rubies{{"TOOL3", 10}, {"TOOL4", 30}, {"TOOL5", 52},
                                                            {"TOOL6", 99}, {"TOOL7", 138}, {"TOOL9", 174}};
    return rubies;
}

struct content {
    std::int64_t type;
    std::int64_t count;
};

// What this server puts into the box for each package: its own choice.
const std::map<std::string, std::vector<content>>& package_products() {
    static const std::map<std::string, std::vector<content>> packages{
        {"TOOL11", {{TYPE_GOLD, 5000}, {TYPE_ITEM_THUNDER, 3}}},
        {"TOOL15", {{TYPE_GOLD, 30000}}},
        {"TOOL12", {{TYPE_HEART, 10}}},
        {"TOOL16", {{TYPE_ITEM_THUNDER, 5}}},
        {"TOOL13", {{TYPE_PICK_CARD_NORMAL, 1}}},
        {"TOOL14", {{TYPE_PICK_CARD_RARE, 1}}},
    };
    return packages;
}

std::string field(const game_server_request& in_request, const char* in_name) {
    return in_request.field(in_name).value_or("");
}

// Money is kept as text: "100" with 30 gives "130". Text that stoll refuses, such as an empty
// amount, counts as 0 and gives just "30".
std::string added(const std::string& in_amount, std::int64_t in_count) {
    try {
        return std::to_string(std::stoll(in_amount) + in_count);
    } catch (...) {
        return std::to_string(in_count);
    }
}

}  // namespace

bool player_cash::serves(std::string_view in_packet) {
    return in_packet == "order_id_get_req" || in_packet == "buy_record_save_req" || in_packet == "buy_cash_goods_req";
}

std::string player_cash::answer(const game_server_request& in_request, player_progress* in_progress,
                                player_mailbox* in_mailbox) {
    if (in_request.packet == "order_id_get_req") return "0|" + std::to_string(next_order_id++);
    const std::string uid = field(in_request, "uid");
    const std::string product_id = field(in_request, "product_id");
    const std::string order_id = field(in_request, "order_id");
    if (in_request.packet == "buy_record_save_req") {
        records.push_back({uid, product_id, order_id});
        return "0|ok";
    }
    // buy_cash_goods_req
    const auto rubies = ruby_products().find(product_id);
    // Both tables are searched before anything is changed, so an unknown product, a missing order
    // id or an unknown player is refused with no trace in credited, money or box.
    const auto package = package_products().find(product_id);
    if (!in_progress || !in_mailbox || order_id.empty() ||
        (rubies == ruby_products().end() && package == package_products().end()))
        return "0|fail|" + product_id;
    // A credit asked again for the order is answered by the keyed bookings.
    credited.insert(uid + "|" + order_id);
    if (rubies != ruby_products().end()) in_progress->ruby = added(in_progress->ruby, rubies->second);
    if (package != package_products().end())
        for (const content& c : package->second) in_mailbox->add("a_gift", c.type, c.count);
    return "0|ok|" + product_id;
}

// The set keeps a key once however often it is inserted, so this is 0 or 1.
std::size_t player_cash::credits(const std::string& in_uid, const std::string& in_order_id) const {
    return credited.count(in_uid + "|" + in_order_id);
}

}  // namespace kolu_test
