/*
 * Runs the card workshop on three lookup tables: a card's grade, the gold for a reinforcement and
 * the gold for a composition. answer finds both cards' grades, copies the player's record into an
 * action and hands it to reinforce or compose. The copy goes back to player_cards only when they
 * give an answer, while gold is taken straight from the player's progress. One mutex covers the
 * tables, the forced outcome and the random generator.
 */
#include "support/game_server/player_card_work.h"

#include "runtime/codec/json_codec.h"
#include "support/game_server/kept_figure.h"
#include "support/game_server/player_cards.h"
#include "support/game_server/player_progress.h"
#include "support/game_server/shipped_table.h"

namespace kolu_test {

namespace {

constexpr std::int64_t COMPOSE_COUNT = 5;
const std::string REFUSED = "0|2";

std::int64_t number(const std::string& in_text, std::int64_t in_default = 0) {
    try {
        return std::stoll(in_text);
    } catch (...) {
        return in_default;
    }
}

// A missing or unreadable field becomes -1, so it is looked up like any other index and normally
// finds no card.
std::int64_t field_number(const game_server_request& in_request, const char* in_name) {
    return number(in_request.field(in_name).value_or(""), -1);
}

// Text that does not parse, or is not an array, gives an empty table rather than an exception;
// requests that need its rows are then refused.
rt::json_value rows(const std::string& in_text) {
    rt::json_value table = rt::json_value::parse(in_text, nullptr, false);
    return table.is_array() ? table : rt::json_value::array();
}

std::int64_t int_of(const rt::json_value& in_row, const char* in_key) {
    const auto found = in_row.find(in_key);
    return found != in_row.end() && found->is_number_integer() ? found->get<std::int64_t>() : -1;
}

// Takes a cost row's gold from the player; false, taking nothing, without
// a row or with too little gold.
template <class Table, class Key>
bool pay(player_progress& io_progress, const Table& in_costs, const Key& in_key) {
    // The qualified name reaches the two-argument pay of the enclosing namespace, not this
    // template. The row is tested first because end() has no cost to read.
    const auto cost = in_costs.find(in_key);
    return cost != in_costs.end() && kolu_test::pay(io_progress.gold, cost->second);
}

}  // namespace

player_card_work::player_card_work() {
    set_tables(shipped_table("card.json"), shipped_table("card_reinforce.json"), shipped_table("card_compose.json"));
}

bool player_card_work::serves(const std::string& in_packet) {
    return in_packet == "card_reinforce_req" || in_packet == "card_reinforce_tuto_req" ||
           in_packet == "card_compose_req" || in_packet == "card_compose_tuto_req";
}

void player_card_work::set_tables(const std::string& in_cards, const std::string& in_reinforce,
                                  const std::string& in_compose) {
    // Held through the clearing and refilling, so that no request is answered from half-filled
    // tables.
    std::lock_guard lock(mutex_);
    grade_of_.clear();
    reinforce_cost_.clear();
    compose_cost_.clear();
    // Assignment lets the last row of a repeated card index win, unlike the emplace calls below,
    // which keep the first.
    for (const auto& row : rows(in_cards)) grade_of_[int_of(row, "i")] = int_of(row, "l");
    // The first row of a grade and level holds, as the game reads it.
    for (const auto& row : rows(in_reinforce))
        reinforce_cost_.emplace(std::pair{int_of(row, "g"), int_of(row, "l")}, int_of(row, "c"));
    for (const auto& row : rows(in_compose)) compose_cost_.emplace(int_of(row, "g"), int_of(row, "c"));
}

// The setting stays until the next call and affects reinforcing alone; composing has no chance of
// failure.
void player_card_work::force(std::optional<bool> in_success) {
    std::lock_guard lock(mutex_);
    forced_ = in_success;
}

std::string player_card_work::answer(const game_server_request& in_request, player_cards& io_cards,
                                     player_progress* io_progress) {
    std::lock_guard lock(mutex_);
    const std::string& packet = in_request.packet;
    const bool tutorial = packet.find("_tuto_") != std::string::npos;
    const bool reinforcing = packet.rfind("card_reinforce", 0) == 0;
    std::optional<std::string> text;
    const auto first = grade_of_.find(field_number(in_request, "src_idx"));
    const auto second = grade_of_.find(field_number(in_request, "dst_idx"));
    // The two cards must differ, since both steps hold a separate count for each and would
    // otherwise spend and raise the same one.
    if (io_progress && first != grade_of_.end() && second != grade_of_.end() && first->first != second->first) {
        const std::string uid = in_request.field("uid").value_or("");
        action two{first->first, first->second, second->first, second->second, io_cards.of(uid)};
        text = reinforcing ? reinforce(two, *io_progress, tutorial) : compose(two, *io_progress, tutorial);
        // A refusal skips this, so the stored record stays as it was.
        if (text) io_cards.set_record(uid, two.mine);
    }
    const std::string refused = tutorial ? (reinforcing ? "0|11" : "0|12") : REFUSED;
    return text.value_or(refused);
}

std::optional<std::string> player_card_work::reinforce(action& io_action, player_progress& io_progress,
                                                       bool in_is_tutorial) {
    std::int64_t& copies = io_action.mine.copies[io_action.first];
    std::int64_t& material = io_action.mine.copies[io_action.second];
    if (copies < 1 || material < 1) return std::nullopt;
    // The copies held before the raise serve as the level: a grade 2 card with 3 copies pays the
    // row of grade 2, level 3. Payment is the last check, so a refusal costs no gold.
    if (!in_is_tutorial && !pay(io_progress, reinforce_cost_, std::pair{io_action.first_grade, copies}))
        return std::nullopt;
    const std::int64_t lower = io_action.first_grade - io_action.second_grade;
    // The chance halves for each grade the material lies below the card: a grade 4 card with a
    // grade 2 material gives 100 / 4 = 25, so rolls 0 to 24 succeed. From seven grades below it
    // rounds down to 0. The cap of 30 keeps the shift within range.
    const std::int64_t chance = 0 >= lower ? 100 : 100 / (std::int64_t{1} << std::min<std::int64_t>(lower, 30));
    // The roll is drawn even when the outcome is forced, so forcing does not shift the later
    // random numbers.
    const bool success = forced_.value_or(static_cast<std::int64_t>(random_() % 100) < chance);
    --material;
    if (success) ++copies;
    return "0|" + std::string(success ? "1" : "10") + "|" + std::to_string(io_action.first) + "|" +
           std::to_string(io_action.second);
}

std::optional<std::string> player_card_work::compose(action& io_action, player_progress& io_progress,
                                                     bool in_is_tutorial) {
    std::int64_t& first = io_action.mine.copies[io_action.first];
    std::int64_t& second = io_action.mine.copies[io_action.second];
    if (io_action.first_grade != io_action.second_grade || first < COMPOSE_COUNT || second < COMPOSE_COUNT)
        return std::nullopt;
    std::vector<std::int64_t> next;
    for (const auto& [index, card_grade] : grade_of_)
        if (card_grade == io_action.first_grade + 1) next.push_back(index);
    // Cards of the highest grade have nothing to become; this must be refused before the gold is
    // taken.
    if (next.empty()) return std::nullopt;
    if (!in_is_tutorial && !pay(io_progress, compose_cost_, io_action.first_grade)) return std::nullopt;
    const std::int64_t made = next[random_() % next.size()];
    // With 5 and 7 copies, 0 and 2 remain. The made card is one grade higher, so it is never one
    // of the two spent.
    first -= COMPOSE_COUNT;
    second -= COMPOSE_COUNT;
    ++io_action.mine.copies[made];
    return "0|1|" + std::to_string(made) + "|" + std::to_string(io_action.first) + "|" +
           std::to_string(io_action.second);
}

}  // namespace kolu_test
