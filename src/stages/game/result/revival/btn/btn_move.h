#pragma once
// The add-moves buttons of a revival: the heroine comes back with extra
// moves, priced by how much of the stage was done. btn_move_some offers
// a third of the moves used, btn_move_many half of them, at higher prices.
#include <cstdint>
#include <functional>
#include <memory>

#include "logic/shop/shop_enum.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"
#include "stages/game/result/revival/btn/btn_price.h"

namespace ui::util::gpu {
class button;
}

namespace stages::game::result::revival::btn {

class btn_move : public rt::container {
public:
    btn_move(std::shared_ptr<rt::texture> in_texture, std::function<void()> in_on_click);
    ~btn_move() override;

    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // The moves on offer and the goods of the completion ratio, priced by
    // the shop. True.
    bool refresh(std::uint32_t in_add_count, double in_ratio);
    // Shows and charges the own price plus the selected items'. True.
    bool set_additional_cost(std::uint32_t in_extra);
    void reset();
    bool clear();

    std::uint32_t add_count() const { return add_count_; }
    std::uint32_t total_cost() const { return price_.total_cost(); }
    logic::shop::goods_id goods_type() const { return goods_type_; }
    const btn_price& price() const { return price_; }

    const std::shared_ptr<ui::util::gpu::button>& btn() const { return btn_; }
    const std::shared_ptr<rt::text_field>& txt_cost() const { return txt_cost_; }
    const std::shared_ptr<rt::text_field>& txt_add_count() const { return txt_add_count_; }
    const std::shared_ptr<rt::text_field>& txt_title() const { return txt_title_; }

protected:
    virtual logic::shop::goods_id find_goods_type(double in_ratio) const { return logic::shop::shop_enum::TYPE_NONE; }
    virtual std::uint32_t add_count_color() const = 0;
    // Builds the title, the moves text and the price; the variants differ
    // only in the colour of the moves.
    void init_parts();

private:
    void show_price(std::uint32_t in_extra);

    std::function<void()> on_click_;
    std::shared_ptr<ui::util::gpu::button> btn_;
    std::shared_ptr<rt::image> img_cost_icon_;
    std::shared_ptr<rt::text_field> txt_cost_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_add_count_;
    std::uint32_t add_count_ = 0;
    btn_price price_;
    logic::shop::goods_id goods_type_ = logic::shop::shop_enum::TYPE_NONE;
};

// The four price bands of a completion ratio: up to 0.2, 0.5, 0.8, and
// anything else (above 0.8, or not a number).
std::uint32_t ratio_band(double in_ratio);

class btn_move_some : public btn_move {
public:
    btn_move_some(std::shared_ptr<rt::texture> in_texture, std::function<void()> in_on_click);

protected:
    logic::shop::goods_id find_goods_type(double in_ratio) const override;
    std::uint32_t add_count_color() const override { return 0x3FA535; }
};

class btn_move_many : public btn_move {
public:
    btn_move_many(std::shared_ptr<rt::texture> in_texture, std::function<void()> in_on_click);

protected:
    logic::shop::goods_id find_goods_type(double in_ratio) const override;
    std::uint32_t add_count_color() const override { return 0xE0452F; }
};

}  // namespace stages::game::result::revival::btn
