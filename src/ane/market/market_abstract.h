#pragma once
// The store-independent part of a phone store: the cash purchase that asks
// the game server for an order id, lets the store take the payment and
// then delivers the goods. One purchase runs at a time: a purchase asked
// for while one runs is refused, so a payment already under way is never
// replaced and lost, and every answer is applied only to the purchase it
// belongs to.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "loading/loading_hold.h"
#include "logic/shop/cash_goods/cash_goods_data.h"
#include "runtime/core/liveness.h"
#include "runtime/events/event_dispatcher.h"

namespace ane::market {

class market_abstract : public rt::event_dispatcher {
public:
    using goods_ptr = std::shared_ptr<const logic::shop::cash_goods::cash_goods_data>;

    // Raised on the store object with {order_id, product_id, payment_type}
    // once a payment is delivered.
    static constexpr const char* EVENT_BUY_COMPLETE = "event_buy_complete";
    static constexpr const char* PAYMENT_TYPE = "Alipay";

    market_abstract() = default;
    ~market_abstract() override = default;
    market_abstract(const market_abstract&) = delete;
    market_abstract& operator=(const market_abstract&) = delete;

    // A store of its own starts its login here; the base has none.
    virtual bool init() { return false; }
    // A store of its own starts a purchase here; the base has none.
    virtual bool buy(goods_ptr in_goods) { return false; }
    // A store of its own takes the payment here; the base has none.
    virtual bool buy_internal() { return false; }

    bool is_buying() const { return buy_goods_data_ != nullptr; }
    // The market a paid purchase is credited under.
    virtual std::string market_name() const = 0;
    const std::string& order_id() const { return order_id_; }
    const goods_ptr& buy_goods_data() const { return buy_goods_data_; }

protected:
    // Takes in_goods as the purchase in progress and asks for its order id;
    // false, changing nothing, while another purchase runs.
    bool start_purchase(goods_ptr in_goods);
    void reset_buy_info();
    void send_order_id_get_req();
    // The store's answer to the payment, split on "|".
    void on_buy_answer(const std::vector<std::string>& in_fields);
    void buy_fail();
    void buy_complete();

    std::string order_id_;
    goods_ptr buy_goods_data_;

private:
    void on_order_id_ans(std::uint64_t in_purchase, const std::vector<std::string>& in_answer);

    // Tells one purchase from the next, so a late answer cannot touch a newer one.
    std::uint64_t purchase_serial_ = 0;
    loading::loading_hold circle_;
    // The request queue's callbacks hold this weakly.
    rt::liveness alive_;
};

// A status level of a store as its "|"-separated fields.
std::vector<std::string> split_fields(const std::string& in_level);

}  // namespace ane::market
