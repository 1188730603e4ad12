#pragma once
// A booster item the player taps during a run (time stop, firework,
// bridge): a card button with the item's picture on it, which pulses while
// the heroine struggles. A tap uses the item when the run allows it, and
// moves the item guide on while it points here.
#include <cstdint>
#include <memory>

#include "obj/item/item_base.h"

namespace stages::game {
class ibrain;
}
namespace ui::tween {
class tween_scale_repeat;
}
namespace ui::util::gpu {
class button;
}

namespace obj::item {

class item_active : public item_base {
public:
    static constexpr double IMG_X = 5;
    static constexpr double IMG_Y = 15;
    static constexpr double IMG_SIZE = 100;
    static constexpr double PULSE_SCALE = 1.3;
    static constexpr double PULSE_DURATION = 0.1;

    item_active(stages::game::ibrain& in_brain, std::uint32_t in_index);
    ~item_active() override;

    // The card button, then the item's picture on it.
    void init() override;
    // The pulse, made on the first start at the widget's position then;
    // false while the button is disabled.
    bool start_ani() override;
    // Back to the scale and position the pulse was made at; false before
    // any pulse.
    bool stop_ani() override;
    // Releases the button and the pulse, then the picture.
    void clear() override;
    // Whether the run is where a tap may use an item: on the game screen,
    // in time-stop mode.
    bool is_enable_state();

    const std::shared_ptr<ui::util::gpu::button>& btn() const { return btn_; }

private:
    void on_click();
    // Spends the item in the run; nothing when the item logic refuses.
    void use();

    stages::game::ibrain& brain_;
    std::shared_ptr<ui::util::gpu::button> btn_;
    std::unique_ptr<ui::tween::tween_scale_repeat> tween_;
};

// The manual items differ only by their index.
class time_stop : public item_active {
public:
    explicit time_stop(stages::game::ibrain& in_brain);
};

class firework : public item_active {
public:
    explicit firework(stages::game::ibrain& in_brain);
};

class bridge : public item_active {
public:
    explicit bridge(stages::game::ibrain& in_brain);
};

}  // namespace obj::item
