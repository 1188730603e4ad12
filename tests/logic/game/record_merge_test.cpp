#include "logic/game/record_merge.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace record_merge_cases {

using logic::game::record_merge::changes;
using logic::game::record_merge::rule;
using logic::game::record_merge::rules;
using logic::game::record_merge::table;
namespace merge = logic::game::record_merge;

// One row (key 0) of one column: what the device held when it last agreed
// with the server (none: no row), what it holds now, and the change it
// names (none: the row is left out), which the server lays onto its record
// as it then stands.
struct diff_case {
    const char* name;
    rule kind;
    std::optional<double> baseline;
    std::optional<double> device;
    std::optional<double> change;
};

table one_row(std::optional<double> in_value) {
    if (!in_value) return {};
    return {{0, {*in_value}}};
}

class record_merge_rules_test : public ::testing::TestWithParam<diff_case> {};

TEST_P(record_merge_rules_test, names_what_the_device_did_never_its_figure) {
    const diff_case& c = GetParam();
    const rules kind{c.kind};
    const changes change = merge::diff(one_row(c.device), one_row(c.baseline), kind);
    if (!c.change) {
        EXPECT_TRUE(change.empty());
        return;
    }
    ASSERT_EQ(1u, change.count(0));
    EXPECT_EQ(c.change, change.at(0)[0]);
    // Its stored form, as the server reads it: the figure, or null.
    EXPECT_EQ(merge::json::parse("{\"0\": [" + std::to_string(*c.change) + "]}"), merge::to_json(change));
}

INSTANTIATE_TEST_SUITE_P(
    cases, record_merge_rules_test,
    ::testing::Values(
        // Money, tickets, items: what was earned or spent.
        diff_case{"a_count_earned_offline", rule::count, 1000, 1500, 500},
        diff_case{"a_count_spent_offline", rule::count, 300, 150, -150},
        diff_case{"a_count_unchanged_offline_names_nothing", rule::count, 300, 300, std::nullopt},
        diff_case{"a_count_the_server_never_had", rule::count, std::nullopt, 3, 3},
        diff_case{"a_count_the_device_lost_whole", rule::count, 4, std::nullopt, -4},
        // Stars, best scores, owned, seen: a best raised.
        diff_case{"a_best_raised_offline", rule::best, 1, 3, 3},
        diff_case{"a_best_not_raised_names_nothing", rule::best, 3, 3, std::nullopt},
        diff_case{"owned_offline_only", rule::best, std::nullopt, 1, 1},
        // The worn set, the equipped cards: the device's choice.
        diff_case{"a_choice_made_offline", rule::choice, 1, 4, 4},
        diff_case{"a_choice_not_made_names_nothing", rule::choice, 1, 1, std::nullopt}),
    [](const auto& in_info) { return std::string(in_info.param.name); });

// A companion figure goes with a changed row only, as the device's own.
TEST(record_merge_test, a_companion_goes_with_a_changed_row_only) {
    const rules hearts{rule::count, rule::best, rule::companion};
    const table baseline{{0, {5, 5, 5}}, {1, {2, 5, 2}}};
    const table device{{0, {6, 5, 6}}, {1, {2, 5, 2}}};
    const changes change = merge::diff(device, baseline, hearts);
    ASSERT_EQ(1u, change.size()) << "only the row that changed";
    EXPECT_EQ((merge::change{1.0, std::nullopt, 6.0}), change.at(0));
}

TEST(record_merge_test, a_stored_form_of_another_shape_is_dropped) {
    const rules two{rule::count, rule::best};
    const merge::json stored = merge::json::parse(R"({"1": [5, 2], "2": [5], "x": [1, 1], "3": ["a", 1], "4": [null, null]})");
    EXPECT_EQ((table{{1, {5, 2}}}), merge::table_of(stored, two));
    EXPECT_TRUE(merge::table_of(merge::json::array(), two).empty());
}

}  // namespace record_merge_cases
