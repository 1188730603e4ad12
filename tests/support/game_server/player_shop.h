#pragma once
// The shop as a game server keeps it: the goods it sells at its prices
// (by default the game's own goods of hearts, gold, booster packs and card
// draws), the promotions and the goods list the test seeds, the picture an
// ID share sends, and what each player bought. A purchase charges the
// player's money at the promoted price, or is refused ("fail") when the
// money is short or the goods or the player unknown; it gives the promoted
// amount: hearts, a refill, a heart slot, gold, booster items or the card
// the test set to be drawn next. It keeps each player's booster items,
// which the item packets read and spend (a server keeping items for
// everyone answers those packets before it).
#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/game_server/game_server.h"
#include "support/game_server/player_progress.h"

namespace kolu_test {

class player_shop {
public:
    enum class gives { hearts, heart_refill, heart_slot, gold, items, card };
    struct goods {
        std::int64_t id = 0;
        // The family a promotion may name (999 for none).
        std::int64_t group = 999;
        gives what = gives::gold;
        // 0 rubies, 1 gold.
        std::int64_t pay_type = 0;
        std::int64_t cost = 0;
        std::int64_t value = 0;
        // The booster item index, for item packs.
        std::int64_t item = 0;
    };
    // As event_get_req answers it: a bonus (kind 0) or a sale (kind 1).
    struct promotion {
        std::int64_t goods = 0;
        std::int64_t kind = 0;
        std::int64_t value = 0;
        double start = 0;
        double end = 0;
    };

    player_shop();

    // Whether the packet is the shop's (the item packets included).
    bool serves(const game_server_request& in_request) const;
    // The answer, charging io_progress (null for a player the server does
    // not know).
    std::string answer(const game_server_request& in_request, player_progress* io_progress);

    void add_promotion(promotion in_promotion);
    void set_share_img_path(std::string in_path);
    // What goods_get_req answers, records of goods id, value, cost, pay
    // type, label type; nothing until it is set.
    void set_goods_list(std::vector<std::array<std::int64_t, 5>> in_records);
    // Sells in_goods from now on at its price (replacing the row of its id).
    void set_goods(goods in_goods);
    // The card the next draw gives.
    void set_next_card(std::int64_t in_card);
    // A player's booster items, index to count.
    game_server_items items(const std::string& in_uid) const;
    void set_items(const std::string& in_uid, game_server_items in_items);

private:
    std::string buy(const game_server_request& in_request, player_progress* io_progress);
    // The promoted percent of a kind for a goods, its family's first.
    std::optional<std::int64_t> promotion_of(const goods& in_goods, std::int64_t in_kind) const;

    mutable std::mutex mutex_;
    std::map<std::int64_t, goods> goods_;
    std::vector<promotion> promotions_;
    std::string share_img_path_;
    std::vector<std::array<std::int64_t, 5>> goods_list_;
    std::int64_t next_card_ = 0;
    std::map<std::string, game_server_items> items_;
};

}  // namespace kolu_test
