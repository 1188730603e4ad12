#pragma once
// The world map's HUD icons are drawn by the icon base of ui/hud_icon
// (figure, touch rule, badge), which screens outside the map use as well.
#include "ui/hud_icon/icon_abstract.h"

namespace stages::world::hud {

using ui::hud_icon::alarm;
using ui::hud_icon::icon_abstract;

}  // namespace stages::world::hud
