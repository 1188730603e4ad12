// An offline take of an achievement level or of the daily goal, cut off by
// a kill after any of its writes: the gifts in the box and the mark of the
// take reach the disk together or not at all, so the start after the kill,
// and a second take there, pays the gifts exactly once.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "common_lib/owner/owners.h"
#include "logic/achievement/achievement_fixture.h"
#include "logic/achievement_daily/achievement_daily_enum.h"
#include "runtime/io/local_store.h"
#include "runtime/io/store_commit.h"

namespace {

class offline_take_kill_test : public kolu_test::achievement_fixture {
protected:
    void TearDown() override {
        rt::store_commit::set_step_gate({});
        // The writes the kills refused are written now, so no later case
        // finds them standing unsaved.
        rt::local_store::retry_unsaved();
        achievement_fixture::TearDown();
    }

    // What the next start reads.
    static void restart() {
        rt::local_store::wait_for_writes();
        common_lib::owner::end_account();
        read_stores();
    }
    // A player with nothing but the goal made complete, on disk.
    void start_afresh(const std::function<void()>& in_complete) {
        rt::store_commit::set_step_gate({});
        rt::local_store::wait_for_writes();
        common_lib::owner::end_account();
        for (const auto& entry : std::filesystem::directory_iterator(storage_))
            if (entry.is_regular_file()) std::filesystem::remove(entry.path());
        read_stores();
        in_complete();
        restart();
    }

    // For a kill after every write of one take: the gifts the box holds at
    // the start after it, once a second take there has been tried, and
    // whether that start found the goal taken or still complete.
    void kill_at_every_write(const std::function<void()>& in_complete, const std::function<bool()>& in_take,
                             const std::function<bool()>& in_taken, std::size_t in_gifts) {
        start_afresh(in_complete);
        std::size_t writes = 0;
        rt::store_commit::set_step_gate([&writes] { return ++writes, true; });
        ASSERT_TRUE(in_take());
        restart();
        ASSERT_EQ(in_gifts, box().data().size()) << "a whole take";
        ASSERT_TRUE(in_taken());

        for (std::size_t written = 0; written < writes; ++written) {
            SCOPED_TRACE("killed after write " + std::to_string(written));
            start_afresh(in_complete);
            // The process dies after that many writes: nothing more reaches the disk.
            std::size_t left = written;
            rt::store_commit::set_step_gate([&left] { return left > 0 && (--left, true); });
            in_take();
            rt::store_commit::set_step_gate({});
            restart();
            const bool paid = !box().data().empty();
            EXPECT_EQ(paid, in_taken()) << "the gifts and the mark of the take go together";
            in_take();
            restart();
            EXPECT_EQ(in_gifts, box().data().size()) << "paid once";
        }
    }
};

// Achievement 1's level 0 (a target of 100) pays 300 gold and 2 of type 1.
TEST_F(offline_take_kill_test, an_achievement_level_pays_once_whatever_write_a_kill_follows) {
    kill_at_every_write([] { progress().add_value(1, 1, 150); }, [] { return progress().take_reward(1); },
                        [] { return 1 == progress().get_level(1); }, 2);
}

// The daily goal 0 (five stages) pays 300 gold.
TEST_F(offline_take_kill_test, the_daily_goal_pays_once_whatever_write_a_kill_follows) {
    using logic::achievement_daily::achievement_daily_enum;
    kill_at_every_write([] { day().add_value(0, 21, 5); }, [] { return day().take_reward(0); },
                        [] { return achievement_daily_enum::STATE_DID_TAKE_REWARD == day().get_info(0)->state(); },
                        1);
}

}  // namespace
