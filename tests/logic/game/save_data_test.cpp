/*
 * Checks that the settings record survives starts, damaged files, day changes and logouts, with a
 * real store on disk and a clock the tests set themselves. Two ways lead to the same record: the
 * settings singleton, through its setters, load and reset, and the fixture's helpers, which open a
 * store of their own on the same directory. A test changes one side and looks at the other, so a
 * value kept only in memory, or a write that never happened, shows up. The date marks are settled
 * at load, so tests that move the clock mostly load again before they ask.
 */
#include "logic/game/save_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "logic/util/util_crypt.h"
#include "runtime/core/loop.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/local_store.h"
#include "support/game_settings.h"

namespace {

using logic::game::save_data;
using json = rt::local_store::value;

// The real store in a temporary storage directory, on the stepped clock.
class game_settings_store : public ::testing::Test {
protected:
    void SetUp() override {
        // The random suffix keeps runs at the same time out of each other's directories.
        dir_ = std::filesystem::temp_directory_path() / ("kolu_game_data_" + std::to_string(rt::random::entropy_u64()));
        std::filesystem::create_directories(dir_);
        rt::file_roots::current().set_storage_dir(dir_);
        // Months count from 0 here, as the stored month does: 5 is June, so this is noon on 14
        // June 2026.
        loop_.time().set_wall_ms(rt::from_local(2026, 5, 14, 12, 0));
    }
    void TearDown() override {
        // Pending writes must end before the directory goes; a late one could fail or put a file
        // back.
        rt::local_store::wait_for_writes();
        std::filesystem::remove_all(dir_);
    }

    // The record as another program would read it: "e" deciphered and parsed.
    json stored() {
        // A new store object reads the file itself, so the answer owes nothing to what the
        // singleton holds. A store that doesn't load, an "e" that is no string and text that
        // doesn't decipher give null; deciphered text that is no JSON gives a discarded value
        // instead of an exception. Neither passes is_object().
        rt::local_store store(save_data::DATA_NAME, dir_);
        if (!store.load() || !store.get("e").is_string()) return nullptr;
        auto text = logic::util::util_crypt::getInstance().decrypt(store.get("e").get<std::string>());
        return text ? json::parse(*text, nullptr, false) : json(nullptr);
    }
    void store_raw(const json& in_field_e) {
        // This store is never loaded first, so what it flushes holds "e" alone, or no "e" at all
        // when the argument is null.
        rt::local_store store(save_data::DATA_NAME, dir_);
        if (!in_field_e.is_null()) store.set("e", in_field_e);
        ASSERT_TRUE(store.flush());
    }
    void store_record(const json& in_object) {
        store_raw(logic::util::util_crypt::getInstance().encrypt(in_object.dump()));
    }

    kolu_test::game_settings settings_;
    // gtest builds a new fixture object for each test, so each one starts on a freshly reset loop,
    // and no clock setting carries over.
    rt::loop& loop_ = rt::loop::reset(rt::clock::mode::stepped);
    std::filesystem::path dir_;
};

TEST_F(game_settings_store, a_first_start_writes_the_defaults_at_once) {
    save_data& data = save_data::getInstance();
    // False means that no record was found, not that the defaults failed to be written; the next
    // lines find them on disk.
    EXPECT_FALSE(data.load());
    const json record = stored();
    ASSERT_TRUE(record.is_object());
    EXPECT_EQ(true, record["use_bgm"]);
    EXPECT_EQ(true, record["use_effect"]);
    EXPECT_EQ(false, record["did_show_prologue"]);
    EXPECT_EQ(0, record["total_play_count"]);
    // The default is -1, while a record that lacks the key reads as 0; a first start and an
    // incomplete record are therefore told apart.
    EXPECT_EQ(-1, record["msg_heart_count"]);
    EXPECT_EQ(-1, record["msg_item_count"]);
    EXPECT_TRUE(record["offline_changes"].is_null());
    EXPECT_FALSE(record.contains("i")) << "the fields lie at the top level";
    EXPECT_TRUE(data.use_bgm());
    EXPECT_FALSE(data.did_show_card_suggest_today());
}

TEST_F(game_settings_store, every_field_survives_a_write_and_a_new_load) {
    save_data& data = save_data::getInstance();
    data.load();
    // Each value differs from its default, so a field that was not written or not read back can't
    // pass by chance.
    data.set_use_effect(false);
    data.set_did_show_prologue(true);
    data.set_total_play_count(41);
    data.set_total_survival_score(123456.5);
    data.set_msg_heart_count(3);
    data.set_msg_item_count(0);
    data.set_did_show_account_change_help_popup(true);
    const json kept = json::array({json{{"uid", "u1"}, {"key", "k1"}, {"change", {{"ticket", {{"0", {3}}}}}}}});
    EXPECT_TRUE(data.set_offline_changes(kept));
    EXPECT_TRUE(data.set_use_revival_free_today());

    // Another reader sees the record as written.
    const json record = stored();
    EXPECT_EQ(false, record["use_effect"]);
    EXPECT_EQ(41, record["total_play_count"]);
    EXPECT_EQ(kept, record["offline_changes"]);
    EXPECT_EQ(2026, record["revival_free_last_use_year"]);
    EXPECT_EQ(5, record["revival_free_last_use_month"]);
    EXPECT_EQ(14, record["revival_free_last_use_date"]);

    data.set_total_play_count(0);  // changed in memory and on disk ...
    store_record(record);          // ... then the disk holds the earlier record again
    ASSERT_TRUE(data.load());
    EXPECT_TRUE(data.use_bgm());
    EXPECT_FALSE(data.use_effect());
    EXPECT_TRUE(data.did_show_prologue());
    EXPECT_EQ(41u, data.total_play_count());
    EXPECT_DOUBLE_EQ(123456.5, data.total_survival_score());
    EXPECT_EQ(3, data.msg_heart_count());
    EXPECT_EQ(0, data.msg_item_count());
    EXPECT_TRUE(data.did_show_account_change_help_popup());
    EXPECT_EQ(kept, data.offline_changes());
    EXPECT_TRUE(data.did_use_revival_free_today());
    EXPECT_FALSE(data.did_show_card_suggest_today());
}

// The kept changes keep their shape: entries of another are left out, and
// an older store's single change (of the stores' account, unkeyed) reads as
// one change keyed by what it holds, the same key at every load.
TEST_F(game_settings_store, kept_changes_of_another_shape_are_dropped_and_an_older_single_change_is_keyed_by_its_contents) {
    save_data& data = save_data::getInstance();
    const json good{{"uid", "u1"}, {"key", "k1"}, {"change", json::object()}};
    // Five entries, one fault each after the first: an empty key, a uid that is a number, a change
    // that is a number, and an entry that is a bare string. Only the first is left.
    store_record(json{{"offline_changes", json::array({good, json{{"uid", "u1"}, {"key", ""}, {"change", json::object()}},
                                                       json{{"uid", 5}, {"key", "k2"}, {"change", json::object()}},
                                                       json{{"uid", "u1"}, {"key", "k3"}, {"change", 7}}, "x"})}});
    ASSERT_TRUE(data.load());
    EXPECT_EQ(json::array({good}), data.offline_changes());

    // An object where the list should be marks the older form. The whole object becomes the
    // "change" of one entry, with an empty uid.
    const json older{{"user", {{"0", {50, nullptr, nullptr}}}}};
    store_record(json{{"offline_changes", older}});
    ASSERT_TRUE(data.load());
    ASSERT_EQ(1u, data.offline_changes().size());
    // A copy, because the next load reads the list anew and the two keys are compared after it.
    const json first = data.offline_changes()[0];
    EXPECT_EQ("", first["uid"]) << "whoever logs in first, as its stores";
    EXPECT_EQ(older, first["change"]);
    ASSERT_TRUE(data.load());
    EXPECT_EQ(first["key"], data.offline_changes()[0]["key"]);
}

TEST_F(game_settings_store, an_unreadable_record_loads_the_defaults_and_is_kept_aside) {
    const struct {
        const char* what;
        json field_e;
    } cases[] = {
        {"no field e", nullptr},
        {"e is no text", 42},
        {"e does not decipher", "not base64 at all!"},
        {"e holds no JSON", logic::util::util_crypt::getInstance().encrypt("{use_bgm: fals")},
    };
    save_data& data = save_data::getInstance();
    for (const auto& c : cases) {
        // Set before the broken record is stored, so the setter's own write can't replace that
        // record. It also gives the load something to undo: a failed load must return the fields
        // in memory to their defaults, not leave them as they were.
        data.set_did_show_prologue(true);
        store_raw(c.field_e);
        EXPECT_FALSE(data.load()) << c.what;
        EXPECT_FALSE(data.did_show_prologue()) << c.what;
        EXPECT_TRUE(data.use_bgm()) << c.what;
        EXPECT_EQ(true, stored()["use_effect"]) << c.what << ": the defaults are written back";
    }
    EXPECT_TRUE(std::filesystem::exists(dir_ / "game_data.bad"));
}

TEST_F(game_settings_store, missing_keys_read_as_off_zero_and_no_day) {
    // One field has the wrong type and the others are absent; the text "lots" reads as 0 and
    // doesn't make the whole load fail.
    store_record(json{{"use_effect", true}, {"total_survival_score", "lots"}});
    save_data& data = save_data::getInstance();
    ASSERT_TRUE(data.load());
    EXPECT_FALSE(data.use_bgm()) << "a record without use_bgm has the music off";
    EXPECT_TRUE(data.use_effect());
    EXPECT_DOUBLE_EQ(0, data.total_survival_score());
    EXPECT_EQ(0, data.msg_heart_count());
    EXPECT_TRUE(data.offline_changes().empty());
    EXPECT_FALSE(data.did_use_revival_free_today());
    // A date never stored matches no day, so the mark can be set.
    EXPECT_TRUE(data.set_show_minor_update_popup());
}

TEST_F(game_settings_store, a_once_a_day_mark_is_refused_the_second_time_the_same_day) {
    save_data& data = save_data::getInstance();
    data.load();
    EXPECT_TRUE(data.set_show_card_suggest());
    EXPECT_TRUE(data.did_show_card_suggest_today());
    EXPECT_FALSE(data.set_show_card_suggest());
    ASSERT_TRUE(data.load());
    EXPECT_TRUE(data.did_show_card_suggest_today()) << "a later load on the same day keeps it";
    EXPECT_FALSE(data.set_show_card_suggest());
    // Each kind of mark has its own date: the refused card suggestion doesn't use up the other
    // two.
    EXPECT_TRUE(data.set_show_package_notice());
    EXPECT_TRUE(data.set_show_review_popup());
}

// The day's free revival used, then the clock set back (a day, a month, a
// year) or on: a use dated later than the clock holds the revival as used
// until the clock passes that day; the next day frees it.
TEST_F(game_settings_store, a_free_revival_dated_after_the_clock_stays_used_until_the_clock_passes_it) {
    loop_.time().set_wall_ms(rt::from_local(2026, 5, 14, 12, 0));
    save_data& data = save_data::getInstance();
    data.load();
    ASSERT_TRUE(data.set_use_revival_free_today());
    struct row {
        int year, month, day;
        bool used;
    };
    // The rows need year, month and day compared in that order. 20 May has the later day but the
    // earlier month, and 31 December 2025 the later month and day but the earlier year, so both
    // still count as used; 1 January 2027 is lower in month and day, yet free.
    for (const row& r : {row{2026, 5, 13, true}, row{2026, 4, 20, true}, row{2025, 11, 31, true},
                         row{2026, 5, 14, true}, row{2026, 5, 15, false}, row{2027, 0, 1, false}}) {
        loop_.time().set_wall_ms(rt::from_local(r.year, r.month, r.day, 9, 0));
        ASSERT_TRUE(data.load());
        EXPECT_EQ(r.used, data.did_use_revival_free_today()) << r.year << "-" << r.month + 1 << "-" << r.day;
        EXPECT_EQ(!r.used, data.set_use_revival_free_today()) << "free at most once";
        // A row that was free has just stored its own date, so 14 June is put back for the next
        // row. The other fields stay as stored.
        store_record([&] {
            json record = stored();
            record["revival_free_last_use_year"] = 2026;
            record["revival_free_last_use_month"] = 5;
            record["revival_free_last_use_date"] = 14;
            return record;
        }());
    }
    // The other once-a-day marks keep their day.
    loop_.time().set_wall_ms(rt::from_local(2026, 5, 14, 12, 0));
    ASSERT_TRUE(data.set_show_card_suggest());
    // One day back is enough to clear this mark: it holds on an equal date only, where the revival
    // also holds on a later one.
    loop_.time().set_wall_ms(rt::from_local(2026, 5, 13, 12, 0));
    ASSERT_TRUE(data.load());
    EXPECT_FALSE(data.did_show_card_suggest_today());
}

TEST_F(game_settings_store, a_mark_made_before_midnight_holds_until_the_next_load) {
    loop_.time().set_wall_ms(rt::from_local(2026, 11, 31, 23, 58));
    save_data& data = save_data::getInstance();
    data.load();
    ASSERT_TRUE(data.set_use_revival_free_today());
    EXPECT_EQ(11, stored()["revival_free_last_use_month"]) << "December is month 11";
    EXPECT_EQ(31, stored()["revival_free_last_use_date"]);

    loop_.time().advance(5 * 60 * 1000);  // 00:03 on 1 January
    // The answer comes from what the last load or set left in memory, so passing midnight alone
    // frees nothing. The load below compares 31 December 2026 with 1 January 2027 and does.
    EXPECT_TRUE(data.did_use_revival_free_today());
    EXPECT_FALSE(data.set_use_revival_free_today());
    ASSERT_TRUE(data.load());
    EXPECT_FALSE(data.did_use_revival_free_today());
    EXPECT_TRUE(data.set_use_revival_free_today());
    EXPECT_EQ(2027, stored()["revival_free_last_use_year"]);
    EXPECT_EQ(0, stored()["revival_free_last_use_month"]);
}

// The kept changes wait for their own accounts, whoever plays next; the
// baseline was the leaving player's.
TEST_F(game_settings_store, a_logout_resets_everything_but_the_account_change_help_and_the_kept_changes) {
    save_data& data = save_data::getInstance();
    data.load();
    data.set_use_bgm(false);
    data.set_did_show_prologue(true);
    data.set_did_show_account_change_help_popup(true);
    const json kept = json::array({json{{"uid", "u1"}, {"key", "k1"}, {"change", {{"ticket", {{"0", {3}}}}}}}});
    data.set_offline_changes(kept);
    // Any value but null would do; it lets the null after the reset show that the baseline was
    // cleared.
    data.set_offline_baseline(json{{"ticket", json::object()}});
    data.set_show_card_suggest();
    data.reset();
    EXPECT_TRUE(data.use_bgm());
    EXPECT_FALSE(data.did_show_prologue());
    EXPECT_TRUE(data.offline_baseline().is_null());
    EXPECT_FALSE(data.did_show_card_suggest_today());
    EXPECT_TRUE(data.did_show_account_change_help_popup());
    EXPECT_EQ(kept, data.offline_changes());
    // The reset must reach the disk too, or the next start would bring the old player's settings
    // back.
    const json record = stored();
    EXPECT_EQ(true, record["did_show_account_change_help_popup"]);
    EXPECT_EQ(kept, record["offline_changes"]);
    EXPECT_TRUE(record["offline_baseline"].is_null());
    EXPECT_EQ(true, record["use_bgm"]);
}

TEST_F(game_settings_store, writes_that_change_nothing_or_come_before_the_first_load_leave_the_record) {
    store_record(json{{"use_bgm", true}, {"did_show_prologue", true}});
    save_data& data = save_data::getInstance();
    EXPECT_FALSE(data.save()) << "a record never read must not replace the stored one";
    // Before the first load a setter changes memory only. Had it written, the defaults would have
    // turned the stored prologue mark to false.
    data.set_use_effect(false);
    EXPECT_EQ(true, stored()["did_show_prologue"]);

    ASSERT_TRUE(data.load());
    // The bare marker record is a trap: any write by the setter below would add use_bgm to it.
    store_record(json{{"marker", 1}});
    data.set_use_bgm(true);  // the value it has
    EXPECT_EQ(1, stored()["marker"]);
    EXPECT_FALSE(stored().contains("use_bgm"));
}

TEST_F(game_settings_store, a_field_another_writer_set_survives_other_writes) {
    save_data& data = save_data::getInstance();
    data.load();
    json record = stored();
    record["marker"] = true;
    // The marker is stored after the load, so it can last only if a write starts from the record
    // as it then stands, not from the fields the load knew.
    store_record(record);
    data.set_use_effect(false);
    EXPECT_EQ(true, stored()["marker"]);
    EXPECT_EQ(false, stored()["use_effect"]);
}

}  // namespace
