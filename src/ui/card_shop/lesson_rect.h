#pragma once
// Where a control of a card screen stands, as the card lessons take it to
// open the mask's hole over it: {x, y, width, height} in the space of the
// GPU layers (design units), which the tutorial's mask shares. Read from
// the control's place on screen, so a control inside a moved or scaled
// group is found where it is drawn; ask once the popup stands still.
#include "runtime/display/display_object.h"
#include "runtime/events/payload.h"

namespace ui::card_shop {

rt::payload lesson_rect(const rt::display_object& in_control);

}  // namespace ui::card_shop
