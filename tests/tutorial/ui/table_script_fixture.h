/*
 * Registers a five-row script with the tutorial manager and records what a lesson raises: the
 * state numbers in order, and how often the bus reports a start and an end. A test starts the
 * lesson by TEST_TYPE, the manager calls the factory to make the script for its overlay, and the
 * rows then drive the steps. The state listener does not only record: on STATE_MOVES_ON it calls
 * next_step itself, as a screen would.
 */
#pragma once
// A small script written as a step table, on the real overlay: what each
// step shows, the mask, what it raises and what takes it on, heard through
// the state listener and the bus.
#include <array>
#include <memory>
#include <vector>

#include "../tutorial_fixture.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/help/itutorial_manager.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/type/table_script.h"

namespace tutorial_test {

using tutorial::logic::type::advance_kind;
using tutorial::logic::type::mask_kind;
using tutorial::logic::type::speaker;
using tutorial::logic::type::step_row;
using L = logic::lang::lang_enum;

// The registration, the script's constructor and a test's start must all use this same number.
constexpr std::uint32_t TEST_TYPE = 3;
// Raised by step 4's row, which also has a delay of 2000 ms, so two ways lead out of that step and
// the listener's comes first.
constexpr std::uint32_t STATE_MOVES_ON = 6;
// Steps 0 .. 6; step 0 and step 5 have no row.
inline const std::array<step_row, 5> TEST_ROWS{{
    {.step = 1,
     .show = {.who = speaker::kolu, .text = &L::TXT_TUTO_WORLD1_START_1, .hide_msg = true},
     .mask = {.kind = mask_kind::tap},
     .by = {.kind = advance_kind::touch}},
    {.step = 2,
     .show = {.who = speaker::msg, .text = &L::TXT_TUTO_INTRO, .circle = true},
     .by = {.kind = advance_kind::next_button}},
    {.step = 3,
     .show = {.who = speaker::narration, .text = &L::TXT_TUTO_WORLD1_START_18, .y = 200},
     .mask = {.kind = mask_kind::block, .to_alpha = 0.5, .from_alpha = 0},
     .raise = {.state = 4},
     .by = {.kind = advance_kind::delay, .delay_ms = 500}},
    {.step = 4,
     .show = {.who = speaker::cook_start, .text = &L::TXT_TUTO_WORLD1_START_3},
     .raise = {.guide = true, .state = STATE_MOVES_ON},
     .by = {.kind = advance_kind::delay, .delay_ms = 2000}},
    {.step = 6, .raise = {.state = 7}, .by = {.kind = advance_kind::ends}},
}};

class test_table_script : public tutorial::logic::type::table_script {
public:
    explicit test_table_script(tutorial::ui::tutorial& in_tutorial)
        : table_script(TEST_TYPE, in_tutorial, 7, TEST_ROWS) {}
};

class table_script_fixture : public tutorial_fixture {
public:
    void SetUp() override {
        tutorial_fixture::SetUp();
        tutorial::logic::tutorial_manager::add_script(TEST_TYPE, [](tutorial::ui::tutorial& in_tutorial) {
            return std::make_unique<test_table_script>(in_tutorial);
        });
        // The state is recorded before next_step is called, so anything raised by the following
        // step lands behind it in states_heard_.
        states_ = mgr().listen_state_change([this](const logic::help::tutorial_state_change& in_change) {
            states_heard_.push_back(in_change.state);
            // The screen's state for this number moves the lesson on itself.
            if (STATE_MOVES_ON == in_change.state) mgr().next_step();
        });
        auto& bus = logic::game::game_bus::getInstance();
        // Starts and ends are counted apart because a lesson can end without having started: with
        // its atlas missing, ends_ becomes 1 and starts_ stays 0.
        start_heard_ = bus.add_listener(logic::game::game_enum::EVENT_TOTURIAL_START, [this](rt::event&) { ++starts_; });
        end_heard_ = bus.add_listener(logic::game::game_enum::EVENT_TOTURIAL_END, [this](rt::event&) { ++ends_; });
    }

    rt::subscription states_;
    rt::subscription start_heard_;
    rt::subscription end_heard_;
    std::vector<std::uint32_t> states_heard_;
    int starts_ = 0;
    int ends_ = 0;
};

}  // namespace tutorial_test
