/*
 * Answers the shop's packets from tables the test can change, and sells goods against the player's
 * record. A purchase looks its goods up by id, lowers the price by a sale, takes the money and
 * only then hands over the amount, raised by a bonus. Hearts, gold and rubies live in the caller's
 * record, while booster items stay here by uid, where the item packets find them. One mutex guards
 * the tables, and each public method that touches them takes it once.
 */
#include "support/game_server/player_shop.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "support/game_server/kept_figure.h"

namespace kolu_test {

namespace {

constexpr std::int64_t KIND_ADD = 0;
constexpr std::int64_t KIND_SALE = 1;
constexpr std::int64_t PAY_RUBY = 0;
constexpr std::int64_t MAX_HEART_SLOTS = 8;

std::string field(const game_server_request& in_request, const char* in_name) {
    return in_request.field(in_name).value_or("");
}

// Reads leading digits and stays 0 when there are none or the number overflows. No default goods
// has id 0, so an unreadable type finds nothing to sell.
std::int64_t whole(const std::string& in_text) {
    std::int64_t value = 0;
    std::from_chars(in_text.data(), in_text.data() + in_text.size(), value);
    return value;
}

// Halves go up, as the game rounds a promoted amount or price.
std::int64_t rounded(double in_value) { return static_cast<std::int64_t>(std::floor(in_value + 0.5)); }

// Stream output drops trailing zeros: 1.5 stays "1.5", where std::to_string would write
// "1.500000".
std::string real_text(double in_value) {
    std::ostringstream text;
    text << in_value;
    return text.str();
}

// A family of three or six goods of consecutive ids.
void add_family(std::map<std::int64_t, player_shop::goods>& io_goods, std::int64_t in_first, std::int64_t in_group,
                player_shop::gives in_what, std::int64_t in_pay_type, std::vector<std::int64_t> in_costs,
                std::vector<std::int64_t> in_values, std::int64_t in_item = 0) {
    // The costs set how many goods are made, so in_values needs at least as many entries. An id
    // already in the table is overwritten.
    for (std::size_t i = 0; i < in_costs.size(); ++i) {
        const std::int64_t id = in_first + static_cast<std::int64_t>(i);
        io_goods[id] = {id, in_group, in_what, in_pay_type, in_costs[i], in_values[i], in_item};
    }
}

}  // namespace

// The game's own goods at its desktop prices.
player_shop::player_shop() {
    using g = gives;
    // Ids count up from the first: 2 to 7 here, so goods 4 costs 45 rubies and gives 15 hearts,
    // and a promotion naming 209 reaches all six.
    add_family(goods_, 2, 209, g::hearts, 0, {15, 30, 45, 75, 120, 150}, {5, 10, 15, 25, 40, 50});
    add_family(goods_, 10, 202, g::gold, 0, {15, 75, 150, 300, 450, 750}, {4000, 20000, 40000, 80000, 120000, 200000});
    add_family(goods_, 30, 34, g::items, 0, {15, 45, 150}, {1, 3, 15}, 7);
    add_family(goods_, 40, 44, g::items, 1, {1500, 4500, 12000}, {1, 3, 10}, 9);
    add_family(goods_, 50, 54, g::items, 1, {1000, 3000, 8000}, {1, 3, 10}, 0);
    add_family(goods_, 60, 63, g::items, 0, {12, 36, 120}, {1, 3, 15}, 10);
    add_family(goods_, 70, 73, g::items, 1, {2000, 6000, 16000}, {1, 3, 10}, 2);
    add_family(goods_, 80, 83, g::items, 0, {10, 30, 100}, {1, 3, 15}, 3);
    add_family(goods_, 90, 999, g::card, 1, {1200}, {1});
    add_family(goods_, 91, 999, g::card, 0, {15}, {1});
    add_family(goods_, 92, 999, g::card, 1, {600}, {1});
    add_family(goods_, 93, 999, g::card, 0, {8}, {1});
}

bool player_shop::serves(const game_server_request& in_request) const {
    const std::string& packet = in_request.packet;
    if (packet == "goods_get_req" || packet == "event_get_req" || packet == "share_img_path_get_req" ||
        packet == "buy_goods_req")
        return true;
    return packet == "get_item_req" || packet == "use_item_req";
}

std::string player_shop::answer(const game_server_request& in_request, player_progress* io_progress) {
    const std::string& packet = in_request.packet;
    // buy takes the mutex itself, and std::mutex can't be locked twice by one thread, so this call
    // has to come before the lock below.
    if (packet == "buy_goods_req") return buy(in_request, io_progress);
    std::lock_guard lock(mutex_);
    std::string text = "0";
    if (packet == "event_get_req") {
        for (const promotion& p : promotions_)
            for (const std::string& value : {std::to_string(p.goods), std::to_string(p.kind), std::to_string(p.value),
                                             real_text(p.start), real_text(p.end)})
                text.append("|").append(value);
        return text;
    }
    if (packet == "share_img_path_get_req") return text.append("|").append(share_img_path_);
    if (packet == "goods_get_req") {
        for (const auto& record : goods_list_)
            for (std::int64_t value : record) text.append("|").append(std::to_string(value));
        return text;
    }
    // Only the two item packets get here. A uid seen for the first time gets an empty item record,
    // and a request that answer_items gives no value for is answered with a bare "0".
    return answer_items(items_[field(in_request, "uid")], in_request).value_or(text);
}

std::string player_shop::buy(const game_server_request& in_request, player_progress* io_progress) {
    std::lock_guard lock(mutex_);
    const auto found = goods_.find(whole(field(in_request, "type")));
    if (!io_progress || found == goods_.end()) return "0|fail";
    const goods& bought = found->second;
    // A sale is a percentage off, capped at 100 so that it can't push the price below 0. Half off
    // a cost of 15 leaves 7.5, which is rounded up to 8.
    const std::optional<std::int64_t> sale = promotion_of(bought, KIND_SALE);
    const std::int64_t price =
        sale ? rounded(bought.cost - bought.cost * (std::min<std::int64_t>(*sale, 100) * 0.01)) : bought.cost;
    std::string& money = PAY_RUBY == bought.pay_type ? io_progress->ruby : io_progress->gold;
    // The last refusal: nothing has been given up to here, and everything after it succeeds.
    if (!pay(money, price)) return "0|fail";

    std::int64_t amount = bought.value;
    // A bonus on booster items is a count, on other goods a percentage: 2 on a pack of 3 gives 5
    // items, while 25 on 4000 gold gives 5000.
    if (const std::optional<std::int64_t> bonus = promotion_of(bought, KIND_ADD))
        amount = gives::items == bought.what ? amount + *bonus : rounded(amount + amount * (*bonus * 0.01));
    game_server_hearts& hearts = io_progress->hearts;
    switch (bought.what) {
        case gives::hearts:
            // Bought hearts may go above max_heart; the two cases below use max so that they never
            // take such a surplus away.
            hearts.heart += amount;
            break;
        case gives::heart_refill:
            hearts.heart = std::max(hearts.heart, hearts.max_heart);
            break;
        case gives::heart_slot:
            // At 8 slots the count stays, but the hearts are still filled up.
            if (hearts.max_heart < MAX_HEART_SLOTS) ++hearts.max_heart;
            hearts.heart = std::max(hearts.heart, hearts.max_heart);
            break;
        case gives::gold:
            // Gold is kept as text, so it is read, added to and written back.
            io_progress->gold = std::to_string(whole(io_progress->gold) + amount);
            break;
        case gives::items:
            items_[field(in_request, "uid")][bought.item] += amount;
            break;
        case gives::card:
            // The card's id takes the amount's place in the answer, so a bonus has no effect on a
            // draw.
            amount = next_card_;
            break;
    }
    return std::string("0|ok|").append(std::to_string(bought.id)).append("|").append(std::to_string(amount));
}

// Tries the family before the goods' own id. For each, only the first row of that kind counts; if
// its end is negative, the search moves on to the next id instead of looking at later rows. The
// caller must hold the mutex.
std::optional<std::int64_t> player_shop::promotion_of(const goods& in_goods, std::int64_t in_kind) const {
    for (const std::int64_t id : {in_goods.group, in_goods.id}) {
        const auto found = std::find_if(promotions_.begin(), promotions_.end(), [&](const promotion& in_p) {
            return in_p.goods == id && in_p.kind == in_kind;
        });
        if (found != promotions_.end() && 0 <= found->end) return found->value;
    }
    return std::nullopt;
}

void player_shop::add_promotion(promotion in_promotion) {
    std::lock_guard lock(mutex_);
    promotions_.push_back(in_promotion);
}

void player_shop::set_share_img_path(std::string in_path) {
    std::lock_guard lock(mutex_);
    share_img_path_ = std::move(in_path);
}

// Changes only what goods_get_req lists. What buy sells and charges comes from goods_, which
// set_goods changes.
void player_shop::set_goods_list(std::vector<std::array<std::int64_t, 5>> in_records) {
    std::lock_guard lock(mutex_);
    goods_list_ = std::move(in_records);
}

void player_shop::set_goods(goods in_goods) {
    std::lock_guard lock(mutex_);
    goods_[in_goods.id] = in_goods;
}

void player_shop::set_next_card(std::int64_t in_card) {
    std::lock_guard lock(mutex_);
    next_card_ = in_card;
}

// Returns a copy, so the caller can read it without the lock. Asking about an unknown uid adds no
// record.
game_server_items player_shop::items(const std::string& in_uid) const {
    std::lock_guard lock(mutex_);
    const auto found = items_.find(in_uid);
    return found == items_.end() ? game_server_items{} : found->second;
}

void player_shop::set_items(const std::string& in_uid, game_server_items in_items) {
    std::lock_guard lock(mutex_);
    items_[in_uid] = std::move(in_items);
}

}  // namespace kolu_test
