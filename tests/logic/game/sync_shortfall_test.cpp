// The line that tells a player what an offline change could not pay for:
// read from the sync's answer in groups of four, named by what the player
// calls each thing, summed per thing in the answer's order.
#include "logic/game/sync_shortfall.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "logic/util/answer_reader.h"
#include "logic/util/number_text.h"
#include "logic/util/text_lookup.h"

namespace {

using logic::game::sync_shortfall;

class sync_shortfall_test : public ::testing::Test {
protected:
    sync_shortfall_test() {
        logic::util::text_lookup::set([](std::string_view in_id) -> std::string {
            if ("TXT_GOLD" == in_id) return "Gold";
            if ("TXT_RUBY" == in_id) return "Ruby";
            if ("TXT_HELP_TITLE_TICKET" == in_id) return "Ticket";
            return "";
        });
    }
    ~sync_shortfall_test() override { logic::util::text_lookup::set({}); }
    static std::vector<sync_shortfall> read(std::vector<std::string> in_answer) {
        return sync_shortfall::read(logic::util::answer_reader(std::move(in_answer)), 2);
    }
};

TEST_F(sync_shortfall_test, groups_of_another_shape_are_left_out) {
    const auto read_back = read({"0", "ok", "user", "0", "0", "60",  // gold
                                 "user", "0", "1", "0",              // no amount
                                 "user", "x", "0", "5",              // no row
                                 "ticket", "0", "0", "10"});
    EXPECT_EQ((std::vector<sync_shortfall>{{"user", 0, 0, 60}, {"ticket", 0, 0, 10}}), read_back);
}

TEST_F(sync_shortfall_test, one_entry_a_thing_in_the_answers_order_and_none_for_what_has_no_name) {
    EXPECT_EQ("Ticket 10, Gold 100", sync_shortfall::named({{"ticket", 0, 0, 10},
                                                             {"user", 0, 0, 60},
                                                             {"stage", 3, 0, 1},
                                                             {"user", 0, 0, 40}}));
    EXPECT_EQ("", sync_shortfall::named({{"stage", 3, 0, 1}}));
}

TEST_F(sync_shortfall_test, amounts_that_add_past_the_largest_figure_stay_at_it) {
    constexpr std::int64_t MOST = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ("Ruby " + logic::util::number_text(static_cast<double>(MOST)),
              sync_shortfall::named({{"user", 0, 1, MOST}, {"user", 0, 1, MOST}}));
}

}  // namespace
