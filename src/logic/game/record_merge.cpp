/*
 * Compares two tables of figures and converts tables and changes to their stored JSON. diff walks
 * the keys of both tables and applies one rule per column, so a row, the rules and a change line
 * up by index. table_of admits only rows that fit the rules, and reads back the decimal keys that
 * to_json writes.
 */
#include "logic/game/record_merge.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace logic::game::record_merge {

namespace {

double column_of(const table& in_table, std::int64_t in_key, std::size_t in_column) {
    const auto found = in_table.find(in_key);
    if (found == in_table.end() || in_column >= found->second.size()) return 0;
    return found->second[in_column];
}

template <class Map>
void add_keys(const Map& in_map, std::vector<std::int64_t>& io_keys) {
    for (const auto& [key, unused] : in_map) io_keys.push_back(key);
}

// The sort must come first, since unique removes only neighbouring duplicates: keys 1, 3 and 2, 3
// give 1, 2, 3.
template <class A, class B>
std::vector<std::int64_t> keys_of(const A& in_a, const B& in_b) {
    std::vector<std::int64_t> keys;
    add_keys(in_a, keys);
    add_keys(in_b, keys);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

// The whole text must be one number: "12a", an empty text and a value beyond 64 bits are all
// refused.
std::optional<std::int64_t> key_of(const std::string& in_text) {
    std::int64_t key = 0;
    const auto [end, error] = std::from_chars(in_text.data(), in_text.data() + in_text.size(), key);
    if (error != std::errc() || end != in_text.data() + in_text.size()) return std::nullopt;
    return key;
}

bool is_figure(const json& in_value) { return in_value.is_number() && std::isfinite(in_value.get<double>()); }

}  // namespace

changes diff(const table& in_now, const table& in_baseline, const rules& in_rules) {
    changes found;
    for (const std::int64_t key : keys_of(in_now, in_baseline)) {
        const bool in_now_table = in_now.count(key) != 0;
        change row_change(in_rules.size());
        bool changed = false;
        for (std::size_t column = 0; column < in_rules.size(); ++column) {
            const double now = column_of(in_now, key, column);
            const double before = column_of(in_baseline, key, column);
            switch (in_rules[column]) {
                case rule::count:
                    // Signed: 10 before and 7 now gives -3, and a row that is gone gives minus its
                    // old figure.
                    if (now != before) row_change[column] = now - before;
                    break;
                case rule::best:
                    if (now > before) row_change[column] = now;
                    break;
                case rule::choice:
                    // A new row sends its choice even when it is 0, which would otherwise look
                    // equal to the missing baseline. A row that is gone sends none.
                    if (in_now_table && (now != before || !in_baseline.count(key))) row_change[column] = now;
                    break;
                case rule::companion: break;
            }
            changed = changed || row_change[column].has_value();
        }
        if (!changed) continue;
        // A second pass, because whether the row changed is known only after all its columns were
        // compared.
        for (std::size_t column = 0; column < in_rules.size(); ++column)
            if (rule::companion == in_rules[column] && in_now_table) row_change[column] = column_of(in_now, key, column);
        found.emplace(key, std::move(row_change));
    }
    return found;
}

json to_json(const table& in_table) {
    json stored = json::object();
    for (const auto& [key, values] : in_table) stored[std::to_string(key)] = values;
    return stored;
}

table table_of(const json& in_value, const rules& in_rules) {
    table read;
    if (!in_value.is_object()) return read;
    for (const auto& [text, values] : in_value.items()) {
        const std::optional<std::int64_t> key = key_of(text);
        // A row of another width is dropped whole, as its figures could land under the wrong
        // rules.
        if (!key || !values.is_array() || values.size() != in_rules.size()) continue;
        if (!std::all_of(values.begin(), values.end(), is_figure)) continue;
        row figures;
        for (const json& value : values) figures.push_back(value.get<double>());
        read.emplace(*key, std::move(figures));
    }
    return read;
}

json to_json(const changes& in_changes) {
    json stored = json::object();
    for (const auto& [key, values] : in_changes) {
        json row_json = json::array();
        // The null holds the column's place, so later values keep their index.
        for (const std::optional<double>& value : values) row_json.push_back(value ? json(*value) : json(nullptr));
        stored[std::to_string(key)] = std::move(row_json);
    }
    return stored;
}

}  // namespace logic::game::record_merge
