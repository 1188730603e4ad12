#pragma once
// The HUD icons behind a stage's first clear wear the padlock of
// ui/hud_icon's locked icon.
#include "ui/hud_icon/locked_icon.h"

namespace stages::world::hud {

using ui::hud_icon::locked_icon;

}  // namespace stages::world::hud
