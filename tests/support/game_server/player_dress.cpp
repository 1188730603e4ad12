/*
 * Lists, equips and sells dress sets, kept per player uid as a map from set index to experience.
 * The worn set's index and experience stand in the player's progress record, so an answer first
 * copies that experience back into the map and only then lists, equips or buys. A buy takes its
 * money from the same record and leaves the new set worn. One mutex guards the map and the
 * purchase count.
 */
#include "support/game_server/player_dress.h"

#include <array>

#include "support/game_server/kept_figure.h"

namespace kolu_test {

namespace {

// Goods come in pairs, ruby then gold, for each set: 100 and 101 sell set 1, 106 and 107 set 4.
constexpr std::int64_t FIRST_GOODS = 100;
constexpr std::int64_t LAST_GOODS = 107;
// The catalogue's prices of sets 1 to 4.
constexpr std::array<std::int64_t, 4> RUBY_PRICES{80, 120, 180, 240};
constexpr std::array<std::int64_t, 4> GOLD_PRICES{10000, 20000, 30000, 40000};

std::string field(const game_server_request& in_request, const char* in_name) {
    return in_request.field(in_name).value_or("");
}

std::int64_t whole(const std::string& in_text, std::int64_t in_default = -1) {
    return whole_number(in_text).value_or(in_default);
}

}  // namespace

bool player_dress::serves(const game_server_request& in_request) {
    const std::string& packet = in_request.packet;
    if (packet == "buy_goods_req") {
        const std::int64_t goods = whole(field(in_request, "type"));
        return FIRST_GOODS <= goods && goods <= LAST_GOODS;
    }
    return packet == "get_dressroom_have_req" || packet == "equip_dressroom_req";
}

// The caller must hold mutex_. Set 0 is put in for a new player; try_emplace leaves its experience
// alone if it is there already.
std::map<std::int64_t, std::int64_t>& player_dress::sets_of(const std::string& in_uid) {
    auto& sets = sets_[in_uid];
    sets.try_emplace(0, 0);
    return sets;
}

std::string player_dress::answer(const game_server_request& in_request, player_progress* io_progress) {
    if (!io_progress) return "0|fail";
    std::lock_guard lock(mutex_);
    const std::string& packet = in_request.packet;
    auto& sets = sets_of(field(in_request, "uid"));
    // The worn set's experience lives in the progress record while worn.
    const std::int64_t worn = whole(io_progress->full_set, 0);
    // Without this, equipping or buying another set would overwrite full_set_exp and lose what the
    // worn set had gained.
    if (sets.count(worn)) sets[worn] = whole(io_progress->full_set_exp, 0);
    if (packet == "buy_goods_req") return buy(in_request, *io_progress);
    if (packet == "get_dressroom_have_req") {
        std::string text = "0";
        for (const auto& [index, exp] : sets) text += "|" + std::to_string(index) + "|" + std::to_string(shown(exp));
        return text;
    }
    // equip_dressroom_req
    const std::int64_t index = whole(field(in_request, "index"));
    if (!sets.count(index)) return "0|fail";
    io_progress->full_set = std::to_string(index);
    io_progress->full_set_exp = std::to_string(sets[index]);
    return "0|" + std::to_string(index);
}

// Runs under the lock answer took; mutex_ is not recursive, so it must not be locked here again.
std::string player_dress::buy(const game_server_request& in_request, player_progress& io_progress) {
    const std::int64_t goods = whole(field(in_request, "type"));
    // Goods 105 is offset 5: set 5 / 2 + 1 = 3, and the odd offset means gold, so the price is
    // 30000.
    const std::int64_t set = (goods - FIRST_GOODS) / 2 + 1;
    const bool ruby = 0 == (goods - FIRST_GOODS) % 2;
    auto& sets = sets_of(field(in_request, "uid"));
    if (sets.count(set)) return "0|fail";
    const std::int64_t price = (ruby ? RUBY_PRICES : GOLD_PRICES)[static_cast<std::size_t>(set - 1)];
    std::string& money = ruby ? io_progress.ruby : io_progress.gold;
    if (!pay(money, price)) return "0|fail";
    sets[set] = 0;
    // A bought set is worn; the my-info answer the game asks for next says so.
    io_progress.full_set = std::to_string(set);
    io_progress.full_set_exp = "0";
    ++purchases_;
    return "0|ok|" + std::to_string(goods) + "|1";
}

std::map<std::int64_t, std::int64_t> player_dress::owned(const std::string& in_uid) const {
    std::lock_guard lock(mutex_);
    const auto found = sets_.find(in_uid);
    // A player with no entry yet has set 0 at no experience; the read makes no entry.
    if (found == sets_.end()) return {{0, 0}};
    return found->second;
}

void player_dress::set_owned(const std::string& in_uid, std::map<std::int64_t, std::int64_t> in_sets) {
    std::lock_guard lock(mutex_);
    sets_[in_uid] = std::move(in_sets);
}

int player_dress::purchases() const {
    std::lock_guard lock(mutex_);
    return purchases_;
}

}  // namespace kolu_test
