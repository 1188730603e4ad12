/*
 * Checks what the user's record on disk holds after loads, changes, damage and a reset. The record
 * is a JSON object whose "e" is enciphered text; deciphered, that text is another JSON object
 * whose "i" holds the user's fields. The fixture builds and opens this envelope itself, so tests
 * can place bytes on disk, run the load, change the user through its setters and compare disk with
 * memory. save_data and user_data are shared instances, and the order counts: until a load has
 * run, setters change memory only.
 */
#include "logic/user/save_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "logic/user/user_data.h"
#include "logic/util/util_crypt.h"
#include "logic/session_fixture.h"
#include "runtime/io/local_store.h"

namespace {

using logic::user::save_data;
using logic::user::user_data;
using json = rt::local_store::value;

class user_store_test : public kolu_test::session_fixture {
protected:
    std::filesystem::path record_path() const { return storage_ / "user_data.json"; }

    // Waits for pending writes first, since a save may still be on its way to disk when its setter
    // returns. A file that cannot be opened reads as an empty string.
    static std::string read_file(const std::filesystem::path& in_path) {
        rt::local_store::wait_for_writes();
        std::ifstream in(in_path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // Writes the store as a previous run left it.
    void write_store(const json& in_object) {
        json record = json::object();
        // Only the inner object is enciphered; the outer one stays plain JSON. The stream in the
        // next statement is a temporary, so the file is flushed and closed before a test calls
        // load.
        record["e"] = logic::util::util_crypt::getInstance().encrypt(in_object.dump());
        std::ofstream(record_path(), std::ios::binary) << record.dump();
    }

    // The JSON object deciphered from the store on disk.
    json stored_object() const {
        // Undoes both layers in turn. It is meant for records that decipher, because the result of
        // decrypt is dereferenced without a check.
        const json record = json::parse(read_file(record_path()));
        return json::parse(*logic::util::util_crypt::getInstance().decrypt(record["e"].get<std::string>()));
    }

    user_data& user() { return user_data::getInstance(); }
};

TEST_F(user_store_test, a_first_launch_keeps_the_start_values_and_the_next_change_writes_the_store) {
    // With no file present the load returns false and leaves the defaults, yet it still counts as
    // the first load, which is why the set_gold below reaches the disk.
    EXPECT_FALSE(save_data::getInstance().load());
    EXPECT_TRUE(user().is_enable_vibration());
    EXPECT_TRUE(user().is_enable_push());
    EXPECT_FALSE(user().did_accept_terms_and_services());
    EXPECT_FALSE(std::filesystem::exists(record_path()));

    user().set_gold(120);
    const json info = stored_object()["i"];
    EXPECT_EQ(info["gold"], 120);
    // One changed field writes the whole record: the same eleven keys that the next test stores by
    // hand.
    EXPECT_EQ(info.size(), 11u);
    // Keys keep the order in which they were inserted. Sorted by name,
    // "did_accept_terms_and_services" would come first.
    EXPECT_EQ(info.begin().key(), "uid");
}

TEST_F(user_store_test, a_stored_record_comes_back_and_an_id_set_before_the_load_stays) {
    write_store({{"i",
                  {{"uid", "stored"}, {"pw", ""}, {"name", "Kolu"}, {"gold", 5.5}, {"ruby", 3}, {"ticket", 4},
                   {"login_count", 2}, {"is_enable_vibration", false}, {"is_enable_message", true},
                   {"is_enable_push", false}, {"did_accept_terms_and_services", true}}}});
    // The store login sets the id before any screen loads the store:
    // nothing is written then.
    user().set_uid("from-store-login");
    const std::string before = read_file(record_path());

    // The record says "stored" and memory says "from-store-login". The load keeps the id in
    // memory, takes the other fields from the record and does not write the difference back.
    EXPECT_TRUE(save_data::getInstance().load());
    EXPECT_EQ(read_file(record_path()), before);
    EXPECT_EQ(user().uid(), "from-store-login");
    EXPECT_EQ(user().name(), "Kolu");
    EXPECT_EQ(user().gold(), 5.5);
    EXPECT_EQ(user().ticket(), 4);
    EXPECT_EQ(user().login_count(), 2);
    EXPECT_FALSE(user().is_enable_vibration());
    EXPECT_TRUE(user().did_accept_terms_and_services());

    // A second take in the run is refused; after a reset one is taken again.
    EXPECT_TRUE(save_data::getInstance().load());
    // user_data takes a record once per run, so this direct load returns false and gold stays 5.5,
    // even though save_data above still answers true.
    EXPECT_FALSE(user().load(json{{"gold", 1}}));
    // The record names another account than the store login's: nothing of
    // the new one is written over it until that account's stores have ended.
    EXPECT_TRUE(user().stores_name_another_account());
    user().set_ruby(9);
    EXPECT_EQ(read_file(record_path()), before);
    // The reset empties the id, writes that blank record and lifts the block on saving, so the
    // setters after it reach the disk again.
    user().reset();
    EXPECT_EQ(stored_object()["i"]["uid"], "");
    user().set_uid("from-store-login");
    user().set_ruby(9);
    EXPECT_EQ(stored_object()["i"]["uid"], "from-store-login");
    EXPECT_EQ(stored_object()["i"]["ruby"], 9);
    EXPECT_TRUE(user().load(json{{"gold", 1}}));
}

TEST_F(user_store_test, a_store_that_does_not_decipher_or_parse_starts_from_defaults_and_is_kept_aside) {
    const auto& crypt = logic::util::util_crypt::getInstance();
    // Three ways to fail, one per layer: text that cannot be deciphered, text that deciphers to an
    // array instead of an object, and text that deciphers to broken JSON.
    for (const std::string& sealed : {std::string("not base64 at all"), crypt.encrypt("[1, 2]"), crypt.encrypt("{oops")}) {
        SCOPED_TRACE(sealed);
        const std::string bytes = json{{"e", sealed}}.dump();
        std::ofstream(record_path(), std::ios::binary) << bytes;

        // No reset happens between rounds, so a failed load may be tried again in the same run,
        // and each failure replaces the bytes kept in user_data.bad.
        EXPECT_FALSE(save_data::getInstance().load());
        EXPECT_EQ(user().gold(), 0);
        EXPECT_EQ(read_file(storage_ / "user_data.bad"), bytes);
    }
    // The next save writes a good record; the bad bytes stay beside it.
    user().set_gold(3);
    EXPECT_EQ(stored_object()["i"]["gold"], 3);
    EXPECT_TRUE(std::filesystem::exists(storage_ / "user_data.bad"));
}

TEST_F(user_store_test, a_well_formed_record_of_the_wrong_shape_starts_from_defaults_and_is_kept_aside) {
    const auto& crypt = logic::util::util_crypt::getInstance();
    // Each record is valid JSON with one fault of shape: no "e", an "e" that is not text, an "i"
    // that is not an object, and no "i" at all. The gold of 9 under "other" must not be picked up.
    const json records[] = {
        {{"x", 1}},
        {{"e", 12}},
        {{"e", crypt.encrypt(R"({"i": 5})")}},
        {{"e", crypt.encrypt(R"({"other": {"gold": 9}})")}},
    };
    for (const json& record : records) {
        SCOPED_TRACE(record.dump());
        // Removes the copy of the previous round, so the comparison below can only pass on a file
        // made by this load.
        std::filesystem::remove(storage_ / "user_data.bad");
        const std::string bytes = record.dump();
        std::ofstream(record_path(), std::ios::binary) << bytes;

        EXPECT_FALSE(save_data::getInstance().load());
        EXPECT_EQ(user().gold(), 0);
        EXPECT_EQ(read_file(storage_ / "user_data.bad"), bytes);
    }
}

TEST_F(user_store_test, a_stored_name_longer_than_a_nickname_comes_back_cut) {
    // The name is plain ASCII, one unit per character, so the cut leaves exactly MAX_NAME_UNITS
    // letters.
    write_store({{"i", {{"uid", "u"}, {"name", std::string(100000, 'n')}}}});
    EXPECT_TRUE(save_data::getInstance().load());
    EXPECT_EQ(user().name(), std::string(user_data::MAX_NAME_UNITS, 'n'));
}

TEST_F(user_store_test, a_save_before_the_first_load_writes_nothing) {
    // The setters succeed in memory, but a save now would put near-default values over a record
    // that has not been read yet, so save refuses and returns false.
    user().set_gold(50);
    user().set_name("early");
    EXPECT_FALSE(save_data::getInstance().save());
    EXPECT_FALSE(std::filesystem::exists(record_path()));
}

TEST_F(user_store_test, the_password_never_reaches_the_store) {
    save_data::getInstance().load();
    user().set_pw("secret-pw");
    EXPECT_EQ(user().pw(), "secret-pw");
    // The two checks cover different leaks: this one looks inside the deciphered record, the next
    // searches the raw bytes for plain text.
    EXPECT_EQ(stored_object()["i"]["pw"], "");
    EXPECT_EQ(read_file(record_path()).find("secret-pw"), std::string::npos);

    // The account-adjust answer echoes the password: only the name is kept.
    server_->queue_answer("account_adjust_req", kolu_test::game_server_answer::enciphered("0|1|x|echoed-pw|NewName"));
    logic::Session::getInstance().account_adjust_req("u1", "typed-pw", "NewName");
    // Element 4 of the answer is the name and element 3 the echoed password. Once the name
    // arrives, pw must still be the value set above, neither "echoed-pw" nor "typed-pw".
    ASSERT_TRUE(pump([&] { return user().name() == "NewName"; }));
    EXPECT_EQ(user().pw(), "secret-pw");
    EXPECT_EQ(stored_object()["i"]["pw"], "");
    EXPECT_EQ(server_->received("account_adjust_req")[0].field("pw"), "typed-pw");
    // Taking the new name leads to a further request that carries it to the server. It goes out
    // later than the name change, hence the second wait.
    ASSERT_TRUE(pump([&] { return !server_->received("update_detail_info_req").empty(); }));
    EXPECT_EQ(server_->received("update_detail_info_req")[0].field("name"), "NewName");
}

}  // namespace
