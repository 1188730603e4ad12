#pragma once
// What both start screens do with the heart a start spends: without one,
// the hearts waiting in the message box are offered first (Cancel opens
// the shop's heart tab, OK the message box), else the heart tab opens at
// once; with one, the heart flies from the stat bar's heart counter (the
// popup's top-left corner) onto the start button.
#include <functional>
#include <memory>

#include "runtime/anim/tween.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"

namespace ui::popups::start_info::heart_road {

inline constexpr double HEART_SIZE = 60;
inline constexpr double FLIGHT_SECONDS = 0.8;

// Hearts wait in the message box: a heart message held, or, before the
// list has come, the login-time count of heart messages.
bool hearts_wait();
void offer_hearts();

// The hidden 60 x 60 heart the flight moves, added to in_popup itself.
std::shared_ptr<rt::image> make_heart(const std::shared_ptr<rt::container>& in_popup);

// Starts the 0.8 s flight of in_heart to (in_to_x, in_to_y) on the main
// juggler; in_done runs at its end, the heart hidden. The caller keeps the
// tween to remove it when it goes first.
std::shared_ptr<rt::tween> fly(const std::shared_ptr<rt::image>& in_heart, double in_to_x, double in_to_y,
                               std::function<void()> in_done);

}  // namespace ui::popups::start_info::heart_road
