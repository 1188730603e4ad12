#pragma once
// What the device plays without the server, kept until the server has laid
// it onto its record. The player may play the same account on another
// device meanwhile, so the server's record can be newer than the device's:
// the device never sends a record or a whole figure over it, only what it
// did, as one keyed change the server applies once to its record as it
// stands when the change arrives (the login's sync, "sync_changes_req").
//
// While the device agrees with the server (online every change is the
// server's answer) nothing is kept. The first start without the server
// fixes the baseline: the device's records as they stand, which are the
// server's as the device last knew them. A logged-in start, or a logout,
// turns the baseline into a change: what the device holds now against it,
// kept with the account it was played as and a key of its own, in the
// commit that drops the baseline. A change stays kept, through logouts and
// other accounts' logins, until the server answered it for its account; a
// kill or a lost answer sends it again with the same key.
//
// Each family of records takes part through a family entry, given once
// when the program starts by the feature that keeps it.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "logic/game/record_merge.h"
#include "runtime/io/local_store.h"

namespace logic::game {

// In the order their changes are named in a request.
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
        // The change from a baseline to now (null: none).
        std::function<json(const json& in_now, const json& in_baseline)> diff;
        // Reads the server's record of the family back and shows it; the
        // read-back tells `took` when it took the answer, and in_done
        // follows its answer, whatever it held. None: nothing to read (a
        // choice the server reports with another family).
        std::function<void(done_fn in_done)> read;
    };

    // One change kept for a later send.
    struct kept {
        // The account it was played as ("" for stores that named none:
        // whoever logs in first).
        std::string uid;
        // Sent with the change every time: the server books it once.
        std::string key;
        // {family name: the family's change}.
        json change;
    };

    // A family kept as a table of rows (record_merge).
    static family table_family(record_merge::rules in_rules, std::function<record_merge::table()> in_record,
                               std::function<void(done_fn)> in_read);
    // Given once for each family when the program starts.
    static void set_family(record_family in_family, family in_entry);
    static const char* name_of(record_family in_family);

    // A start without the server: the first since the device agreed with
    // the server fixes the baseline (it joins the caller's store commit).
    static void start_offline();
    // A logged-in start or a logout: what the device changed since the
    // baseline is kept as one change of in_account, and the baseline goes,
    // in one commit. Nothing without a baseline.
    static void take_change(const std::string& in_account);

    // The changes the account's login sends, oldest first (its own and
    // those of stores that named no account).
    static std::vector<kept> kept_for(const std::string& in_uid);
    // Every change kept, for any account.
    static std::vector<kept> all_kept();
    // The change of that key answered: it goes (one commit).
    static void drop(const std::string& in_key);
    // The families a change names, in their order.
    static std::vector<record_family> families_of(const json& in_change);

    // The read-backs that follow a sync: which took the server's answer.
    static void begin_reads();
    static bool has_read(record_family in_family);
    static void read(record_family in_family, done_fn in_done);
    // Told by a family's read-back when it took the server's copy.
    static void took(record_family in_family);
    static bool was_taken(record_family in_family);
};

}  // namespace logic::game
