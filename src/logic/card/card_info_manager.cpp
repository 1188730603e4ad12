/*
 * Maps each card index to the copies owned and joins those counts with the card table to answer
 * questions about bonuses and abilities. A single change fetches its entry through get_data,
 * alters it in memory and then writes the store through save_data. The two load paths do not write
 * the store, so a caller that wants their result kept has to save afterwards. An entry may exist
 * with count 0, which is why code asking what is owned tests the count and not the presence of a
 * key.
 */
#include "logic/card/card_info_manager.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "common_lib/owner/owners.h"
#include "logic/card/local_data.h"
#include "logic/card/save_data.h"
#include "logic/game/offline_changes.h"
#include "logic/network/PacketIDManager.h"
#include "logic/util/answer_reader.h"
#include "logic/util/server_bounds.h"

namespace logic::card {

card_info_manager& card_info_manager::getInstance() {
    return common_lib::owner::account().get<card_info_manager>(
        [] { return std::make_unique<card_info_manager>(guard{}); });
}

card_info* card_info_manager::get_data(std::int64_t in_card) {
    // Tested before the cast, which would otherwise wrap: 4294967296 would become card 0.
    if (0 > in_card || in_card > UINT32_MAX) return nullptr;
    const auto index = static_cast<std::uint32_t>(in_card);
    // try_emplace leaves an existing entry alone and otherwise builds one with count 0. Map
    // entries do not move on later inserts, so the pointer holds until load_by_server clears the
    // map.
    return &data_.try_emplace(index, index).first->second;
}

std::uint64_t card_info_manager::get_count(std::int64_t in_card) {
    const card_info* info = get_data(in_card);
    // load and set_count can leave a negative count in an entry; it reads as 0 here instead of
    // wrapping to a huge unsigned value.
    return info ? static_cast<std::uint64_t>(std::max<std::int64_t>(0, info->count())) : 0;
}

bool card_info_manager::add_count(std::int64_t in_card) {
    card_info* info = get_data(in_card);
    if (!info) return false;
    info->set_count(info->count() + 1);
    save_store();
    return true;
}

bool card_info_manager::sub_count(std::int64_t in_card, std::int64_t in_count) {
    card_info* info = get_data(in_card);
    if (!info) return false;
    // Taking more than is owned stops at 0: 3 copies less 5 leaves 0, not -2.
    info->set_count(std::max<std::int64_t>(0, info->count() - in_count));
    save_store();
    return true;
}

bool card_info_manager::set_count(std::int64_t in_card, std::int64_t in_count) {
    card_info* info = get_data(in_card);
    if (!info) return false;
    info->set_count(in_count);
    save_store();
    return true;
}

void card_info_manager::reset() {
    for (auto& [index, info] : data_) info.reset();
    save_store();
}

std::uint32_t card_info_manager::gold_add(std::int64_t in_card, std::int64_t in_count) const {
    const card_data* row = local_data::getInstance().get_data_using_index(in_card);
    // The number of copies is the level that picks the reinforcement row, so the caller may pass a
    // count the player does not own.
    const reinforcement_data* level = row ? row->get_reinforcement_data(in_count) : nullptr;
    return level ? level->gold : 0;
}

std::uint32_t card_info_manager::score_add(std::int64_t in_card, std::int64_t in_count) const {
    const card_data* row = local_data::getInstance().get_data_using_index(in_card);
    const reinforcement_data* level = row ? row->get_reinforcement_data(in_count) : nullptr;
    return level ? level->score : 0;
}

std::uint32_t card_info_manager::get_card_count_group_by_kind() const {
    // Entries made by a mere lookup hold 0, so the size of the map would count too many cards.
    return static_cast<std::uint32_t>(
        std::count_if(data_.begin(), data_.end(), [](const auto& in_entry) { return 0 != in_entry.second.count(); }));
}

bool card_info_manager::has_card_using_ability_type(std::uint32_t in_ability_type) const {
    for (const auto& [index, info] : data_) {
        if (0 == info.count()) continue;
        const card_data* row = local_data::getInstance().get_data_using_index(index);
        if (row && row->ability_type() == in_ability_type) return true;
    }
    return false;
}

card_info_manager::json card_info_manager::save() const {
    json cards = json::object();
    // The index becomes text because JSON object keys are strings; load turns it back into a
    // number.
    for (const auto& [index, info] : data_) cards[std::to_string(index)] = info.save();
    return json{{KEY_DATA, cards}};
}

bool card_info_manager::load(const json& in_object) {
    if (in_object.is_null()) return false;
    // Anything but null counts as loaded, even when it has no usable card object; the entries then
    // stay untouched.
    if (!in_object.is_object()) return true;
    const auto cards = in_object.find(KEY_DATA);
    if (cards == in_object.end() || !cards->is_object()) return true;
    for (const auto& [key, value] : cards->items()) {
        const std::optional<std::int64_t> index = util::answer_reader({key}).to_int(0);
        // A key that yields no valid index is skipped, and the remaining cards still load.
        if (card_info* info = index ? get_data(*index) : nullptr) info->load(value);
    }
    return true;
}

// Pairs (card index, copies), read whole: a pair cut short, a value that
// is no number or out of range, a card twice with other copies or a body
// that could not be read leaves the owned cards as they are.
bool card_info_manager::load_by_server(const std::vector<std::string>& in_answer) {
    // More copies than any count holds is a broken answer; a negative
    // count holds none (the card is not the player's).
    const auto pairs = util::answer_reader(in_answer).records<2>(
        {{{0, UINT32_MAX}, {std::numeric_limits<std::int64_t>::min(), util::server_bounds::MAX_COUNT}}}, 1,
        network::PacketIDManager::PACKET_GET_CARD_HAVE_REQ);
    if (!pairs) return false;
    game::offline_changes::took(game::record_family::card);
    // Cleared only once the whole answer has been read; cards the server does not name then vanish
    // instead of keeping old counts.
    data_.clear();
    // A card the table does not know is no card of the player's.
    for (const auto& [index, copies] : *pairs)
        if (local_data::getInstance().get_data_using_index(index))
            get_data(static_cast<std::uint32_t>(index))->load_by_server(std::max<std::int64_t>(copies, 0));
    return true;
}

game::record_merge::table card_info_manager::owned_counts() const {
    // Entries below one copy are left out, so a card that was only looked up does not appear as
    // owned.
    game::record_merge::table counts;
    for (const auto& [index, info] : data_)
        if (1 <= info.count()) counts[index] = {static_cast<double>(info.count())};
    return counts;
}

bool card_info_manager::save_store() const { return save_data::getInstance().save(); }

}  // namespace logic::card
