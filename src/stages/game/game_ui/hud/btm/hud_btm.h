#pragma once
// The bottom bar of the game screen with the pause button. Pausing stops
// the run, hides the board and opens the pause popup, whose two answers
// resume the run or leave it for the world map. Its origin is the screen's
// bottom-left corner; the button sits at the bottom right.
#include <memory>

#include "runtime/display/container.h"

namespace stages::game {
class istage_field;
}
namespace ui::util::gpu {
class button;
}

namespace stages::game::game_ui::hud::btm {

class hud_btm : public rt::container {
public:
    static constexpr double SCREEN_WIDTH = 768;
    static constexpr double MARGIN = 16;

    explicit hud_btm(stages::game::istage_field& in_owner);
    ~hud_btm() override;

    // Pauses and opens the pause popup; its callers decide when it may.
    // A popup that cannot open resumes the run at once.
    bool set_pause();
    // Whether the pause button may pause now: not from the end of play on
    // (the goal slide, the end walks, the result...) and not while a
    // tutorial plays.
    bool can_pause() const;
    // Whether the back key or leaving the application may pause now: not
    // from the end of play on; a tutorial does not hold them back.
    bool can_pause_run() const;
    // Nothing to reset between runs.
    void reset() {}
    void set_visible(bool in_visible) { rt::container::set_visible(in_visible); }
    void show() { rt::container::set_visible(true); }
    void hide() { rt::container::set_visible(false); }
    bool clear();

    const std::shared_ptr<ui::util::gpu::button>& btn_pause() const { return btn_pause_; }

private:
    void on_click_pause();
    void resume();
    void exit();

    stages::game::istage_field* owner_;
    std::shared_ptr<ui::util::gpu::button> btn_pause_;
};

}  // namespace stages::game::game_ui::hud::btm
