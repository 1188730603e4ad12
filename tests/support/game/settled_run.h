#pragma once
// A run settled on a small stage of its own, for tests of what a finished
// run books and uploads: the stage is made the current stage with the
// record it had before the run, the run is played to a score, and its
// result is settled through the real game_end_data. On a score stage (the
// default) the thresholds 100, 200 and 300 give one, two and three stars.
#include <cstdint>
#include <string>

#include "logic/game/game_end_data.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/info/stage_info_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/stage_data_manager.h"
#include "runtime/codec/json_codec.h"
#include "stages/game/chapter/chapter_data.h"
#include "stages/game/game_data.h"

namespace kolu_test {

class settled_run {
public:
    static constexpr std::uint32_t ONE_STAR_SCORE = 100;
    static constexpr std::uint32_t TWO_STAR_SCORE = 200;
    static constexpr std::uint32_t THREE_STAR_SCORE = 300;

    struct stage_setup {
        std::uint32_t index = 101;
        std::int32_t level = 5;
        std::uint32_t depth = 0;
        std::uint32_t prev_stars = 0;
        // Stage base type: 0 distance, 2 survival, 3 costume trial.
        std::uint32_t base_type = 0;
        // Clear type: 2 score.
        std::uint32_t clear_type = 2;
        std::uint32_t multiplier = 1;
    };

    settled_run() { use_stage(stage_setup{}); }
    explicit settled_run(const stage_setup& in_setup) { use_stage(in_setup); }
    // Plays on a run record owned elsewhere (the run controller's).
    settled_run(stages::game::game_data& in_run, const stage_setup& in_setup) : run_(&in_run) { use_stage(in_setup); }
    ~settled_run() { logic::stage_data::stage_data_manager::getInstance().set_current_stage(nullptr); }
    settled_run(const settled_run&) = delete;
    settled_run& operator=(const settled_run&) = delete;

    // The stage becomes current; its record holds the level, the depth and
    // exactly in_setup.prev_stars stars (and no score).
    void use_stage(const stage_setup& in_setup) {
        const std::string row = R"({"i": )" + std::to_string(in_setup.index) + R"(, "b": )" +
                                std::to_string(in_setup.base_type) + R"(, "t": )" + std::to_string(in_setup.clear_type) +
                                R"(, "s1": 100, "s2": 200, "s3": 300})";
        stage_.load(rt::json_value::parse(row));
        chapter_.load(rt::json_value::parse(R"({"o": )" + std::to_string(in_setup.multiplier) + "}"));
        logic::stage_data::stage_data_manager::getInstance().set_current_stage(&stage_);
        record_ = logic::stage_data::info::stage_info_manager::getInstance().get_data(in_setup.index);
        record_->reset();
        record_->set_level_info(in_setup.level, in_setup.depth);
        record_->set_star(in_setup.prev_stars);
        run_->reset();
        run_->set_stage_info(&stage_);
        run_->set_level(0, &chapter_);
    }

    // Plays the run to that score and gold, ends it for that reason (0:
    // arrived) and settles the result.
    const logic::game::game_end_data& settle(std::uint32_t in_score, std::uint32_t in_gold = 0,
                                              std::uint32_t in_dead_reason = 0) {
        run_->set_score(in_score);
        if (in_gold) run_->add_gold(in_gold);
        run_->set_dead_reason(in_dead_reason);
        run_->make_game_end_data();
        return run_->game_end_data();
    }

    stages::game::game_data& run() { return *run_; }
    logic::stage_data::info::stage_info_data& record() { return *record_; }
    logic::stage_data::data::stage_data& stage() { return stage_; }

private:
    logic::stage_data::data::stage_data stage_;
    stages::game::chapter::chapter_data chapter_;
    stages::game::game_data own_run_;
    stages::game::game_data* run_ = &own_run_;
    logic::stage_data::info::stage_info_data* record_ = nullptr;
};

}  // namespace kolu_test
