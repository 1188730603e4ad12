#pragma once
// The frames of the card-screen lessons: gold frames of fixed sizes (and
// two pictures) that a step puts round the control it talks about, and a
// pointing finger on top.
#include <cstdint>
#include <map>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/texture_atlas.h"

namespace ui::gpu {
class decoration;
}

namespace tutorial::ui::tools {

class layer_card_shop : public rt::container {
public:
    static constexpr std::uint32_t TYPE_CLICK_BG = 0;
    static constexpr std::uint32_t TYPE_CONFIRM_BTN = 1;
    static constexpr std::uint32_t TYPE_EQUIP = 2;
    static constexpr std::uint32_t TYPE_EQUIP_BTN = 3;
    static constexpr std::uint32_t TYPE_LIST = 4;
    static constexpr std::uint32_t TYPE_PICK_BTN = 5;
    static constexpr std::uint32_t TYPE_STAT = 6;
    static constexpr std::uint32_t TYPE_SCROLL = 7;
    static constexpr std::uint32_t TYPE_CLICK = 8;
    static constexpr std::uint32_t TYPE_PICK_AGAIN_BTN = 9;
    static constexpr std::uint32_t TYPE_REINFORCE_CARD = 10;
    static constexpr std::uint32_t TYPE_REINFORCE_BTN = 11;
    static constexpr std::uint32_t TYPE_CLOSE_BTN = 12;
    static constexpr std::uint32_t TYPE_CARD_COMPOSE_GIFT_CARD = 13;
    static constexpr std::uint32_t TYPE_CARD_COMPOSE_CLOSE_BTN = 14;
    static constexpr const char* FILE = "skeleton_anim/tutorial/touch_help";
    static constexpr const char* ARMATURE = "touch_help";

    void init(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    // False for a type not in the table; else that frame at (x, y), shown.
    bool show_img(std::uint32_t in_type, double in_x, double in_y);
    // The finger at (x, y), playing; false without it.
    bool show_help_point(double in_x, double in_y);
    void show() { set_visible(true); }
    // Every frame and the finger hidden, then the layer.
    void hide();
    void clear();

    std::shared_ptr<rt::display_object> frame(std::uint32_t in_type) const;
    const std::shared_ptr<::ui::gpu::decoration>& help_point() const { return help_point_; }

private:
    std::map<std::uint32_t, std::shared_ptr<rt::display_object>> frames_;
    std::shared_ptr<::ui::gpu::decoration> help_point_;
};

}  // namespace tutorial::ui::tools
