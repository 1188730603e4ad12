#pragma once
// A black full-screen pulse over the background: the struggle plays it
// once a counted second while the heroine is blocked.
#include <memory>

#include "runtime/anim/tween.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"

namespace stages::game::bg {

class help_bg : public rt::container {
public:
    static constexpr double DURATION = 0.4;

    help_bg();
    // Plays one pulse from transparent, also when one is playing.
    void show();
    void hide();
    bool clear();

private:
    void fade(double in_to, bool in_then_out);

    std::shared_ptr<rt::image> img_;
    std::shared_ptr<rt::tween> tween_;
};

}  // namespace stages::game::bg
