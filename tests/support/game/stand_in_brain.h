#pragma once
// The run controller for tests of the board and the figures before the
// controller exists: each mode query answers a flag the test sets.
#include "stages/game/ibrain.h"

namespace kolu_test {

class stand_in_brain : public stages::game::ibrain {
public:
    bool normal_mode = true;
    bool fever_mode = false;
    bool struggle_mode = false;
    bool time_stop_mode = false;

    bool is_normal_mode() override { return normal_mode; }
    bool is_fever_mode() override { return fever_mode; }
    bool is_struggle_mode() override { return struggle_mode; }
    bool is_time_stop_mode() override { return time_stop_mode; }
};

}  // namespace kolu_test
