#include "logic/game/offline_changes.h"

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <utility>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/game/save_data.h"

namespace logic::game {

namespace {

constexpr std::size_t FAMILY_COUNT = static_cast<std::size_t>(record_family::count);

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
const offline_changes::family& entry_of(record_family in_family) {
    return families().entries.at(static_cast<std::size_t>(in_family));
}

// What this login's sync learnt of its reads, and whether its uploads went.
struct sync_reads {
    std::set<record_family> read;
    std::set<record_family> held_back;
    bool upload_sent = false;
};
sync_reads& reads() {
    return common_lib::owner::account().get<sync_reads>([] { return std::make_unique<sync_reads>(); });
}

std::vector<record_family> all_families() {
    std::vector<record_family> every;
    for (std::size_t index = 0; index < FAMILY_COUNT; ++index) every.push_back(static_cast<record_family>(index));
    return every;
}

}  // namespace

offline_changes::family offline_changes::table_family(record_merge::rules in_rules,
                                                      std::function<record_merge::table()> in_record,
                                                      std::function<void(done_fn)> in_read,
                                                      std::function<void()> in_upload) {
    family entry;
    entry.rules = in_rules;
    entry.record = [record = std::move(in_record)] { return record_merge::to_json(record()); };
    entry.diff = [in_rules](const json& in_now, const json& in_baseline) {
        const record_merge::changes found = record_merge::diff(record_merge::table_of(in_now, in_rules),
                                                               record_merge::table_of(in_baseline, in_rules), in_rules);
        return found.empty() ? json(nullptr) : record_merge::to_json(found);
    };
    entry.combine = [in_rules](const json& in_earlier, const json& in_later) {
        const record_merge::changes joined = record_merge::combine(record_merge::changes_of(in_earlier, in_rules),
                                                                   record_merge::changes_of(in_later, in_rules), in_rules);
        return joined.empty() ? json(nullptr) : record_merge::to_json(joined);
    };
    entry.read = std::move(in_read);
    entry.upload = std::move(in_upload);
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
    if (!store.offline_baseline().is_null()) return;
    json baseline = json::object();
    for (const record_family each : all_families())
        if (const family& entry = entry_of(each); entry.record) baseline[name_of(each)] = entry.record();
    store.set_offline_baseline(std::move(baseline));
}

void offline_changes::start_online() {
    save_data& store = save_data::getInstance();
    const json baseline = store.offline_baseline();
    if (baseline.is_null()) return;
    json kept = store.offline_changes().is_object() ? store.offline_changes() : json::object();
    for (const record_family each : all_families()) {
        const family& entry = entry_of(each);
        const auto before = baseline.find(name_of(each));
        // A family the baseline does not hold has no change it can tell.
        if (!entry.record || !entry.diff || before == baseline.end()) continue;
        json change = entry.diff(entry.record(), *before);
        if (change.is_null()) continue;
        if (const auto earlier = kept.find(name_of(each)); earlier != kept.end() && entry.combine)
            change = entry.combine(*earlier, change);
        if (change.is_null()) kept.erase(name_of(each));
        else kept[name_of(each)] = std::move(change);
    }
    rt::local_store::group together;
    store.set_offline_changes(std::move(kept));
    store.set_offline_baseline(nullptr);
}

std::vector<record_family> offline_changes::changed() {
    std::vector<record_family> found;
    for (const record_family each : all_families())
        if (!change_of(each).is_null()) found.push_back(each);
    return found;
}

offline_changes::json offline_changes::change_of(record_family in_family) {
    const json& kept = save_data::getInstance().offline_changes();
    if (!kept.is_object()) return nullptr;
    const auto found = kept.find(name_of(in_family));
    return found == kept.end() ? json(nullptr) : *found;
}

std::vector<record_family> offline_changes::owed_upload() {
    const save_data& store = save_data::getInstance();
    if (!store.sync_pending()) return {};
    if (store.sync_families().empty()) return all_families();
    std::vector<record_family> owed;
    for (const record_family each : all_families())
        for (const json& name : store.sync_families())
            if (name == name_of(each)) owed.push_back(each);
    return owed;
}

bool offline_changes::device_stands(record_family in_family) {
    // Offline answers are the device's own (an offline purchase's): only
    // the server's copy can be half rebuilt.
    if (reads().upload_sent || !Session::getInstance().did_login()) return false;
    const std::vector<record_family> owed = owed_upload();
    return std::find(owed.begin(), owed.end(), in_family) != owed.end();
}

record_merge::table offline_changes::merged(record_family in_family, record_merge::table in_server) {
    laid_on(in_family);
    const family& entry = entry_of(in_family);
    if (device_stands(in_family) && entry.record) return record_merge::table_of(entry.record(), entry.rules);
    const json change = change_of(in_family);
    if (change.is_null()) return in_server;
    return record_merge::merge(in_server, record_merge::changes_of(change, entry.rules), entry.rules);
}

void offline_changes::laid_on(record_family in_family) { reads().read.insert(in_family); }

void offline_changes::hold_back(record_family in_family) { reads().held_back.insert(in_family); }

void offline_changes::begin_reads() {
    reads().read.clear();
    reads().held_back.clear();
}

bool offline_changes::was_read(record_family in_family) { return reads().read.count(in_family) != 0; }

bool offline_changes::was_held_back(record_family in_family) { return reads().held_back.count(in_family) != 0; }

bool offline_changes::has_read(record_family in_family) { return static_cast<bool>(entry_of(in_family).read); }

void offline_changes::read(record_family in_family, done_fn in_done) {
    const family& entry = entry_of(in_family);
    if (entry.read) entry.read(std::move(in_done));
    else if (in_done) in_done();
}

void offline_changes::mark_upload_owed(const std::vector<record_family>& in_families) {
    save_data& store = save_data::getInstance();
    json names = json::array();
    json kept = store.offline_changes().is_object() ? store.offline_changes() : json::object();
    for (const record_family each : in_families) {
        names.push_back(name_of(each));
        kept.erase(name_of(each));
    }
    {
        rt::local_store::group together;
        store.set_offline_changes(std::move(kept));
        store.set_upload_owed(std::move(names));
    }
    // The mark, and the merged records the read-backs saved, are on the
    // disk before the first upload can reach the server: a kill after that
    // must find the upload owed, never the change kept to be laid on again.
    rt::local_store::wait_for_writes();
    reads().upload_sent = true;
}

void offline_changes::upload(record_family in_family) {
    if (const family& entry = entry_of(in_family); entry.upload) entry.upload();
}

}  // namespace logic::game
