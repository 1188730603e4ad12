#pragma once
// The level line of the dress room's stat panel: the level word with the
// set's level (or the top-level word) and a gauge filling towards the next
// level.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/gauge_image.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"

namespace ui::dress_room {

class level : public rt::container {
public:
    level(const std::shared_ptr<rt::texture>& in_gauge, const std::shared_ptr<rt::texture>& in_gauge_bg);

    // False for a set without level rows; the line then stays as it was.
    bool refresh(std::uint32_t in_full_set_index, std::int64_t in_exp);
    bool clear();

    const std::shared_ptr<rt::text_field>& txt_level() const { return txt_level_; }
    const std::shared_ptr<rt::gauge_image>& gauge() const { return gauge_; }

private:
    std::shared_ptr<rt::text_field> txt_level_;
    std::shared_ptr<rt::image> gauge_bg_;
    std::shared_ptr<rt::gauge_image> gauge_;
};

}  // namespace ui::dress_room
