#pragma once
// The marker the world map puts over the challenge stage: a larger,
// glowing plate with the stage level that taps through to the stage's own
// button.
#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"

namespace stages::world::worldmap::stage_btn {

class play_stage : public rt::container {
public:
    static constexpr double SIZE = 104;

    play_stage();

    void set_info(std::uint32_t in_level, bool in_is_bonus);
    void set_action(std::function<bool()> in_action) { action_ = std::move(in_action); }
    void show();
    void hide();
    // Runs the tap; false while hidden or without an action.
    bool press();
    bool clear();

    std::uint32_t level() const { return level_; }

private:
    void build();

    std::uint32_t level_ = 0;
    std::function<bool()> action_;
    std::shared_ptr<rt::container> body_;
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::text_field> txt_level_;
    rt::subscription touch_;
};

}  // namespace stages::world::worldmap::stage_btn
