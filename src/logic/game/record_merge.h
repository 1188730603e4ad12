#pragma once
// What one device did without the server, as the server lays it onto its
// record (which other devices of the same player may have moved
// meanwhile). A family of records (the items, the stages, the money...) is
// a table of rows by key, each column with its rule. The device's change
// is taken against a baseline, its record as it stood when it last agreed
// with the server; the server lays the change onto its record as it holds
// it when the change arrives, never the device's whole record over it:
// - a count (money, tickets, items, cards, experience, a goal's total):
//   the device's change is added to the server's figure;
// - a best or a mark (stars, best scores, owned, seen, unlocked, a level
//   opened): the higher stands, so owned things are the union of both;
// - a choice (the worn set, the equipped cards, the survival level
//   chosen): the device's when it changed it, else the server's;
// - a companion figure: the device's own as it stands, kept beside a
//   changed row for the family's own rule (the hearts' cap).
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "runtime/io/local_store.h"

namespace logic::game::record_merge {

enum class rule : std::uint8_t { count, best, choice, companion };

using rules = std::vector<rule>;
// A row's columns in the family's order; a missing row or column is 0.
using row = std::vector<double>;
using table = std::map<std::int64_t, row>;
// What the device changed in a row: a value per column, or none.
using change = std::vector<std::optional<double>>;
using changes = std::map<std::int64_t, change>;
using json = rt::local_store::value;

// The device's change from in_baseline to in_now: a count's difference, a
// best that rose, a choice that differs; a companion only beside another
// change of its row. Rows without a change are left out.
changes diff(const table& in_now, const table& in_baseline, const rules& in_rules);
// The stored forms: {"key": [value, ...]}, a change's missing values null
// (as the server reads it). Reading a table takes what has the family's
// shape and drops the rest.
json to_json(const table& in_table);
table table_of(const json& in_value, const rules& in_rules);
json to_json(const changes& in_changes);

}  // namespace logic::game::record_merge
