#pragma once
// The root of the GPU display tree: it carries the GPU layers, waits until
// the fonts are ready before it starts the game manager, and runs the
// game's one global frame handler, which measures the frame time and
// drives the skeleton animations and the button press springs.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"

class gpu_main : public rt::container {
    struct guard {};

public:
    explicit gpu_main(guard);

    // Made once by the document root and put on the stage's GPU root.
    static std::shared_ptr<gpu_main> create();

private:
    void on_added_to_stage();
    void on_font_complete_load();
    void on_enter_frame();

    rt::subscription added_listener_;
    rt::subscription font_listener_;
    rt::subscription frame_listener_;
    // The skeleton clock measures its own time since its last advance.
    double skeleton_advanced_ms_ = 0;
};
