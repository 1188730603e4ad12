#pragma once
// What the device plays without the server, kept until a login lays it
// onto the server's record. The player may play the same account on
// another device meanwhile, so the server's record can be newer than the
// device's: the device never uploads its whole record over it, only what
// it changed itself, merged onto the record the server holds at the login
// (record_merge).
//
// While the device agrees with the server (online every change is the
// server's answer) nothing is kept. The first start without the server
// fixes the baseline: the device's records as they stand, which are the
// server's as the device last knew them. A logged-in start turns the
// baseline into the change (what the device holds now against it), added
// to a change still kept from before. The login's sync then reads the
// server's record of each changed family; each family's read-back lays the
// change onto the server's copy before it is applied, so the device shows
// both devices' play; then the change is dropped in the commit that marks
// the upload owed, and the merged records go up. A kill before that
// commit merges again onto a fresh copy (nothing counted twice); a kill
// after it resends the same records.
//
// Each family of records takes part through a family entry, given once
// when the program starts by the feature that keeps it.
#include <cstdint>
#include <functional>
#include <vector>

#include "logic/game/record_merge.h"
#include "runtime/io/local_store.h"

namespace logic::game {

// In the order of the sync's uploads.
enum class record_family : std::uint8_t {
    user,
    ticket,
    item,
    card,
    card_equip,
    dress,
    help,
    stage,
    world,
    heart,
    survival_lv,
    message,
    achievement,
    achievement_daily,
    count
};

class offline_changes {
public:
    using json = rt::local_store::value;
    using done_fn = std::function<void()>;

    struct family {
        // The device's record of the family as it stands, in its stored form.
        std::function<json()> record;
        // The change from a baseline to now (null: none), and two changes
        // one after the other as one.
        std::function<json(const json& in_now, const json& in_baseline)> diff;
        std::function<json(const json& in_earlier, const json& in_later)> combine;
        // Reads the server's record of the family: its read-back lays the
        // change on (merged, or laid_on for a family of its own shape), and
        // in_done follows its answer, whatever it held. None: the change
        // stands by itself (a choice needs no server figure).
        std::function<void(done_fn in_done)> read;
        // The family's sync requests, from the device's record.
        std::function<void()> upload;
        // A table family's columns (empty for a family of its own shape).
        record_merge::rules rules;
    };

    // A family kept as a table of rows (record_merge).
    static family table_family(record_merge::rules in_rules, std::function<record_merge::table()> in_record,
                               std::function<void(done_fn)> in_read, std::function<void()> in_upload);
    // Given once for each family when the program starts.
    static void set_family(record_family in_family, family in_entry);
    static const char* name_of(record_family in_family);

    // A start without the server: the first since the device agreed with
    // the server fixes the baseline (it joins the caller's store commit).
    static void start_offline();
    // A logged-in start: what the device changed since the baseline joins
    // the change kept, and the baseline goes, in one commit.
    static void start_online();

    // The families with a change kept, in the upload order.
    static std::vector<record_family> changed();
    // The family's change as kept (null when none).
    static json change_of(record_family in_family);
    // The families an upload cut short by a kill still owes, in the
    // upload order (every family for a mark stored without them).
    static std::vector<record_family> owed_upload();

    // A read-back of a table family: the server's rows with the device's
    // change laid on. While an upload cut short by a kill is owed for the
    // family and this login has not sent it again, the server's copy is
    // half rebuilt and the device's own rows stand instead. Either way the
    // family counts as read for the sync.
    static record_merge::table merged(record_family in_family, record_merge::table in_server);
    // For a family of its own shape: whether the device's record stands
    // (as above); its read-back lays the change on itself and then tells
    // laid_on.
    static bool device_stands(record_family in_family);
    static void laid_on(record_family in_family);
    // A read-back that could not take the server's copy whole (it held
    // more than the device keeps): the family's change waits for a later
    // login, and the family is not uploaded at this one.
    static void hold_back(record_family in_family);

    // The sync's reads of the server's record: forgotten as they are sent;
    // which were taken, which held back.
    static void begin_reads();
    static bool was_read(record_family in_family);
    static bool was_held_back(record_family in_family);
    static bool has_read(record_family in_family);
    static void read(record_family in_family, done_fn in_done);
    // The commit before the first upload, on the disk when it returns: the
    // upload of in_families marked owed and their changes dropped; from then
    // on the read-backs take the server's copy, which those uploads rebuild.
    static void mark_upload_owed(const std::vector<record_family>& in_families);
    // The family's sync requests.
    static void upload(record_family in_family);
};

}  // namespace logic::game
