/*
 * Measures frame times as differences between timer readings, the last one kept in
 * prev_reading_ms_; each measurement moves it on, so consecutive frames add up without a gap.
 */
#include "logic/util/frame_calculator.h"

#include "runtime/core/loop.h"

namespace logic::util {
namespace {

double timer_reading_ms() { return static_cast<double>(rt::loop::current().time().timer_ms()); }

}  // namespace

frame_calculator::frame_calculator() { reset_time(); }

double frame_calculator::update_fps() {
    const double reading = timer_reading_ms();
    time_elapsed_ = (reading - prev_reading_ms_) * 0.001;
    total_game_time_ += time_elapsed_;
    prev_reading_ms_ = reading;
    return time_elapsed_;
}

bool frame_calculator::reset_time() {
    prev_reading_ms_ = timer_reading_ms();
    time_elapsed_ = 0;
    return true;
}

double frame_calculator::clamp_frame_time(double in_measured, double in_nominal_frame) {
    // Exactly 0.5 passes unchanged; 0.8 measured with 0.02 nominal gives 0.02.
    return MAX_FRAME_SEC < in_measured ? in_nominal_frame : in_measured;
}

}  // namespace logic::util
