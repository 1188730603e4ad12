#pragma once
// A small speech bubble: a picture with a few lines of black text over it.
// It pops in with a bounce at its home position and, when asked, shrinks
// away by itself 1.5 s later. Padlocks hold one to say when their feature
// opens; screens may also place one alone above any picture (they read
// width() to centre it).
#include <memory>
#include <string>

#include "runtime/core/timers.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"
#include "ui/tween/tween_scale.h"

namespace ui::popups::survival_start_info::item::slot {

class msg_small : public rt::container {
public:
    static constexpr double TEXT_WIDTH = 211;
    static constexpr double TEXT_HEIGHT = 103;
    static constexpr double TEXT_SIZE = 22;
    static constexpr double AUTO_HIDE_MS = 1500;
    static constexpr double POP_SECONDS = 0.3;
    static constexpr double POP_START_SCALE = 0.3;

    msg_small(const std::shared_ptr<rt::texture>& in_texture, const std::string& in_text);
    ~msg_small() override;

    // Sets and remembers the home position.
    void set_pos(double in_x, double in_y);
    // Pops in at home; with in_auto_hide it shrinks away 1.5 s later. A
    // show while up starts both over.
    void show(bool in_auto_hide);
    // Nothing when already hidden; otherwise shrinks away (animated) or
    // goes at once.
    void hide(bool in_animate = false);
    void set_text(const std::string& in_text);
    const std::string& text() const;
    bool clear();

    double home_x() const { return home_x_; }
    double home_y() const { return home_y_; }

private:
    void stop_all();
    void finish_hide();

    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::text_field> txt_;
    ui::tween::tween_scale tween_;
    rt::timer_handle auto_hide_;
    double home_x_ = 0;
    double home_y_ = 0;
};

}  // namespace ui::popups::survival_start_info::item::slot
