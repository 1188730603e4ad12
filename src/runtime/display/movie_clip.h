#pragma once
// A frame animation from an ordered texture list: frame rate (changeable),
// loop, play, stop, current frame, playing; "complete" is raised once the
// last frame has played. It moves on the juggler it is added to.
#include <memory>
#include <vector>

#include "runtime/anim/animatable.h"
#include "runtime/display/image.h"

namespace rt {

class movie_clip : public image, public animatable {
public:
    movie_clip(std::vector<std::shared_ptr<rt::texture>> in_frames, double in_fps = 24);

    double fps() const { return fps_; }
    void set_fps(double in_fps);
    bool loop() const { return loop_; }
    void set_loop(bool in_loop) { loop_ = in_loop; }
    int num_frames() const { return static_cast<int>(frames_.size()); }
    int current_frame() const { return current_; }
    void set_current_frame(int in_frame);
    void play() { playing_ = true; }
    // Stops and goes back to frame 0.
    void stop();
    void pause() { playing_ = false; }
    bool is_playing() const { return playing_; }

    void advance_sec(double in_seconds) override;
    void dispose() override;

private:
    std::vector<std::shared_ptr<rt::texture>> frames_;
    double fps_;
    bool loop_ = true;
    bool playing_ = true;
    int current_ = 0;
    double frame_time_ = 0;   // time spent in the current frame
};

}  // namespace rt
