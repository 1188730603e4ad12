// The record the fail form and the revival offer are shown with.
#include "stages/game/result/run_record.h"

#include <gtest/gtest.h>

#include <memory>

#include "logic/game/game_end_data.h"
#include "stages/game/game_data.h"

namespace {

using stages::game::result::run_record;

TEST(run_record_test, the_settled_result_is_the_runs_own_and_lives_as_long_as_the_record) {
    auto run = std::make_shared<stages::game::game_data>();
    // The address of the result inside the run, taken while the run is alive, to prove further
    // down that the record points at that very object and not at a copy.
    logic::game::game_end_data* result = &run->game_end_data();
    auto record = run_record::read(run_record::make(run));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(run, record->run);
    EXPECT_EQ(result, record->result.get());
    // A weak pointer watches the run without owning it, so once the local pointer is dropped, only
    // the record or its result can keep the run alive.
    std::weak_ptr<stages::game::game_data> watch = run;
    run.reset();
    EXPECT_FALSE(watch.expired()) << "the record keeps the run";
    // The result pointer shares ownership of the whole run, so a holder of the result alone never
    // sees it dangle.
    auto kept = record->result;
    record.reset();
    EXPECT_FALSE(watch.expired()) << "the result alone keeps the run";
    kept.reset();
    EXPECT_TRUE(watch.expired());
}

TEST(run_record_test, without_run_data_the_record_names_neither_and_other_arguments_hold_no_record) {
    const auto empty = run_record::read(run_record::make(nullptr));
    ASSERT_TRUE(empty.has_value()) << "a record of no run still replaces the one kept";
    EXPECT_EQ(nullptr, empty->run);
    EXPECT_EQ(nullptr, empty->result);
    EXPECT_FALSE(run_record::read(rt::payload{}).has_value());
    EXPECT_FALSE(run_record::read(rt::payload("tab 1")).has_value());
}

}  // namespace
