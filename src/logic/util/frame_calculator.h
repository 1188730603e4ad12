#pragma once
// The frame clock: the real time between display frames, read from the
// runtime's millisecond timer. The game manager owns the one instance and
// turns its reading into the frame time all per-frame code uses.
namespace logic::util {

class frame_calculator {
public:
    // Frame times above this count as one nominal frame.
    static constexpr double MAX_FRAME_SEC = 0.5;

    // Makes the clock and resets it.
    frame_calculator();

    // Seconds since the last measurement or reset; added to the total.
    double update_fps();
    // The next measurement starts now; the time since the last one is not
    // counted. Always true.
    bool reset_time();

    double time_elapsed() const { return time_elapsed_; }
    // Every measured frame time since the clock was made, never clamped.
    double total_game_time() const { return total_game_time_; }

    // The frame step's rule: a measured frame over half a second (a stall,
    // the application in the background) becomes one nominal frame.
    static double clamp_frame_time(double in_measured, double in_nominal_frame);

private:
    double prev_reading_ms_ = 0;
    double time_elapsed_ = 0;
    double total_game_time_ = 0;
};

}  // namespace logic::util
