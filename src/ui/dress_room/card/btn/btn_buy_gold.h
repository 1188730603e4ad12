#pragma once
// The gold price button of a raised card whose challenge is met: a tap
// buys at once; the dress room's lock asks first.
#include "ui/dress_room/card/btn/btn_buy_abstract.h"

namespace ui::dress_room::card::btn {

class btn_buy_gold : public btn_buy_abstract {
public:
    btn_buy_gold(enable_fn in_enable_click, const std::shared_ptr<rt::texture>& in_texture)
        : btn_buy_abstract(std::move(in_enable_click), in_texture, false) {}
    bool check_buy(bool in_need_confirm) override;

protected:
    ui::shop::price_view::look price_look() const override;
};

}  // namespace ui::dress_room::card::btn
