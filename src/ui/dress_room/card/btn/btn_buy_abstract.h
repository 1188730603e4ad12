#pragma once
// The price button of a raised set card: it shows the price of the set's
// goods in one currency (during a sale the list price struck through and
// the sale price on a badge) and buys the set when pressed. Before buying
// it reads the price again; a promotion it showed that has ended is asked
// about first, and the purchase goes on at the new price after OK.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "logic/shop/cost_data.h"
#include "runtime/display/container.h"
#include "ui/dress_room/set_purchase.h"
#include "ui/shop/price_view.h"
#include "ui/util/gpu/button.h"

namespace ui::dress_room::card::btn {

class btn_buy_abstract : public rt::container {
public:
    // Taps are ignored while this answers false (the list is moving).
    using enable_fn = std::function<bool()>;

    btn_buy_abstract(enable_fn in_enable_click, const std::shared_ptr<rt::texture>& in_texture, bool in_is_ruby);
    // Builds the pieces; call once owned by a shared_ptr.
    void init();

    // Remembers the set, reads its price and shows the button.
    void show(std::uint32_t in_full_set_index);
    void hide() { set_visible(false); }
    // Starts a purchase of the set; false when nothing was started.
    virtual bool check_buy(bool in_need_confirm) = 0;
    virtual bool clear();

    std::uint32_t full_set_index() const { return full_set_index_; }
    double price() const { return price_to_pay_; }
    bool is_ruby() const { return is_ruby_; }
    const std::shared_ptr<ui::util::gpu::button>& button() const { return btn_; }
    const std::shared_ptr<ui::shop::price_view>& price_view() const { return price_view_; }

protected:
    virtual ui::shop::price_view::look price_look() const = 0;
    // Subclasses add their own pieces (a caption) here.
    virtual void init_text() {}
    // Reads the price again; false for a set without goods.
    bool refresh();
    // False, with the promotion question shown, when a promotion the
    // button showed has ended; its OK runs the purchase again.
    bool check_event_expired();
    // The purchase itself, after the question where one is asked.
    void buy();

    enable_fn enable_click_;
    bool is_ruby_;
    std::uint32_t full_set_index_ = 0;
    double price_to_pay_ = 0;
    set_purchase::promotion_flags flags_;
    bool need_confirm_ = true;
    std::shared_ptr<rt::texture> texture_;
    std::shared_ptr<ui::util::gpu::button> btn_;
    std::shared_ptr<ui::shop::price_view> price_view_;

private:
    void on_press();
    void buy_retry();
};

}  // namespace ui::dress_room::card::btn
