#pragma once
// The ruby price button of a raised card whose challenge is not met: it
// always asks before buying.
#include "ui/dress_room/card/btn/btn_buy_abstract.h"
#include "runtime/text/text_field.h"

namespace ui::dress_room::card::btn {

class btn_buy_ruby : public btn_buy_abstract {
public:
    btn_buy_ruby(enable_fn in_enable_click, const std::shared_ptr<rt::texture>& in_texture)
        : btn_buy_abstract(std::move(in_enable_click), in_texture, true) {}
    bool check_buy(bool in_need_confirm) override;
    bool clear() override;

    const std::shared_ptr<rt::text_field>& txt_caption() const { return txt_caption_; }

protected:
    ui::shop::price_view::look price_look() const override;
    void init_text() override;

private:
    std::shared_ptr<rt::text_field> txt_caption_;
};

}  // namespace ui::dress_room::card::btn
