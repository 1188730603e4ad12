#pragma once
// A stand-in lesson engine for the card screens' lesson hooks: it plays
// the type it is given at the step it is given, notes each step shown
// (with its rectangle), each move on and each end, and lets a test raise
// the state changes a script would ask for.
#include <cstdint>
#include <functional>
#include <vector>

#include "logic/help/itutorial_manager.h"
#include "runtime/events/event_dispatcher.h"
#include "ui/card_shop/card_shop.h"

namespace ui_test {

struct lesson_port : logic::help::itutorial_manager {
    struct shown {
        std::uint32_t step;
        rt::payload rect;
    };
    std::uint32_t playing = ui::card_shop::card_shop::TUTO_TYPE_CARD_SHOP;
    std::uint32_t step = 0;
    std::vector<double> next_steps;
    std::vector<shown> shows;
    int ends = 0;
    rt::event_dispatcher states;

    bool is_playing(std::uint32_t in_type) const override { return 0 != playing && (0 == in_type || playing == in_type); }
    bool is_playing_game_tuto() const override { return false; }
    std::uint32_t current_type() const override { return playing; }
    std::uint32_t current_step() const override { return step; }
    bool show(std::uint32_t in_step, rt::payload in_rect) override {
        shows.push_back({in_step, std::move(in_rect)});
        return true;
    }
    bool next_step(double in_delay_ms, rt::payload) override {
        next_steps.push_back(in_delay_ms);
        return true;
    }
    bool end() override {
        ++ends;
        return false;
    }
    bool check_start_story_when_game_ready(const logic::world::data::world_data*, std::int32_t) override { return false; }
    rt::subscription listen_state_change(std::function<void(const logic::help::tutorial_state_change&)> in_fn) override {
        return states.on<logic::help::tutorial_state_change>(std::move(in_fn));
    }
};


}  // namespace ui_test
