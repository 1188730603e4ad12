#pragma once
// The game screen for tests of the board and the figures before the screen
// exists: a real run record, the stand-in controller, and a log of the
// help popups asked for (each answered as the test scripts it).
#include <vector>

#include "logic/help/help_enum.h"
#include "stages/game/game_data.h"
#include "stages/game/istage_field.h"
#include "support/game/stand_in_brain.h"

namespace kolu_test {

class stand_in_stage_field : public stages::game::istage_field {
public:
    stand_in_stage_field() { run_.reset(); }

    stand_in_brain& stand_in() { return brain_; }
    const std::vector<logic::help::help_type>& help_calls() const { return help_calls_; }
    bool help_answer = true;

    stages::game::ibrain& brain() override { return brain_; }
    stages::game::game_data& game_data() override { return run_; }
    bool check_show_help_popup(logic::help::help_type in_type, bool) override {
        help_calls_.push_back(in_type);
        return help_answer;
    }

private:
    stand_in_brain brain_;
    stages::game::game_data run_;
    std::vector<logic::help::help_type> help_calls_;
};

}  // namespace kolu_test
