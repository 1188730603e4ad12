/*
 * Keeps each player's card counts and two equip slots by uid, and answers the packets that read or
 * change them. Card draws are bought through the shop, whose answer text tells which card to add;
 * the other packets work on the record alone. The workshop and the lessons change the same records
 * through of and set_record.
 */
#include "support/game_server/player_cards.h"

#include <string_view>

#include "support/game_server/player_shop.h"

namespace kolu_test {

namespace {

constexpr std::int64_t FIRST_CARD_GOODS = 90;
constexpr std::int64_t LAST_CARD_GOODS = 93;

std::int64_t number(const game_server_request& in_request, const char* in_name, std::int64_t in_default = 0) {
    try {
        return std::stoll(in_request.field(in_name).value_or(""));
    } catch (...) {
        return in_default;
    }
}

bool is_card_draw(const game_server_request& in_request) {
    if (in_request.packet != "buy_goods_req") return false;
    // A missing or unreadable type becomes -1, outside the range of card goods, so the purchase is
    // not taken for a draw.
    const std::int64_t goods = number(in_request, "type", -1);
    return FIRST_CARD_GOODS <= goods && goods <= LAST_CARD_GOODS;
}

// "0|ok|<goods>|<card>" gives the card; anything else none.
std::int64_t drawn_card(std::string_view in_answer) {
    constexpr std::string_view OK = "0|ok|";
    if (in_answer.substr(0, OK.size()) != OK) return -1;
    // The card is the last field: "0|ok|91|17" gives 17.
    const std::size_t bar = in_answer.rfind('|');
    try {
        return std::stoll(std::string(in_answer.substr(bar + 1)));
    } catch (...) {
        return -1;
    }
}

}  // namespace

bool player_cards::serves(const game_server_request& in_request) {
    const std::string& packet = in_request.packet;
    return packet == "get_card_have_req" || packet == "get_card_equip_req" || packet == "equip_card_req" ||
           is_card_draw(in_request);
}

std::string player_cards::answer(const game_server_request& in_request, player_shop& in_shop,
                                 player_progress* io_progress) {
    const std::string& packet = in_request.packet;
    if (is_card_draw(in_request)) {
        const std::string text = in_shop.answer(in_request, io_progress);
        const std::int64_t card = drawn_card(text);
        // Locked only after the shop has answered, so the purchase runs without holding up the
        // card records.
        std::lock_guard lock(mutex_);
        if (0 <= card) ++records_[in_request.field("uid").value_or("")].copies[card];
        return text;
    }
    std::lock_guard lock(mutex_);
    // Creates an empty record for a uid not seen before, whereas of returns an empty one without
    // storing it.
    record& mine = records_[in_request.field("uid").value_or("")];
    std::string text = "0";
    if (packet == "get_card_have_req") {
        // A card in debt (copies spent offline beyond the server's) is not owned.
        for (const auto& [card, count] : mine.copies)
            if (0 < count) text.append("|").append(std::to_string(card)).append("|").append(std::to_string(count));
        return text;
    }
    if (packet == "get_card_equip_req")
        return text.append("|").append(std::to_string(mine.slots[0])).append("|").append(std::to_string(mine.slots[1]));
    // equip_card_req
    const std::int64_t slot = number(in_request, "slot_idx", -1);
    const std::int64_t card = number(in_request, "card_idx", -1);
    // Checked before the slot is used as an index; a missing slot_idx arrives as -1 and fails here
    // too.
    if (slot != 0 && slot != 1) return "0|fail";
    mine.slots[static_cast<std::size_t>(slot)] = card;
    return text.append("|").append(std::to_string(slot)).append("|").append(std::to_string(card));
}

// Replaces copies and slots together, so a caller should start from what of returned or the rest
// is lost.
void player_cards::set_record(const std::string& in_uid, record in_record) {
    std::lock_guard lock(mutex_);
    records_[in_uid] = std::move(in_record);
}

player_cards::record player_cards::of(const std::string& in_uid) const {
    std::lock_guard lock(mutex_);
    const auto found = records_.find(in_uid);
    return found == records_.end() ? record{} : found->second;
}

}  // namespace kolu_test
