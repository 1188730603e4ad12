#pragma once
// The star figure of a stage button that holds stars: one of three clips
// (one, two or three stars), shown with its first animation, or landing
// with "fall" and settling with "normal" when the challenge moves past the
// stage. Touches on the figure tap the button.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"

namespace ui::gpu {
class decoration;
}

namespace stages::world::worldmap::stage_btn {

class star : public rt::container {
public:
    static constexpr const char* ANI_FALL = "fall";
    static constexpr const char* ANI_NORMAL = "normal";

    explicit star(std::function<void()> in_click_callback);
    ~star() override;

    // 1 to 3: that clip current and shown, the figure visible; true. Any
    // other count hides every clip and keeps the current one: false.
    bool set_info(std::uint32_t in_star_count);
    void hide();
    bool play_fall_ani();
    bool clear();

    // The clip shown for 1 to 3 stars; null before the figure is built.
    ui::gpu::decoration* clip(std::uint32_t in_star_count) const;
    ui::gpu::decoration* current() const { return current_; }
    const std::string& last_ani() const { return last_ani_; }

private:
    void build();
    void hide_clips();
    void on_touch(rt::event& in_event);
    void on_complete();

    std::function<void()> click_callback_;
    std::array<std::shared_ptr<ui::gpu::decoration>, 3> clips_;
    ui::gpu::decoration* current_ = nullptr;
    std::string last_ani_;
    rt::subscription added_;
    rt::subscription touch_;
    std::array<rt::subscription, 3> complete_;
};

}  // namespace stages::world::worldmap::stage_btn
