/*
 * Answers the random-box packets and the purchases of the two pick goods from a record per uid.
 * answer takes the lock and finds the record; answer_once then reads it, puts the pick in use, or
 * draws a box for gold or a free pick. Records, knobs and the draw count share one mutex.
 */
#include "support/game_server/player_random_box.h"

#include <charconv>

#include "support/game_server/kept_figure.h"

namespace kolu_test {

namespace {

constexpr std::int64_t GOODS_PICK = 95;
constexpr std::int64_t GOODS_PICK_AGAIN = 96;

std::string field(const game_server_request& in_request, const char* in_name) {
    return in_request.field(in_name).value_or("");
}

// Text without leading digits, or a number out of range, leaves the 0; "95x" reads as 95.
std::int64_t whole(const std::string& in_text) {
    std::int64_t value = 0;
    std::from_chars(in_text.data(), in_text.data() + in_text.size(), value);
    return value;
}

// Gives 0 for anything but a purchase of the two pick goods, so callers can use the result as a
// yes or no.
std::int64_t goods_of(const game_server_request& in_request) {
    if (in_request.packet != "buy_goods_req") return 0;
    const std::int64_t goods = whole(field(in_request, "type"));
    return GOODS_PICK == goods || GOODS_PICK_AGAIN == goods ? goods : 0;
}

bool is_draw(const game_server_request& in_request) {
    return 0 != goods_of(in_request) || in_request.packet == "random_box_free_pick_req" ||
           in_request.packet == "random_box_free_pick_again_req";
}

}  // namespace

bool player_random_box::serves(const game_server_request& in_request) {
    const std::string& packet = in_request.packet;
    return packet == "random_box_free_count_get_req" || packet == "random_box_get_req" ||
           packet == "random_box_use_req" || is_draw(in_request);
}

std::string player_random_box::answer(const game_server_request& in_request, player_progress* io_progress) {
    std::lock_guard lock(mutex_);
    // Returns before the record is touched, so a malformed answer spends and draws nothing.
    if (malformed_) return "0|box";
    const std::string uid = field(in_request, "uid");
    // A uid seen for the first time gets a fresh record here: no free picks, and -1 for both
    // boxes.
    record& mine = records_[uid];
    return answer_once(in_request, mine, io_progress);
}

// Expects mutex_ to be held by the caller; locking it again here would be undefined, as it is not
// recursive.
std::string player_random_box::answer_once(const game_server_request& in_request, record& io_record,
                                           player_progress* io_progress) {
    const std::string& packet = in_request.packet;
    if (packet == "random_box_free_count_get_req")
        return "0|" + std::to_string(io_record.free_picks) + "|" + std::to_string(io_record.free_picks_again);
    if (packet == "random_box_get_req") return "0|" + std::to_string(io_record.pick);
    if (packet == "random_box_use_req") {
        // The pick is moved, not copied, so a second use without a draw between them puts -1 in
        // use.
        io_record.in_use = io_record.pick;
        io_record.pick = -1;
        // Just the answer is shifted by one; the record keeps the real box.
        return "0|" + std::to_string(use_disagrees_ ? io_record.in_use + 1 : io_record.in_use);
    }
    if (const std::int64_t goods = goods_of(in_request)) {
        const std::int64_t price = GOODS_PICK == goods ? PICK_PRICE : PICK_AGAIN_PRICE;
        // The null test must come first, as pay needs the gold. A failure returns with the earlier
        // pick and the draw count unchanged.
        if (!io_progress || !pay(io_progress->gold, price)) return "0|fail";
        io_record.pick = next_box_;
        ++draws_;
        return "0|ok|" + std::to_string(goods) + "|" + std::to_string(next_box_);
    }
    // A reference, so the decrement below reaches the record's own counter.
    std::int64_t& free = packet == "random_box_free_pick_req" ? io_record.free_picks : io_record.free_picks_again;
    // Without a free pick left, the earlier pick is dropped too. With 2 left and next box 7, the
    // draw answers "0|7" and leaves 1.
    if (free <= 0) {
        free = 0;
        io_record.pick = -1;
        return "0|-1";
    }
    --free;
    io_record.pick = next_box_;
    ++draws_;
    return "0|" + std::to_string(next_box_);
}

void player_random_box::set_record(const std::string& in_uid, record in_record) {
    std::lock_guard lock(mutex_);
    records_[in_uid] = in_record;
}

player_random_box::record player_random_box::of(const std::string& in_uid) const {
    std::lock_guard lock(mutex_);
    const auto found = records_.find(in_uid);
    // Returns a copy, and an unknown uid gets the defaults without a record being made.
    return found == records_.end() ? record{} : found->second;
}

void player_random_box::set_next_box(std::int64_t in_box) {
    std::lock_guard lock(mutex_);
    next_box_ = in_box;
}

void player_random_box::set_use_disagrees(bool in_disagrees) {
    std::lock_guard lock(mutex_);
    use_disagrees_ = in_disagrees;
}

void player_random_box::set_malformed(bool in_malformed) {
    std::lock_guard lock(mutex_);
    malformed_ = in_malformed;
}

std::int64_t player_random_box::draws() const {
    std::lock_guard lock(mutex_);
    return draws_;
}

}  // namespace kolu_test
