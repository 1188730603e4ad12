/*
 * Keeps the player's free picks, the picked box and the box in use, and turns the last into
 * bonuses for the run. A pick arrives by an offline draw, a free pick's answer, a purchase or the
 * server's word; each of these paths writes the index as text, saves the store and then raises its
 * events, so a listener that reads the manager back sees the new pick. use_random_box then moves
 * the pick into use, where the calc_* values look up its row in the box table.
 */
#include "logic/random_box/random_box_manager.h"

#include <charconv>
#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/random_box/local_data.h"
#include "logic/random_box/random_box_enum.h"
#include "logic/random_box/save_data.h"
#include "logic/shop/shop_enum.h"
#include "logic/shop/shop_manager.h"
#include "logic/user/user_data.h"
#include "runtime/codec/base64.h"
#include "runtime/core/loop.h"

namespace logic::random_box {

namespace {

// A missing key, a non-number or a number out of range reads as 0. The range test is written so
// that NaN fails it too, because casting such a double to an integer is undefined. Both ends are
// excluded, and a fraction is cut toward zero: 2.9 gives 2.
std::int32_t whole(const rt::json_value& in_info, const char* in_key) {
    const auto found = in_info.find(in_key);
    if (found == in_info.end() || !found->is_number()) return 0;
    const double number = found->get<double>();
    if (!(number > INT32_MIN && number < INT32_MAX)) return 0;
    return static_cast<std::int32_t>(number);
}

}  // namespace

random_box_manager& random_box_manager::getInstance() {
    return common_lib::owner::account().get<random_box_manager>(
        [] { return std::unique_ptr<random_box_manager>(new random_box_manager(guard{})); });
}

// Index 12 becomes "12" and then "MTI="; no box, -1, becomes "LTE=", so a cleared pick is held as
// a text of its own and not as an empty one.
std::string random_box_manager::write_index(std::int32_t in_index) {
    return rt::base64::encode(std::string_view(std::to_string(in_index)));
}

std::int32_t random_box_manager::read_index(const std::string& in_text) {
    const auto bytes = rt::base64::decode(in_text);
    if (!bytes || bytes->empty()) return random_box_enum::NO_BOX;
    const char* first = reinterpret_cast<const char*>(bytes->data());
    const char* last = first + bytes->size();
    std::int32_t index = random_box_enum::NO_BOX;
    const auto [end, error] = std::from_chars(first, last, index);
    // The whole text must be one number. from_chars stops at the first character that doesn't fit,
    // so "12x" parses as 12 but leaves end short of last, and a number too big for 32 bits reports
    // an error.
    if (error != std::errc{} || end != last) return random_box_enum::NO_BOX;
    return index;
}

bool random_box_manager::load(const rt::json_value& in_info) {
    if (!in_info.is_object()) return false;
    // From here on nothing fails: a bad field falls back to 0 or to an empty text, so one damaged
    // value doesn't reject the rest of the record.
    remain_free_pick_count_ = whole(in_info, KEY_REMAIN_FREE_PICK_COUNT);
    remain_free_pick_again_count_ = whole(in_info, KEY_REMAIN_FREE_PICK_AGAIN_COUNT);
    const auto pick = in_info.find(KEY_PICK_INDEX_CRYPT);
    pick_index_crypt_ = pick != in_info.end() && pick->is_string() ? pick->get<std::string>() : "";
    use_index_crypt_.clear();
    return true;
}

rt::json_value random_box_manager::save() const {
    return rt::json_value{{KEY_REMAIN_FREE_PICK_COUNT, remain_free_pick_count_},
                          {KEY_REMAIN_FREE_PICK_AGAIN_COUNT, remain_free_pick_again_count_},
                          {KEY_PICK_INDEX_CRYPT, pick_index_crypt_}};
}

// Before the store has been loaded this writes nothing, and the change stays in memory.
void random_box_manager::save_store() const { save_data::getInstance().save(); }

bool random_box_manager::pick_local() { return draw_local(false); }
bool random_box_manager::pick_again_local() { return draw_local(true); }

// A free pick and the pick are one write; a paid one writes the pick with
// the balance after the charge, so the gold and the box go together.
bool random_box_manager::draw_local(bool in_is_again) {
    const std::size_t rows = local_data::getInstance().max_size();
    if (0 == rows) return false;
    const std::int32_t index = rt::loop::current().rng().next_int(static_cast<int>(rows));
    if (index < 0 || static_cast<std::size_t>(index) >= rows) return false;
    // A reference, so the decrement below lands on the count that belongs to this kind of draw.
    std::int32_t& free = in_is_again ? remain_free_pick_again_count_ : remain_free_pick_count_;
    // Kept so that a paid draw whose write fails can put the old pick back.
    const std::string before = pick_index_crypt_;
    if (0 < free) {
        --free;
        pick_index_crypt_ = write_index(index);
        save_store();
    } else {
        const auto cost = shop::shop_manager::getInstance().calc_product_cost_info(
            in_is_again ? shop::shop_enum::TYPE_RANDOM_BOX_PICK_AGAIN : shop::shop_enum::TYPE_RANDOM_BOX_PICK);
        const double gold = user::user_data::getInstance().gold();
        // Gold equal to the price is enough: 500 gold and a price of 500 leave 0. Nothing has
        // changed yet at this point, so a refusal needs no undoing.
        if (!cost || shop::shop_enum::PAY_TYPE_GOLD != cost->pay_type() || gold < cost->price()) return false;
        // The pick must be set before the call below, because the store builds its record from
        // this manager's save().
        pick_index_crypt_ = write_index(index);
        if (!save_data::getInstance().save_with_charge(gold - cost->price())) {
            pick_index_crypt_ = before;
            return false;
        }
    }
    // The event's flag means a first pick, hence the negation.
    raise(pick_received_event{index, !in_is_again});
    raise(refresh_event{});
    return true;
}

void random_box_manager::on_free_pick_answered(std::optional<std::int32_t> in_index, bool in_is_again) {
    // The count, the pick and the store stay as they were, but the event is still raised, so a
    // listener waiting for the answer hears of it.
    if (!in_index) {
        if (in_is_again) raise(free_pick_again_received_event{random_box_enum::UNREAD_ANSWER});
        else raise(free_pick_received_event{random_box_enum::UNREAD_ANSWER});
        return;
    }
    std::int32_t& free = in_is_again ? remain_free_pick_again_count_ : remain_free_pick_count_;
    // An answer of no box means no free pick is left, so the count drops to 0 whatever it was;
    // otherwise one is spent. With 3 left, index 4 leaves 2 and index -1 leaves 0. In both cases
    // the answer replaces the pick held until now.
    free = random_box_enum::NO_BOX == *in_index ? 0 : std::max(0, free - 1);
    // The count and the pick in one write.
    pick_index_crypt_ = write_index(*in_index);
    save_store();
    if (in_is_again) raise(free_pick_again_received_event{*in_index});
    else raise(free_pick_received_event{*in_index});
    raise(refresh_event{});
}

void random_box_manager::on_pick_bought(std::int32_t in_index, bool in_is_pick) {
    set_pick_index(in_index);
    raise(pick_received_event{in_index, in_is_pick});
    raise(refresh_event{});
}

// No refresh_event here: the event carries no box, but the pick held before the purchase stays and
// pick_index() still gives it.
void random_box_manager::on_pick_refused(bool in_is_pick) {
    raise(pick_received_event{random_box_enum::NO_BOX, in_is_pick});
}

void random_box_manager::on_server_pick(std::int32_t in_index) {
    set_pick_index(in_index);
    raise(refresh_event{});
}

void random_box_manager::reset_pick() { set_pick_index(random_box_enum::NO_BOX); }

void random_box_manager::use_random_box() {
    // The copy comes first because reset_pick overwrites the text. With no pick held, this puts no
    // box in use, which also ends the effect of an earlier one.
    use_index_crypt_ = pick_index_crypt_;
    reset_pick();
}

// The box in use has a single kind, so at most one of the calc_* values differs from 0. A start
// dash box of value 300 gives 300 for the distance and 0 for the rest.
std::int32_t random_box_manager::calc(std::int32_t in_type) const {
    const random_box_data* box = local_data::getInstance().get_data(use_index());
    return box && box->type() == in_type ? box->value() : 0;
}

std::int32_t random_box_manager::calc_fever_time() const { return calc(random_box_enum::TYPE_FEVER_TIME); }
std::int32_t random_box_manager::calc_start_dash_distance() const { return calc(random_box_enum::TYPE_START_DASH); }
std::int32_t random_box_manager::calc_combo_score() const { return calc(random_box_enum::TYPE_ADD_COMBO_SCORE); }
std::int32_t random_box_manager::calc_struggle_time() const { return calc(random_box_enum::TYPE_ADD_STRUGGLE_TIME); }
std::int32_t random_box_manager::calc_defend_sickle_count() const { return calc(random_box_enum::TYPE_DEFEND_SICKLE); }
std::int32_t random_box_manager::calc_defend_big_monster_count() const {
    return calc(random_box_enum::TYPE_DEFEND_BIG_MONSTER);
}
std::int32_t random_box_manager::calc_defend_all_monster_count() const {
    return calc(random_box_enum::TYPE_DEFEND_ALL_MONSTER);
}
// Turns the percent into a negative fraction: a value of 20 gives -0.2.
double random_box_manager::calc_move_speed() const { return calc(random_box_enum::TYPE_SLOW_GAME_SPEED) * -0.01; }

void random_box_manager::set_remain_free_pick_count(std::int32_t in_count) {
    remain_free_pick_count_ = std::max(0, in_count);
    save_store();
}

void random_box_manager::set_remain_free_pick_again_count(std::int32_t in_count) {
    remain_free_pick_again_count_ = in_count;
    save_store();
}

void random_box_manager::set_free_counts(std::int32_t in_pick, std::int32_t in_pick_again) {
    remain_free_pick_count_ = std::max(0, in_pick);
    remain_free_pick_again_count_ = std::max(0, in_pick_again);
    save_store();
}

// Each call is one store write. draw_local and on_free_pick_answered set the text themselves
// instead, so that the count or the charge goes into the same write.
void random_box_manager::set_pick_index(std::int32_t in_index) {
    pick_index_crypt_ = write_index(in_index);
    save_store();
}

}  // namespace logic::random_box
