/*
 * Feeds script commands to the app as if the platform had sent them. Each call goes on from the
 * stored command index, and a wait or drag that needs more frames returns early, keeping its
 * progress in the fields.
 */
#include "runtime/app/script_player.h"

#include <algorithm>
#include <cstdio>

#include "runtime/app/app.h"

namespace rt {

script_player::script_player(app& in_app, input_script in_script) : app_(in_app), script_(std::move(in_script)) {}

// One factor serves both axes, so shapes keep their proportions: on a surface 1536 wide, 100 units
// become 200 pixels.
double script_player::px(double in_design_units) const { return in_design_units * app_.width_px() / 768.0; }

void script_player::advance(double in_frame_ms) {
    // Instant commands run back to back; timed ones hold the script.
    while (!finished()) {
        const script_command& c = script_.commands()[index_];
        using k = script_command::kind;
        switch (c.what) {
            case k::wait:
                // With frames of 16.67 ms, "wait 40" holds at 16.67 and 33.33 and passes on the
                // third call, at 50.
                elapsed_ms_ += in_frame_ms;
                if (elapsed_ms_ < c.args[0]) return;
                break;
            case k::tap:
                app_.pointer_down(px(c.args[0]), px(c.args[1]));
                app_.pointer_up(px(c.args[0]), px(c.args[1]));
                break;
            case k::hover: app_.pointer_move(px(c.args[0]), px(c.args[1]), false); break;
            case k::drag: {
                // The press gets a frame to itself, so the program can react to it before the
                // pointer moves.
                if (!started_) {
                    started_ = true;
                    elapsed_ms_ = 0;
                    app_.pointer_down(px(c.args[0]), px(c.args[1]));
                    return;
                }
                elapsed_ms_ += in_frame_ms;
                // Capped at 1, so the last move lands exactly on the end point. A 40 ms drag from
                // x 100 to 220 moves to 150, 200 and then 220. A time of 0 jumps there on the next
                // frame.
                double t = c.args[4] > 0 ? std::min(1.0, elapsed_ms_ / c.args[4]) : 1.0;
                double x = c.args[0] + (c.args[2] - c.args[0]) * t;
                double y = c.args[1] + (c.args[3] - c.args[1]) * t;
                app_.pointer_move(px(x), px(y), true);
                if (t < 1) return;
                app_.pointer_up(px(c.args[2]), px(c.args[3]));
                started_ = false;
                break;
            }
            case k::type: app_.text_input(c.text); break;
            case k::back: app_.key_down(app::BACK_KEY_CODE); break;
            case k::shot:
                if (!app::save_picture(app_.capture_stage(), c.text))
                    std::fprintf(stderr, "script: cannot write %s\n", c.text.c_str());
                break;
            case k::quit: app_.quit(); break;
        }
        ++index_;
        elapsed_ms_ = 0;
    }
}

}  // namespace rt
