/*
 * Plays a list of textures by elapsed time, swapping the image's texture while its size stays that
 * of the first frame. Time left over in a step carries into the next, so uneven steps keep the
 * rate.
 */
#include "runtime/display/movie_clip.h"

#include <algorithm>

#include "runtime/anim/juggler.h"

namespace rt {

// The image base is built before frames_, so it reads the first frame before the list is moved
// away.
movie_clip::movie_clip(std::vector<std::shared_ptr<rt::texture>> in_frames, double in_fps)
    : image(in_frames.empty() ? nullptr : in_frames.front()), frames_(std::move(in_frames)), fps_(in_fps > 0 ? in_fps : 24) {}

void movie_clip::set_fps(double in_fps) {
    if (in_fps > 0) fps_ = in_fps;
}

void movie_clip::set_current_frame(int in_frame) {
    if (frames_.empty()) return;
    current_ = std::clamp(in_frame, 0, num_frames() - 1);
    frame_time_ = 0;
    set_texture(frames_[current_]);
}

void movie_clip::stop() {
    playing_ = false;
    set_current_frame(0);
}

void movie_clip::advance_sec(double in_seconds) {
    if (!playing_ || frames_.size() < 1 || in_seconds <= 0) return;
    double frame_len = 1.0 / fps_;
    frame_time_ += in_seconds;
    bool completed = false;
    // At 10 fps, 0.25 s from the start of frame 0 reaches frame 2 with about 0.05 s left.
    while (frame_time_ >= frame_len) {
        frame_time_ -= frame_len;
        if (current_ + 1 < num_frames()) {
            ++current_;
        } else if (loop_) {
            current_ = 0;
            // Several loops within one step still raise COMPLETE once.
            completed = true;
        } else {
            // The last frame has been shown for its whole time.
            playing_ = false;
            frame_time_ = 0;
            completed = true;
            break;
        }
    }
    set_texture(frames_[current_]);
    // The listener may dispose this clip; nothing of it is touched after.
    if (completed) dispatch_event(display_events::COMPLETE);
}

void movie_clip::dispose() {
    juggler::main().remove(this);
    image::dispose();
}

}  // namespace rt
