#pragma once
// The fever's own background: one tall picture shown as three stacked
// copies that scroll down faster than the stage background while the
// fever runs, and start over once the first has left the screen. Hidden
// outside a fever; without its picture it shows and moves nothing.
#include <memory>
#include <vector>

#include "runtime/core/liveness.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/events/event_dispatcher.h"

namespace rt {
class texture;
}

namespace stages::game::bg {

class bg_fever : public rt::container {
public:
    static constexpr int BG_COUNT = 3;
    // Under the images folder.
    static constexpr const char* PICTURE = "bg/bg_fever.jpg";

    bg_fever();
    ~bg_fever() override;

    void show();
    // Placed again, then hidden.
    void hide();
    // The first copy at the bottom of the screen, the others above it;
    // false before the picture has loaded.
    bool reset();
    // Scrolls down by that many px; false while hidden or not loaded.
    bool move(double in_dy);
    // Releases the images; true.
    bool clear();

    double img_height() const { return img_height_; }
    const std::vector<std::shared_ptr<rt::image>>& images() const { return img_vec_; }

private:
    void load();
    void complete_load(const std::shared_ptr<rt::texture>& in_texture);

    std::vector<std::shared_ptr<rt::image>> img_vec_;
    double img_height_ = 0;
    rt::subscription added_;
    rt::liveness load_life_;
};

}  // namespace stages::game::bg
