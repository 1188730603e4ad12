#pragma once
// The escape button of a revival: the heroine comes back where she
// stopped. It is free once a day (a bubble says so, no price shows);
// otherwise it shows its price, and it pulses to draw the eye.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "logic/shop/shop_enum.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"
#include "stages/game/result/revival/btn/btn_price.h"
#include "ui/tween/tween_scale_repeat.h"

namespace ui::util::gpu {
class button;
}
namespace ui::popups::shop {
class bubble_free;
}

namespace stages::game::result::revival::btn {

class btn_escape : public rt::container {
public:
    // The label's width beside a price, and alone in the free look.
    static constexpr double TXT_WIDTH_NORMAL = 143;
    static constexpr double TXT_WIDTH_FREE = 230;

    btn_escape(std::shared_ptr<rt::texture> in_texture, std::shared_ptr<rt::texture> in_bubble, const std::string& in_label,
               std::function<void()> in_on_click, double in_x, double in_y);
    ~btn_escape() override;

    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Keeps the goods; free while today's free revival is unused
    // (in_did_use_free false), else priced by the shop. False when the
    // shop lacks the goods (the old price stays).
    bool refresh(logic::shop::goods_id in_goods, bool in_did_use_free);
    bool set_additional_cost(std::uint32_t in_extra);
    void reset();
    bool play_btn_ani();
    bool stop_btn_ani();
    bool clear();

    std::uint32_t total_cost() const { return price_.total_cost(); }
    logic::shop::goods_id goods_type() const { return goods_type_; }
    // The revival's own price, without the selected items.
    std::uint32_t revival_only_cost() const { return price_.own_cost(); }
    bool is_free_look() const;

    const std::shared_ptr<ui::util::gpu::button>& btn() const { return btn_; }
    const std::shared_ptr<rt::text_field>& txt() const { return txt_; }
    const std::shared_ptr<rt::text_field>& txt_cost() const { return txt_cost_; }
    const std::shared_ptr<rt::image>& img_cost_icon() const { return img_cost_icon_; }
    const std::shared_ptr<ui::popups::shop::bubble_free>& bubble() const { return bubble_free_; }
    bool is_pulsing() const { return btn_tween_ && btn_tween_->is_playing(); }

private:
    void show_price(std::uint32_t in_extra);

    std::function<void()> on_click_;
    std::shared_ptr<ui::util::gpu::button> btn_;
    std::shared_ptr<rt::text_field> txt_;
    std::shared_ptr<rt::image> img_cost_icon_;
    std::shared_ptr<rt::text_field> txt_cost_;
    std::shared_ptr<ui::popups::shop::bubble_free> bubble_free_;
    std::unique_ptr<ui::tween::tween_scale_repeat> btn_tween_;
    double x_, y_;
    btn_price price_;
    logic::shop::goods_id goods_type_ = logic::shop::shop_enum::TYPE_NONE;
};

}  // namespace stages::game::result::revival::btn
