/*
 * Measures the control against the layer manager's object and packs the result as a record, a
 * snapshot that does not follow later movement.
 */
#include "ui/card_shop/lesson_rect.h"

#include "common_lib/layer/gpu/layer_manager.h"

namespace ui::card_shop {

rt::payload lesson_rect(const rt::display_object& in_control) {
    const rt::rect box = in_control.bounds_in(common_lib::layer::gpu::layer_manager::getInstance().get());
    return rt::payload_record{{"x", box.x}, {"y", box.y}, {"width", box.width}, {"height", box.height}};
}

}  // namespace ui::card_shop
