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
// with the server (none: no row), what it holds now, what the server holds
// at the login (none: no row), and what the merge gives.
struct merge_case {
    const char* name;
    rule kind;
    std::optional<double> baseline;
    std::optional<double> device;
    std::optional<double> server;
    double merged;
};

table one_row(std::optional<double> in_value) {
    if (!in_value) return {};
    return {{0, {*in_value}}};
}

class record_merge_rules_test : public ::testing::TestWithParam<merge_case> {};

TEST_P(record_merge_rules_test, lays_the_devices_change_onto_the_servers_figure) {
    const merge_case& c = GetParam();
    const rules kind{c.kind};
    const changes change = merge::diff(one_row(c.device), one_row(c.baseline), kind);
    const table merged = merge::merge(one_row(c.server), change, kind);
    ASSERT_EQ(1u, merged.count(0));
    EXPECT_EQ(c.merged, merged.at(0)[0]);
    // Laid again onto the merged figure's server, the same change gives the
    // same: a merge done twice counts nothing twice.
    EXPECT_EQ(merged, merge::merge(one_row(c.server), change, kind));
    // Through its stored form it stays the same change.
    EXPECT_EQ(change, merge::changes_of(merge::to_json(change), kind));
}

INSTANTIATE_TEST_SUITE_P(
    cases, record_merge_rules_test,
    ::testing::Values(
        // Money, tickets, items: the device's change added to the server's.
        merge_case{"a_count_earned_offline_joins_another_devices_purchase", rule::count, 1000, 1500, 41000, 41500},
        merge_case{"a_count_spent_offline_comes_off", rule::count, 300, 150, 160, 10},
        merge_case{"a_count_never_goes_below_nothing", rule::count, 300, 0, 100, 0},
        merge_case{"a_count_unchanged_offline_is_the_servers", rule::count, 300, 300, 40, 40},
        merge_case{"a_count_the_server_never_had", rule::count, std::nullopt, 3, std::nullopt, 3},
        merge_case{"a_count_the_device_lost_whole", rule::count, 4, std::nullopt, 6, 2},
        // Stars, best scores, owned, seen: the higher.
        merge_case{"a_best_raised_offline", rule::best, 1, 3, 2, 3},
        merge_case{"a_best_raised_elsewhere", rule::best, 1, 2, 3, 3},
        merge_case{"a_best_unchanged_offline", rule::best, 3, 3, 1, 1},
        merge_case{"owned_offline_only", rule::best, std::nullopt, 1, std::nullopt, 1},
        merge_case{"owned_elsewhere_only", rule::best, std::nullopt, std::nullopt, 1, 1},
        // The worn set, the equipped cards: the device's when it chose.
        merge_case{"a_choice_made_offline", rule::choice, 1, 4, 2, 4},
        merge_case{"a_choice_made_elsewhere", rule::choice, 1, 1, 2, 2}),
    [](const auto& in_info) { return std::string(in_info.param.name); });

// A companion figure goes with a changed row only, and stands as the
// device's; a row without another change keeps the server's.
TEST(record_merge_test, a_companion_goes_with_a_changed_row_only) {
    const rules hearts{rule::count, rule::best, rule::companion};
    const table baseline{{0, {5, 5, 5}}, {1, {2, 5, 2}}};
    const table device{{0, {6, 5, 6}}, {1, {2, 5, 2}}};
    const changes change = merge::diff(device, baseline, hearts);
    ASSERT_EQ(1u, change.size()) << "only the row that changed";
    EXPECT_EQ((merge::change{1.0, std::nullopt, 6.0}), change.at(0));
    const table merged = merge::merge({{0, {3, 5, 3}}, {1, {4, 5, 4}}}, change, hearts);
    EXPECT_EQ((merge::row{4, 5, 6}), merged.at(0));
    EXPECT_EQ((merge::row{4, 5, 4}), merged.at(1));
}

// Two stretches without the server, one after the other, as one change:
// counts summed (and gone when they cancel), the higher best, the later
// choice.
TEST(record_merge_test, two_offline_stretches_combine_into_one_change) {
    const rules kind{rule::count, rule::best, rule::choice};
    const changes first = merge::diff({{0, {150, 2, 3}}, {1, {5, 0, 0}}}, {{0, {100, 1, 1}}, {1, {2, 0, 0}}}, kind);
    const changes second = merge::diff({{0, {170, 1, 4}}, {1, {2, 0, 0}}}, {{0, {150, 2, 3}}, {1, {5, 0, 0}}}, kind);
    const changes both = merge::combine(first, second, kind);
    EXPECT_EQ((merge::change{70.0, 2.0, 4.0}), both.at(0));
    EXPECT_EQ(0u, both.count(1)) << "+3 then -3 leaves nothing";
    EXPECT_EQ(merge::merge({{0, {1000, 0, 9}}}, both, kind),
              (table{{0, {1070, 2, 4}}}));
}

TEST(record_merge_test, a_stored_form_of_another_shape_is_dropped) {
    const rules two{rule::count, rule::best};
    const merge::json stored = merge::json::parse(R"({"1": [5, 2], "2": [5], "x": [1, 1], "3": ["a", 1], "4": [null, null]})");
    EXPECT_EQ((table{{1, {5, 2}}}), merge::table_of(stored, two));
    EXPECT_EQ((changes{{1, {5.0, 2.0}}}), merge::changes_of(stored, two));
    EXPECT_TRUE(merge::table_of(merge::json::array(), two).empty());
}

}  // namespace record_merge_cases
