#pragma once
// Plays an input_script on an app, one frame at a time.
#include "runtime/app/input_script.h"

namespace rt {

class app;

class script_player {
public:
    script_player(app& in_app, input_script in_script);

    // Called once a frame before the frame runs, with the frame's time.
    void advance(double in_frame_ms);
    bool finished() const { return index_ >= script_.commands().size(); }

private:
    double px(double in_design_units) const;
    app& app_;
    input_script script_;
    std::size_t index_ = 0;
    double elapsed_ms_ = 0;   // time spent in the current command
    bool started_ = false;
};

}  // namespace rt
