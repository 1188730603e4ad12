#pragma once
// One row of the fail form's check list: the target's icon, the player's
// value against the target ("1,250/3,000"), coloured by whether it was
// reached, and a check mark.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/gpu/check_gpu.h"

namespace stages::game::result::fail::mission {

class detail_gpu : public rt::container {
public:
    static constexpr int TYPE_DISTANCE = 0;
    static constexpr int TYPE_SCORE = 1;
    static constexpr int TYPE_ITEM = 2;
    static constexpr std::uint32_t TEXT_COLOR_SUCCESS = 0x0ADECF;
    static constexpr std::uint32_t TEXT_COLOR_FAIL = 0x7D1B24;
    static constexpr double ICON_WIDTH = 51;
    static constexpr double ICON_HEIGHT = 48;
    static constexpr double WIDTH = 400;

    detail_gpu();

    // Fills and shows the row; the tile index names the icon of TYPE_ITEM.
    // Without a picture the row has no icon.
    // Always true.
    bool set_info(int in_type, double in_my_value, double in_target_value, std::uint32_t in_tile_index = 0);
    void hide() { set_visible(false); }
    bool clear();

    bool is_complete() const { return is_complete_; }
    const std::shared_ptr<rt::image>& icon() const { return img_icon_; }
    const std::shared_ptr<rt::text_field>& txt() const { return txt_; }
    const std::shared_ptr<ui::gpu::check_gpu>& check() const { return check_; }

private:
    std::shared_ptr<rt::image> img_icon_;
    std::shared_ptr<rt::text_field> txt_;
    std::shared_ptr<ui::gpu::check_gpu> check_;
    bool is_complete_ = false;
};

}  // namespace stages::game::result::fail::mission
