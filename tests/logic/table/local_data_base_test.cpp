/*
 * Drives the table loaders through a small numbers table, in a shipped-build fixture that reads an
 * enciphered file and a local-build fixture that reads plain ones. A test writes files into a
 * temporary cache, starts a load and pumps until the loader's event arrives, since file reads
 * finish in a later turn. The same record builder sits on the plain and the guarded base, so
 * differences in reloading come from the base alone. Results are seen through the counted events,
 * the last payload and the values built.
 */
#include "logic/table/guarded_local_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conf.h"
#include "logic/table/row_reader.h"
#include "logic/util/util_crypt.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"

namespace {

using kolu_test::resource_dirs;
using logic::table::row_reader;

// A small table of numbered rows; a null row breaks it.
template <class base>
class number_table : public base {
public:
    number_table() : base("data/kolly_test_numbers", "test_numbers") {}
    std::vector<std::int32_t> values;

protected:
    // An empty result means success, and any other text makes the load count as failed. Rows are
    // added as they are read, so a null in second place leaves the first value behind in values.
    std::string build_records(const rt::json_value& in_table) override {
        // Without this a second load would append to the first; the reload test expects {1}, not
        // {3, 1}.
        values.clear();
        auto rows = row_reader::table_rows(in_table);
        if (!rows) return "no rows";
        for (const rt::json_value* row : *rows) {
            if (row->is_null()) return "null row";
            values.push_back(row_reader::read_int(*row, "v"));
        }
        return "";
    }
};

using plain_table = number_table<logic::table::local_data_base>;
using guarded_table = number_table<logic::table::guarded_local_data>;

// Counts the table's reports and keeps the last payload.
struct reports {
    int loaded = 0;
    int failed = 0;
    rt::payload last;
    rt::subscription sub;
    explicit reports(logic::game::table_loader& in_table) {
        // The callback holds this object's address, so a reports must stay where it was built. The
        // tests declare it after its table, which means it is destroyed first.
        sub = in_table.add_listener(logic::game::table_loader::EVENT_LOADED_DATA, [this](const rt::event& in_event) {
            last = in_event.data;
            (logic::game::table_loader::is_failure(in_event.data) ? failed : loaded) += 1;
        });
    }
};

struct local_data_base_test : ::testing::Test {
    resource_dirs dirs;
    // Built from dirs, so it has to stay declared after it. The slash is needed because file names
    // are appended directly to this root.
    std::string root = dirs.cache().string() + "/";

    void write_table(const std::string& in_name, const std::string& in_text) {
        resource_dirs::write(dirs.cache() / in_name, in_text);
    }
};

struct desktop_debug_table_test : local_data_base_test {
    kolu_test::game_settings settings{R"({"build_mode":"local"})"};
    desktop_debug_table_test() { conf::set_cdnurl(root); }
};

struct shipped_table_test : local_data_base_test {
    kolu_test::game_settings settings;
    shipped_table_test() { conf::set_cdnurl(root); }
};

TEST_F(shipped_table_test, reads_the_enciphered_file_and_ignores_the_index) {
    // The second value is written as text on purpose: it must come out as the number 2. No
    // numbered file exists, so using the index 3 would end in a failure.
    write_table("data/kolly_test_numbers_e.json",
                logic::util::util_crypt::getInstance().encrypt(R"([{"v":1},{"v":"2"}])"));
    guarded_table table;
    reports seen(table);
    EXPECT_TRUE(table.load_data(3));
    EXPECT_EQ(seen.loaded, 0) << "the file is read in a later turn";
    ASSERT_TRUE(resource_dirs::pump_until([&] { return seen.loaded + seen.failed > 0; }));
    EXPECT_EQ(seen.loaded, 1);
    EXPECT_EQ(table.values, (std::vector<std::int32_t>{1, 2}));
    auto decoded = seen.last[logic::game::table_loader::KEY_DATA].as_object<rt::json_value>();
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->size(), 2u);
}

TEST_F(desktop_debug_table_test, reads_the_plain_file_or_the_numbered_one) {
    write_table("data/kolly_test_numbers.json", R"([{"v":1}])");
    write_table("data/kolly_test_numbers3.json", R"([{"v":3}])");
    plain_table table;
    reports seen(table);
    EXPECT_TRUE(table.load_data(3));
    ASSERT_TRUE(resource_dirs::pump_until([&] { return seen.loaded > 0; }));
    EXPECT_EQ(table.values, (std::vector<std::int32_t>{3}));
    // A plain table starts a new read without a reset, where a guarded one would answer false.
    EXPECT_TRUE(table.load_data()) << "the plain form reads again";
    ASSERT_TRUE(resource_dirs::pump_until([&] { return seen.loaded > 1; }));
    EXPECT_EQ(table.values, (std::vector<std::int32_t>{1}));
}

TEST_F(desktop_debug_table_test, an_empty_array_is_an_empty_table_that_still_reports_loaded) {
    write_table("data/kolly_test_numbers.json", "[]");
    guarded_table table;
    reports seen(table);
    table.load_data();
    ASSERT_TRUE(resource_dirs::pump_until([&] { return seen.loaded > 0; }));
    EXPECT_TRUE(table.values.empty());
    EXPECT_TRUE(table.is_loaded());
}

TEST_F(desktop_debug_table_test, a_guarded_table_loads_once_until_reset) {
    write_table("data/kolly_test_numbers.json", R"([{"v":5}])");
    guarded_table table;
    reports seen(table);
    table.load_data();
    ASSERT_TRUE(resource_dirs::pump_until([&] { return seen.loaded > 0; }));
    EXPECT_FALSE(table.load_data());
    // Gives a wrongly started read time to land, so that the unchanged count below really shows
    // there was none.
    resource_dirs::settle();
    EXPECT_EQ(seen.loaded, 1) << "no second read, no second report";
    table.reset_load();
    EXPECT_TRUE(table.load_data());
    ASSERT_TRUE(resource_dirs::pump_until([&] { return seen.loaded > 1; }));
}

TEST_F(desktop_debug_table_test, broken_or_missing_files_report_a_failure_and_may_be_asked_again) {
    struct broken_case {
        const char* name;
        const char* text;  // nullptr: no file at all
    };
    // The cases break at different stages: no file, no text, damaged JSON, valid JSON that is not
    // a list of rows, and a row refused by build_records.
    const broken_case cases[] = {
        {"missing", nullptr},
        {"empty", ""},
        {"damaged", R"([{"v":1},)"},
        {"no rows", "17"},
        {"a row the table cannot read", R"([{"v":1},null,{"v":2}])"},
    };
    for (const broken_case& c : cases) {
        // Clears the previous case's file, so a case without text stays without a file wherever it
        // stands in the list. Removing an absent file is no error.
        std::filesystem::remove(dirs.cache() / "data/kolly_test_numbers.json");
        if (c.text) write_table("data/kolly_test_numbers.json", c.text);
        guarded_table table;
        reports seen(table);
        EXPECT_TRUE(table.load_data()) << c.name;
        ASSERT_TRUE(resource_dirs::pump_until([&] { return seen.failed > 0; })) << c.name;
        EXPECT_EQ(seen.loaded, 0) << c.name;
        EXPECT_FALSE(table.is_loaded()) << c.name;
        EXPECT_TRUE(table.load_data()) << c.name << ": a failed table may be read again";
        // Lets the second read finish before the next case changes the file.
        resource_dirs::settle();
    }
}

TEST_F(desktop_debug_table_test, a_text_already_read_builds_the_same_way) {
    guarded_table table;
    reports seen(table);
    EXPECT_TRUE(table.process_after_load(R"([{"v":9}])", false));
    EXPECT_EQ(seen.loaded, 1) << "reported at once";
    EXPECT_EQ(table.values, (std::vector<std::int32_t>{9}));
    // The return value is true even for broken text, so callers must watch the event to learn the
    // outcome.
    EXPECT_TRUE(table.process_after_load("not json", false)) << "a failure is reported, not returned";
    EXPECT_EQ(seen.failed, 1);
    EXPECT_TRUE(table.is_loaded()) << "the earlier load stands";
}

TEST_F(desktop_debug_table_test, a_read_that_lands_after_the_loader_is_gone_does_nothing) {
    write_table("data/kolly_test_numbers.json", R"([{"v":5}])");
    {
        // The table lives only inside this block, so it is destroyed while its read is still under
        // way. Settling afterwards lets the read land with no loader left, and the test passes by
        // getting through that.
        plain_table table;
        table.load_data();
    }
    resource_dirs::settle();
    SUCCEED();
}

}  // namespace
