#pragma once
// One side of a level card: the front with the level's picture, the back
// with its effects. A side squeezes to nothing about its centre when it
// hides animated and unfolds from nothing when it shows animated, a tenth
// of a second each, so two sides make the card's flip.
#include <functional>
#include <memory>

#include "logic/survival/survival_data.h"
#include "runtime/display/container.h"
#include "ui/tween/tween_scale.h"

namespace ui::popups::survival_level {

class slot_abstract : public rt::container {
public:
    static constexpr double FLIP_DURATION = 0.1;

    // in_on_hidden runs when an animated hide ends.
    explicit slot_abstract(std::function<void()> in_on_hidden) : on_hidden_(std::move(in_on_hidden)) {}

    // Where the side stands on its card; a squeeze moves it off and every
    // show or hide starts from here again.
    void set_home(double in_x, double in_y);
    void show(bool in_animated);
    void hide(bool in_animated);
    // The base draws nothing and answers false.
    virtual bool set_info(const logic::survival::survival_data* in_row);
    virtual void clear();

private:
    std::function<void()> on_hidden_;
    ui::tween::tween_scale tween_scale_;
    double home_x_ = 0, home_y_ = 0;
};

}  // namespace ui::popups::survival_level
