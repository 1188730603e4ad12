/*
 * Checks how the enemy table is read and how the shared manager decides that an enemy is due. The
 * fixture loads three table rows and listens for SHOW_ENEMY, collecting the kinds announced. The
 * scheduling tests reset the manager, draw a list from a chapter's weights with set_appear_vec,
 * and call select_appear once for each new row until the event is heard. Manager and table are
 * singletons, so state left by one test reaches the next unless it is reset.
 */
#include "obj/monster/monster_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "logic/table_file_fixture.h"
#include "obj/monster/local_data.h"
#include "obj/monster/monster_data.h"
#include "runtime/core/loop.h"
#include "runtime/core/random.h"
#include "stages/game/chapter/chapter_data.h"

namespace obj::monster {
namespace {

class monster_manager_test : public kolu_test::table_file_fixture {
protected:
    monster_manager_test() {
        // The position in this array is the kind number: 0 moves at 300, 1 at 200.5 and 2 at 400.
        // The different speeds let the listener below tell which row came with an event.
        EXPECT_EQ(report::loaded,
                  load(local_data::getInstance(), local_data::FILENAME,
                       R"([{"width": 1, "height": 1, "vel": 300, "count": 2, "is_break": 1, "name": "ball"},
                           {"width": 2, "height": 1, "vel": 200.5, "count": 3},
                           {"width": 1, "height": 2, "vel": 400, "count": 2.5, "is_break": 3}])"));
        heard_ = manager().add_listener(monster_manager::SHOW_ENEMY, [this](rt::event& in_event) {
            const auto shown = monster_manager::read_show_enemy(in_event);
            // No row has a speed of -1, so an event that arrives without its table row fails here.
            EXPECT_EQ(local_data::getInstance().get_data(shown.type)->vel(), shown.data ? shown.data->vel() : -1);
            shown_.push_back(shown.type);
        });
    }
    // The table outlives the fixture, so the rows are dropped here to keep them out of later
    // tests.
    ~monster_manager_test() override { local_data::getInstance().reset_load(); }

    static monster_manager& manager() { return monster_manager::getInstance(); }

    // A chapter's weighted enemy entries, as its "monster" object reads.
    static std::vector<stages::game::chapter::chapter_obstacle_data> entries(const std::string& in_object) {
        stages::game::chapter::chapter_data chapter;
        chapter.load(rt::json_value::parse(R"({"monster": )" + in_object + "}"));
        return chapter.monster_data();
    }

    // New rows until "show_enemy" is heard; the count, 0 when none in in_limit rows.
    int rows_until_shown(int in_limit) {
        // Only growth of shown_ counts, so events heard earlier do not matter and the method can
        // be called again and again in one test.
        const std::size_t before = shown_.size();
        for (int row = 1; row <= in_limit; ++row) {
            manager().select_appear();
            if (shown_.size() > before) return row;
        }
        return 0;
    }

    std::vector<std::uint32_t> shown_;
    // Members are destroyed in reverse order, so the subscription goes before the vector its
    // callback writes to.
    rt::subscription heard_;
};

TEST_F(monster_manager_test, the_table_reads_each_kind_as_its_row) {
    const auto& rows = local_data::getInstance().get_data_vec();
    ASSERT_EQ(3u, rows.size());
    EXPECT_EQ(2u, rows[1].width());
    EXPECT_DOUBLE_EQ(200.5, rows[1].vel());
    EXPECT_DOUBLE_EQ(3, rows[1].ready_sec()) << "\"count\" is the warning time";
    EXPECT_FALSE(rows[1].is_break_tile()) << "no \"is_break\" passes over tiles";
    EXPECT_TRUE(rows[2].is_break_tile()) << "any value but 0 breaks";
    EXPECT_EQ(2u, rows[2].height());
    EXPECT_EQ(nullptr, local_data::getInstance().get_data(3));

    // A gap would make every later row another kind.
    local_data::getInstance().reset_load();
    EXPECT_EQ(report::failed, load(local_data::getInstance(), local_data::FILENAME, R"([{"vel": 1}, null, {"vel": 2}])"));
}

TEST_F(monster_manager_test, under_a_seed_an_enemy_is_due_ten_to_nineteen_rows_apart_drawn_from_the_weights) {
    std::map<std::uint32_t, int> kinds;
    std::map<std::uint32_t, int> distances;
    // The weights are 1 for kind 0 and 3 for kind 2. Sixty seeds with three draws each give 180
    // picks, so roughly 45 against 135 are expected.
    const auto weighted = entries(R"({"max": 3, "0": {"type": 0, "count": 1}, "1": {"type": 2, "count": 3}})");
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        // The seed goes in before the reset and the draw, so each run repeats exactly and a
        // failing seed can be replayed.
        rt::loop::current().set_random(rt::random(seed));
        manager().reset();
        ASSERT_TRUE(manager().set_appear_vec(&weighted, 3));
        ASSERT_EQ(3u, manager().appear_vec().size()) << "the maximum of draws, with putting back";
        const std::uint32_t distance = manager().appear_distance();
        ASSERT_LE(10u, distance);
        ASSERT_GE(19u, distance);
        ++distances[distance];
        // A countdown of n makes the (n + 1)-th new row raise the event.
        ASSERT_EQ(static_cast<int>(distance) + 1, rows_until_shown(40)) << "seed " << seed;
        for (std::uint32_t kind : manager().appear_vec()) ++kinds[kind];
    }
    for (const auto& [kind, count] : kinds) EXPECT_TRUE(0 == kind || 2 == kind) << "only the chapter's kinds";
    EXPECT_LT(kinds[0], kinds[2]) << "three times the weight, drawn more often";
    // Ten distances are possible, 10 to 19, and at least seven different ones must turn up.
    EXPECT_LT(6u, distances.size()) << "the whole window is used";
}

TEST_F(monster_manager_test, a_due_enemy_is_asked_for_every_row_until_handled_then_leaves_the_list) {
    rt::loop::current().set_random(rt::random(11));
    manager().reset();
    const auto weighted = entries(R"({"max": 2, "0": {"type": 1, "count": 1}})");
    ASSERT_TRUE(manager().set_appear_vec(&weighted, 2));
    // Twenty rows are always enough: the longest countdown is 19, and the event comes one row
    // after it.
    ASSERT_LT(0, rows_until_shown(20));
    EXPECT_EQ(0u, manager().appear_distance()) << "the countdown waits at 0";
    EXPECT_EQ(1, rows_until_shown(1)) << "the next row asks again";
    EXPECT_EQ(1, rows_until_shown(1));
    EXPECT_EQ((std::vector<std::uint32_t>{1, 1, 1}), shown_);

    // This is the step that marks the enemy as handled. It takes the picked entry out of the list,
    // clears the pick to -1 and starts a new countdown of at least 10.
    EXPECT_TRUE(manager().remove_appear_vec());
    EXPECT_EQ(1u, manager().appear_vec().size());
    EXPECT_EQ(-1, manager().select_appear_index());
    EXPECT_LE(10u, manager().appear_distance());
    EXPECT_FALSE(manager().remove_appear_vec()) << "nothing is picked now";

    // A new chapter empties the list but keeps the countdown.
    const std::uint32_t distance = manager().appear_distance();
    manager().reset_appear_vec();
    EXPECT_TRUE(manager().appear_vec().empty());
    EXPECT_EQ(distance, manager().appear_distance());
}

TEST_F(monster_manager_test, a_chapter_without_entries_or_draws_and_a_kind_without_a_row_bring_nothing) {
    manager().reset();
    const auto none = entries(R"({"max": 3})");
    EXPECT_FALSE(manager().set_appear_vec(&none, 3));
    // The opposite case from the one above: there is an entry to draw from, but the number of
    // draws is 0.
    const auto weighted = entries(R"({"max": 0, "0": {"type": 0, "count": 2}})");
    EXPECT_FALSE(manager().set_appear_vec(&weighted, 0));
    EXPECT_FALSE(manager().set_appear_vec(nullptr, 3));
    // Forty rows are twice the longest possible wait of 20, so silence here means that nothing is
    // scheduled.
    EXPECT_EQ(0, rows_until_shown(40));

    const auto unknown = entries(R"({"max": 1, "0": {"type": 7, "count": 1}})");
    // An unknown kind is accepted into the list; the missing table row only matters when the event
    // is due.
    ASSERT_TRUE(manager().set_appear_vec(&unknown, 1));
    EXPECT_EQ(0, rows_until_shown(40)) << "a kind the table lacks raises no event";
    EXPECT_FALSE(manager().dispatch_show_enemy(7));
    EXPECT_FALSE(manager().make_additional_data_for_sickle(nullptr));
}

}  // namespace
}  // namespace obj::monster
