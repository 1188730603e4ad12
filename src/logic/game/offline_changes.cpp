/*
 * Turns play without the server into keyed changes. start_offline stores a snapshot of the
 * registered families, take_change compares the present records with it and appends the difference
 * to the kept list, and an entry stays there until drop is called with its key. Snapshot and list
 * live in save_data, the family entries are held per application, and the marks of finished
 * read-backs per account. A family takes part only if set_family ran first, because one without
 * the needed function is skipped. begin_reads must come before a round of reads, so that was_taken
 * speaks of that round alone.
 */
#include "logic/game/offline_changes.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "common_lib/owner/owners.h"
#include "logic/game/save_data.h"
#include "logic/util/util.h"

namespace logic::game {

namespace {

// count is the last enumerator, so its value is the number of families before it: 14, with indexes
// 0 to 13.
constexpr std::size_t FAMILY_COUNT = static_cast<std::size_t>(record_family::count);

// Indexed by the enumerator's value, so the order must match record_family. The names are also
// keys in stored baselines and changes: after a rename, take_change finds no stored entry for that
// family and skips it.
constexpr std::array<const char*, FAMILY_COUNT> FAMILY_NAMES{
    "user", "ticket", "item",        "card",    "card_equip", "dress",       "help",
    "stage", "world", "heart", "survival_lv", "message", "achievement", "achievement_daily"};

// The same for every player: the application keeps it.
struct family_table {
    std::array<offline_changes::family, FAMILY_COUNT> entries;
};
family_table& families() {
    return common_lib::owner::application().get<family_table>([] { return std::make_unique<family_table>(); });
}
// at() throws for record_family::count, which has no entry.
const offline_changes::family& entry_of(record_family in_family) {
    return families().entries.at(static_cast<std::size_t>(in_family));
}

// Which read-backs of this login took the server's answer.
struct sync_reads {
    std::set<record_family> taken;
};
sync_reads& reads() {
    return common_lib::owner::account().get<sync_reads>([] { return std::make_unique<sync_reads>(); });
}

std::vector<record_family> all_families() {
    std::vector<record_family> every;
    for (std::size_t index = 0; index < FAMILY_COUNT; ++index) every.push_back(static_cast<record_family>(index));
    return every;
}

std::vector<offline_changes::kept> read_kept(const offline_changes::json& in_stored) {
    std::vector<offline_changes::kept> list;
    if (!in_stored.is_array()) return list;
    for (const offline_changes::json& entry : in_stored) {
        // The store keeps only entries of this shape (save_data).
        offline_changes::kept each;
        each.uid = entry.at("uid").get<std::string>();
        each.key = entry.at("key").get<std::string>();
        each.change = entry.at("change");
        list.push_back(std::move(each));
    }
    return list;
}

// Field names must match those read_kept reads and save_data checks, or the entry is dropped when
// it is stored.
offline_changes::json stored_form(const offline_changes::kept& in_kept) {
    return {{"uid", in_kept.uid}, {"key", in_kept.key}, {"change", in_kept.change}};
}

}  // namespace

offline_changes::family offline_changes::table_family(record_merge::rules in_rules,
                                                      std::function<record_merge::table()> in_record,
                                                      std::function<void(done_fn)> in_read) {
    family entry;
    entry.record = [record = std::move(in_record)] { return record_merge::to_json(record()); };
    // Both sides pass through table_of, so rows that do not fit the rules are gone before the
    // comparison. The rules are captured by value because the entry outlives this call.
    entry.diff = [in_rules](const json& in_now, const json& in_baseline) {
        const record_merge::changes found = record_merge::diff(record_merge::table_of(in_now, in_rules),
                                                               record_merge::table_of(in_baseline, in_rules), in_rules);
        // Null tells take_change to leave the family out.
        return found.empty() ? json(nullptr) : record_merge::to_json(found);
    };
    entry.read = std::move(in_read);
    return entry;
}

void offline_changes::set_family(record_family in_family, family in_entry) {
    families().entries.at(static_cast<std::size_t>(in_family)) = std::move(in_entry);
}

const char* offline_changes::name_of(record_family in_family) {
    return FAMILY_NAMES.at(static_cast<std::size_t>(in_family));
}

void offline_changes::start_offline() {
    save_data& store = save_data::getInstance();
    // A later offline start keeps the first baseline. With 10 items at first, 15 at the second
    // start and 18 at the end, the change is 8; a fresh baseline would make it 3.
    if (!store.offline_baseline().is_null()) return;
    json baseline = json::object();
    for (const record_family each : all_families())
        if (const family& entry = entry_of(each); entry.record) baseline[name_of(each)] = entry.record();
    store.set_offline_baseline(std::move(baseline));
}

void offline_changes::take_change(const std::string& in_account) {
    save_data& store = save_data::getInstance();
    // A copy, so that the iterators into it stay valid while the store is changed below.
    const json baseline = store.offline_baseline();
    if (baseline.is_null()) return;
    json change = json::object();
    for (const record_family each : all_families()) {
        const family& entry = entry_of(each);
        const auto before = baseline.find(name_of(each));
        // A family the baseline does not hold has no change it can tell.
        if (!entry.record || !entry.diff || before == baseline.end()) continue;
        json found = entry.diff(entry.record(), *before);
        if (!found.is_null()) change[name_of(each)] = std::move(found);
    }
    json kept_list = store.offline_changes();
    // Appending keeps the list oldest first. With no change nothing is appended, yet the baseline
    // still goes.
    if (!change.empty()) kept_list.push_back(stored_form({in_account, util::util::make_unique_str(), std::move(change)}));
    // Must outlive both setters. Stored apart, a kill between them could leave the change beside
    // its baseline, and the next take would count the same play again under a new key.
    rt::local_store::group together;
    store.set_offline_changes(std::move(kept_list));
    store.set_offline_baseline(nullptr);
}

std::vector<offline_changes::kept> offline_changes::kept_for(const std::string& in_uid) {
    std::vector<kept> found;
    for (kept& each : all_kept())
        if (each.uid.empty() || each.uid == in_uid) found.push_back(std::move(each));
    return found;
}

std::vector<offline_changes::kept> offline_changes::all_kept() {
    return read_kept(save_data::getInstance().offline_changes());
}

// Other entries are written back as they were; an unknown key removes nothing.
void offline_changes::drop(const std::string& in_key) {
    json remaining = json::array();
    for (const kept& each : all_kept())
        if (each.key != in_key) remaining.push_back(stored_form(each));
    save_data::getInstance().set_offline_changes(std::move(remaining));
}

std::vector<record_family> offline_changes::families_of(const json& in_change) {
    std::vector<record_family> named;
    if (!in_change.is_object()) return named;
    for (const record_family each : all_families())
        if (in_change.contains(name_of(each))) named.push_back(each);
    return named;
}

// Without this a family taken in an earlier round would still count as taken after its new
// read-back failed.
void offline_changes::begin_reads() { reads().taken.clear(); }

bool offline_changes::has_read(record_family in_family) { return static_cast<bool>(entry_of(in_family).read); }

void offline_changes::read(record_family in_family, done_fn in_done) {
    const family& entry = entry_of(in_family);
    // Without a reader in_done runs at once, so a caller waiting for it goes on.
    if (entry.read) entry.read(std::move(in_done));
    else if (in_done) in_done();
}

void offline_changes::took(record_family in_family) { reads().taken.insert(in_family); }

bool offline_changes::was_taken(record_family in_family) { return reads().taken.count(in_family) != 0; }

}  // namespace logic::game
