/*
 * Gives each test loaded tables, freshly read stores and a popup recorder before its body runs.
 * Tests act on the singletons through progress(), front(), day() and box(), then check those same
 * objects or the popups collected in opened_. The popup hook is set last in SetUp, so a popup
 * opened while the stores are read is not recorded. To check what was saved, a test ends the
 * account and calls read_stores() again, as a second start would.
 */
#pragma once
// The achievement and daily-goal tables of a test, the stores start-up
// reads (user record, message box, both achievement stores) in the
// fixture's temporary directory, and every popup the logic opens noted
// with the stepped time it opened at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/achievement/achievement_info_manager.h"
#include "logic/achievement/achievement_manager.h"
#include "logic/achievement/local_data.h"
#include "logic/achievement/save_data.h"
#include "logic/achievement_daily/achievement_daily_info_manager.h"
#include "logic/achievement_daily/achievement_daily_manager.h"
#include "logic/achievement_daily/local_data.h"
#include "logic/achievement_daily/save_data.h"
#include "logic/message/message_manager.h"
#include "logic/message/save_data.h"
#include "logic/reward/reward_enum.h"
#include "logic/session_fixture.h"
#include "logic/user/save_data.h"

namespace kolu_test {

class achievement_fixture : public session_fixture {
protected:
    using reward_enum = logic::reward::reward_enum;

    // One call of the popup hook. The argument is moved in from the call, and at_ms is the loop's
    // own clock, so a test can compare the gap between two popups with the time it stepped.
    struct opened_popup {
        unsigned kind = 0;
        rt::payload argument;
        double at_ms = 0;
    };

    // Distance (1) in levels of 100 and 300 with two rewards at level 0;
    // the creatures (3) whose levels count kinds 1 and then 2; creature 7
    // (4); items (6 and 7); revivals (11, whose table has no level 0).
    static constexpr const char* TABLE = R"([
        {"i": 1, "n": "run", "c1": 1, "c1v": 100, "c1r1i": 0, "c1r1v": 300, "c1r2i": 1, "c1r2v": 2,
         "c2": 1, "c2v": 0, "c3": 1, "c3v": 300, "c3r1i": 0, "c3r1v": 500},
        {"i": 3, "n": "creatures", "c1": 3, "c1v": 10, "c1r1i": 0, "c1r1v": 10, "c2": 4, "c2v": 20, "c2r1i": 0, "c2r1v": 20},
        {"i": 4, "n": "purple", "c1": 9, "c1v": 10, "c1r1i": 0, "c1r1v": 10},
        {"i": 6, "n": "bridge", "c1": 12, "c1v": 10, "c1r1i": 0, "c1r1v": 10},
        {"i": 7, "n": "items", "c1": 15, "c1v": 10, "c1r1i": -1, "c1r1v": 10},
        {"i": 10, "n": "tickets", "c1": 18, "c1v": 10, "c1r1i": 0, "c1r1v": 10},
        {"i": 11, "n": "revival", "c1": 19, "c1v": 0}
    ])";
    // Goal 0 wants condition 21 counted five times and pays 300 of reward type 0; goal 1 wants
    // condition 20 three times and pays 1 of type 2.
    static constexpr const char* DAILY_TABLE = R"([
        {"i": 0, "n": "stages", "c1": 21, "c1v": 5, "c1r1i": 0, "c1r1v": 300},
        {"i": 1, "n": "survival", "c1": 20, "c1v": 3, "c1r1i": 2, "c1r1v": 1}
    ])";

    // The tables go in before the stores are read, because a stored entry takes its target from
    // its table row.
    void SetUp() override {
        session_fixture::SetUp();
        use_build(DESKTOP_BUILD);
        logic::achievement::local_data::getInstance().process_after_load(TABLE, false);
        logic::achievement_daily::local_data::getInstance().process_after_load(DAILY_TABLE, false);
        read_stores();
        logic::game::game_manager::getInstance().set_popup_show([this](unsigned in_kind, rt::payload in_argument) {
            opened_.push_back({in_kind, std::move(in_argument), loop_.time().now_ms()});
            return true;
        });
    }
    void TearDown() override {
        // The hook captures this fixture while the game manager is a singleton that outlives it,
        // so the hook is replaced before the fixture's members are destroyed.
        logic::game::game_manager::getInstance().set_popup_show({});
        session_fixture::TearDown();
    }
    // What start-up reads, in its order.
    static void read_stores() {
        logic::user::save_data::getInstance().load();
        logic::message::save_data::getInstance().load();
        logic::achievement::save_data::getInstance().load();
        logic::achievement_daily::save_data::getInstance().load();
    }
    // Kinds in opening order with repeats kept, so comparing with {36, 36} checks the number of
    // popups as well as their kind.
    std::vector<unsigned> opened_kinds() const {
        std::vector<unsigned> kinds;
        for (const opened_popup& each : opened_) kinds.push_back(each.kind);
        return kinds;
    }

    static logic::achievement::achievement_info_manager& progress() {
        return logic::achievement::achievement_info_manager::getInstance();
    }
    static logic::achievement::achievement_manager& front() {
        return logic::achievement::achievement_manager::getInstance();
    }
    static logic::achievement_daily::achievement_daily_info_manager& day() {
        return logic::achievement_daily::achievement_daily_info_manager::getInstance();
    }
    static logic::message::message_manager& box() { return logic::message::message_manager::getInstance(); }

    // Empty at the start of each test; a test clears it again to leave out popups opened by its
    // own preparation.
    std::vector<opened_popup> opened_;
};

}  // namespace kolu_test
