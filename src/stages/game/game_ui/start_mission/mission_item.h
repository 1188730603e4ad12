#pragma once
// One icon of the start-mission panel, with its required count when it has one.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"

namespace stages::game::game_ui::start_mission {

class mission_item : public rt::container {
public:
    // The count text exists only for a count other than 0.
    mission_item(const std::shared_ptr<rt::texture>& in_texture, std::uint32_t in_count);

    bool set_info(bool in_show_count, double in_x, double in_y, double in_width, double in_height);
    bool clear();

    const rt::image* icon() const { return img_icon_.get(); }
    const rt::text_field* count_text() const { return txt_count_.get(); }

private:
    std::shared_ptr<rt::image> img_icon_;
    std::shared_ptr<rt::text_field> txt_count_;
};

}  // namespace stages::game::game_ui::start_mission
