#pragma once
// The little looping "loading" skeleton shown by the loading circle and the
// tips screen, in its 150 x 152 box. It loads its file itself and is seen
// once that has arrived; a play asked for before then starts on arrival.
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/io/load_handle.h"
#include "runtime/skeleton/armature.h"

namespace loading {

class loading_animation : public rt::container {
public:
    static constexpr double BOX_WIDTH = 150;
    static constexpr double BOX_HEIGHT = 152;
    static constexpr const char* SKELETON_PATH = "skeleton_anim/loading/loading";
    static constexpr const char* ARMATURE_NAME = "loading";

    // Starts loading the skeleton below the resource root.
    loading_animation();

    void play();
    void stop();
    bool playing() const { return playing_; }
    // Null until the skeleton has loaded (and for good when it failed).
    const std::shared_ptr<rt::armature>& clip() const { return clip_; }

private:
    void on_loaded();

    std::shared_ptr<rt::armature> clip_;
    bool playing_ = false;
    rt::load_handle load_;
};

}  // namespace loading
