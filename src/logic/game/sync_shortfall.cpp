/*
 * Parses groups of four answer elements into shortfalls and folds a list of them into one line for
 * the player. read drops malformed groups; named then asks name_of for a display name, skips what
 * has none and adds up the amounts that share one. The names come from the text table, the item
 * manager and the local card data, so the line depends on what these hold at the time of the call.
 */
#include "logic/game/sync_shortfall.h"

#include <limits>
#include <map>
#include <optional>

#include "logic/card/local_data.h"
#include "logic/item/item_info_manager.h"
#include "logic/util/number_text.h"
#include "logic/util/text_lookup.h"

namespace logic::game {

namespace {

// What the player calls the thing a shortfall counts, or none.
std::optional<std::string> name_of(const sync_shortfall& in_shortfall) {
    using util::text_lookup;
    if ("user" == in_shortfall.family && 0 == in_shortfall.key) {
        if (0 == in_shortfall.column) return text_lookup::get("TXT_GOLD");
        if (1 == in_shortfall.column) return text_lookup::get("TXT_RUBY");
    }
    if ("ticket" == in_shortfall.family && 0 == in_shortfall.column) return text_lookup::get("TXT_HELP_TITLE_TICKET");
    // The item lookup takes a 32-bit key: unchecked, 4294967297 would be cast to 1 and name
    // another item.
    if (0 > in_shortfall.key || in_shortfall.key > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    if ("item" == in_shortfall.family) {
        std::string name = item::item_info_manager::getInstance().get_name(static_cast<std::uint32_t>(in_shortfall.key));
        if (!name.empty()) return name;
    }
    if ("card" == in_shortfall.family)
        if (const card::card_data* card = card::local_data::getInstance().get_data_using_index(in_shortfall.key))
            return card->name();
    // Reached by other families, other user columns, an item with an empty name and a card that
    // isn't found.
    return std::nullopt;
}

}  // namespace

std::vector<sync_shortfall> sync_shortfall::read(const util::answer_reader& in_answer, std::size_t in_first) {
    std::vector<sync_shortfall> read;
    const std::size_t groups = in_answer.group_count(in_first, 4);
    for (std::size_t group = 0; group < groups; ++group) {
        // With in_first 3, group 2 starts at element 3 + 2 * 4 = 11.
        const std::size_t first = in_first + group * 4;
        const std::optional<std::string> family = in_answer.text(first);
        const auto key = in_answer.to_int(first + 1);
        const auto column = in_answer.to_int_in(first + 2, 0, 16);
        const auto amount = in_answer.to_int_in(first + 3, 1, std::numeric_limits<std::int64_t>::max());
        if (!family || family->empty() || !key || !column || !amount) continue;
        read.push_back({*family, *key, static_cast<std::size_t>(*column), *amount});
    }
    return read;
}

std::string sync_shortfall::named(const std::vector<sync_shortfall>& in_shortfalls) {
    // In the order the answer named them, one entry a thing.
    std::vector<std::string> order;
    // The map sorts by name, so order keeps the first appearance: gold 40, ruby 5, gold 20 gives
    // gold 60, then ruby 5.
    std::map<std::string, std::int64_t> amounts;
    for (const sync_shortfall& each : in_shortfalls) {
        const std::optional<std::string> name = name_of(each);
        if (!name) continue;
        // Must come before amounts[*name] below, which inserts the entry.
        if (!amounts.count(*name)) order.push_back(*name);
        // Held at the largest figure: an answer may name amounts that add past it.
        std::int64_t& sum = amounts[*name];
        // Compared before adding, since signed overflow is undefined: with sum at the maximum less
        // 5, an amount of 10 gives the maximum.
        sum = each.amount > std::numeric_limits<std::int64_t>::max() - sum ? std::numeric_limits<std::int64_t>::max()
                                                                          : sum + each.amount;
    }
    std::string line;
    for (const std::string& name : order) {
        if (!line.empty()) line += ", ";
        line += name + " " + util::number_text(static_cast<double>(amounts[name]));
    }
    return line;
}

}  // namespace logic::game
