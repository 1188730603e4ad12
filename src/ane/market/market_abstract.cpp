#include "ane/market/market_abstract.h"

#include "logic/network/PacketIDManager.h"
#include "logic/log/log.h"
#include "logic/network/http_connect.h"
#include "logic/shop/cash_goods/cash_goods_manager.h"
#include "logic/shop/cash_goods/confirmed_purchases.h"
#include "logic/user/user_data.h"
#include "loading/loading_manager.h"

namespace ane::market {

namespace {
using logic::network::http_connect;
using logic::network::PacketIDManager;
using logic::shop::cash_goods::cash_goods_manager;
using logic::shop::cash_goods::confirmed_purchases;

constexpr const char* TAG = "market";

constexpr const char* ANSWER_OK = "ok";
}  // namespace

std::vector<std::string> split_fields(const std::string& in_level) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t bar; (bar = in_level.find('|', start)) != std::string::npos; start = bar + 1)
        fields.push_back(in_level.substr(start, bar - start));
    fields.push_back(in_level.substr(start));
    return fields;
}

bool market_abstract::start_purchase(goods_ptr in_goods) {
    if (!in_goods || is_buying()) return false;
    buy_goods_data_ = std::move(in_goods);
    order_id_.clear();
    ++purchase_serial_;
    circle_ = loading::loading_manager::getInstance().show_circle();
    send_order_id_get_req();
    return true;
}

void market_abstract::reset_buy_info() {
    buy_goods_data_.reset();
    order_id_.clear();
}

void market_abstract::send_order_id_get_req() {
    // Forced: a purchase also needs its order id while playing offline.
    http_connect::getInstance().send(
        PacketIDManager::PACKET_ORDER_ID_GET_REQ, rt::http_form{},
        [this, alive = alive_.watch(), purchase = purchase_serial_](
            const std::vector<std::string>& in_answer) {
            if (alive) on_order_id_ans(purchase, in_answer);
        },
        true, true);
}

void market_abstract::on_order_id_ans(std::uint64_t in_purchase, const std::vector<std::string>& in_answer) {
    if (in_purchase != purchase_serial_ || !is_buying()) return;
    if (in_answer.size() < 2 || in_answer[1].empty()) {
        buy_fail();
        return;
    }
    order_id_ = in_answer[1];
    if (!buy_internal()) buy_fail();
}

void market_abstract::on_buy_answer(const std::vector<std::string>& in_fields) {
    circle_.release();
    // Only a purchase whose payment the store was asked for can end here.
    if (!is_buying() || order_id_.empty()) return;
    if (!in_fields.empty() && in_fields.front() == ANSWER_OK)
        buy_complete();
    else
        buy_fail();
}

void market_abstract::buy_fail() {
    circle_.release();
    reset_buy_info();
}

void market_abstract::buy_complete() {
    if (!is_buying()) return;
    const std::string& product_id = buy_goods_data_->product_id();
    // Kept on disk before anything is delivered, so a kill from here on
    // leaves the paid purchase to the next start; the delivery ends it.
    if (!confirmed_purchases::getInstance().keep(
            {product_id, order_id_, market_name(), logic::user::user_data::getInstance().uid()}))
        logic::log::log::getInstance().print_trace(TAG, "the paid order could not be kept: " + order_id_);
    cash_goods_manager::getInstance().add_goods_after_buy_success(product_id, order_id_, true, market_name());
    rt::payload bought;
    bought.set("order_id", order_id_);
    bought.set("product_id", buy_goods_data_->product_id());
    bought.set("payment_type", PAYMENT_TYPE);
    // Cleared first, so a listener may start the next purchase at once.
    reset_buy_info();
    dispatch_event(EVENT_BUY_COMPLETE, std::move(bought));
}

}  // namespace ane::market
