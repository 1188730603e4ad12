#pragma once
// Purchases paid with rubies or gold. What a purchase gives is applied on
// the device ahead of the server's answer, so the bought goods are owned
// at once; offline that local apply is the whole purchase.
#include <cstdint>
#include <string>
#include <vector>

#include "loading/loading_hold.h"
#include "logic/shop/shop_enum.h"

namespace logic::shop {

class shop_connect_manager {
    struct guard {};

public:
    explicit shop_connect_manager(guard) {}
    shop_connect_manager(const shop_connect_manager&) = delete;
    shop_connect_manager& operator=(const shop_connect_manager&) = delete;

    static shop_connect_manager& getInstance();

    // Applies in_count of the goods locally by its category: full hearts,
    // one more heart slot, gold, a booster item (owned and selected for the
    // next run) or hearts beyond the slots. False for goods whose category
    // has no local apply, or without a catalogue row.
    bool buy_ahead_of_time(goods_id in_type, std::uint32_t in_count);

    // Real-money purchases (shop_connect_manager_cash.cpp).
    // The package offer popups a completed store purchase closes.
    static constexpr unsigned PACKAGE_POPUPS[] = {52, 53, 93, 94, 95, 96};
    // Records the order on the server, also while server use is off. True.
    bool send_buy_record_save_req(const std::string& in_product_id, const std::string& in_order_id);
    // Asks the server to credit the order under the loading circle; its
    // "ok" reads the goods back and tells the player, a refusal shows the
    // error popup. False, and nothing sent, while server use is off.
    bool buy_cash_goods_req(const std::string& in_product_id, const std::string& in_order_id,
                            const std::string& in_market);
    // Purchase progress marks; their answers are not read. True.
    bool purchase_ing_start(const std::string& in_product_id);
    bool purchase_ing_end();
    // Closes the package offers and shows the completion message of the product.
    void show_cash_purchase_complete(const std::string& in_product_id) const;

private:
    void on_buy_cash_goods_ans(const std::vector<std::string>& in_answer);

    loading::loading_hold cash_circle_;
};

}  // namespace logic::shop
