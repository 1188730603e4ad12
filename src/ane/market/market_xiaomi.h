#pragma once
// The Xiaomi store: its login gives the player's user id and opens the
// first screen; its payments complete the cash purchases.
#include <functional>
#include <memory>

#include "ane/market/market_abstract.h"
#include "com/peko/xiaomi/extensionxiaomi.h"
#include "logic/shop/cash_goods/cash_goods_manager.h"

namespace ane::market {

class market_xiaomi : public market_abstract {
public:
    // Opens the game's first screen after the store login, whatever it answered.
    using open_first_screen_fn = std::function<void()>;

    explicit market_xiaomi(open_first_screen_fn in_open_first_screen);

    // Starts the store login with the game's store settings; a later call
    // (the player asking again after a login that gave no id) opens the
    // store anew and logs in again.
    bool init() override;
    // False for no goods and while another purchase runs.
    bool buy(goods_ptr in_goods) override;
    // Asks the store for the payment of the purchase in progress.
    bool buy_internal() override;
    std::string market_name() const override { return logic::shop::cash_goods::cash_goods_manager::MARKET_XIAOMI; }

private:
    void on_login_answer(const std::string& in_level);

    open_first_screen_fn open_first_screen_;
    std::unique_ptr<com::peko::xiaomi::extensionxiaomi> extension_;
    rt::subscription login_answer_;
    rt::subscription buy_answer_;
};

}  // namespace ane::market
