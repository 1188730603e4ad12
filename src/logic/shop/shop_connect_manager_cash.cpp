// The shop's requests about real-money purchases: the order record, the
// credit of a paid order, and the purchase progress marks.
#include <memory>

#include "loading/loading_manager.h"
#include "logic/Session.h"
#include "logic/game/game_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/util/answer_reader.h"
#include "logic/network/http_connect.h"
#include "logic/shop/cash_goods/cash_goods_manager.h"
#include "logic/shop/cash_goods/confirmed_purchases.h"
#include "logic/shop/shop_connect_manager.h"
#include "logic/user/player_request.h"
#include "logic/user/user_data.h"
#include "logic/util/text_lookup.h"

namespace logic::shop {

namespace {
using network::PacketIDManager;
using user::player_request;

constexpr const char* ANSWER_OK = "ok";
}  // namespace

bool shop_connect_manager::send_buy_record_save_req(const std::string& in_product_id, const std::string& in_order_id) {
    rt::http_form fields;
    fields.add("uid", user::user_data::getInstance().uid());
    fields.add("product_id", in_product_id);
    fields.add("order_id", in_order_id);
    // Forced: the server learns of every paid order, also in client mode.
    network::http_connect::getInstance().send(PacketIDManager::PACKET_BUY_RECORD_SAVE_REQ, std::move(fields), {}, true,
                                              true);
    return true;
}

bool shop_connect_manager::buy_cash_goods_req(const std::string& in_product_id, const std::string& in_order_id,
                                              const std::string& in_market) {
    rt::http_form fields = player_request::fields();
    fields.add("product_id", in_product_id);
    fields.add("order_id", in_order_id);
    fields.add("market", in_market);
    // Each credit holds the circle until its own answer.
    auto circle = std::make_shared<loading::loading_hold>(loading::loading_manager::getInstance().show_circle());
    return player_request::send(PacketIDManager::PACKET_BUY_CASH_GOODS_REQ, std::move(fields),
                                [circle, in_product_id, in_order_id](const std::vector<std::string>& in_answer) {
                                    circle->release();
                                    getInstance().on_buy_cash_goods_ans(in_product_id, in_order_id, in_answer);
                                });
}

void shop_connect_manager::on_buy_cash_goods_ans(const std::string& in_product_id, const std::string& in_order_id,
                                                 const std::vector<std::string>& in_answer) {
    const util::answer_reader answer(in_answer);
    const std::optional<std::string> product_id = answer.text(2);
    // The player is told only once the server has credited the order; a
    // refused credit, or one for other goods than asked, is not passed
    // over in silence. The server has given its word on the order either
    // way: the device no longer keeps it for a later delivery.
    if (answer.size() < 3 || answer.text(1) != ANSWER_OK || product_id != in_product_id) {
        cash_goods::confirmed_purchases::getInstance().forget(in_order_id);
        Session::getInstance().show_error_popup();
        return;
    }
    cash_goods::cash_goods_manager& goods = cash_goods::cash_goods_manager::getInstance();
    goods.apply_credit(in_product_id, in_order_id);
    show_cash_purchase_complete(in_product_id);
    goods.refresh_after_buy(in_product_id);
}

void shop_connect_manager::show_cash_purchase_complete(const std::string& in_product_id) const {
    game::game_manager& manager = game::game_manager::getInstance();
    for (const unsigned kind : PACKAGE_POPUPS) manager.hide_popup(kind);
    const char* text = cash_goods::cash_goods_manager::is_ruby(in_product_id) ? "TXT_PHRCUASE_COMPLETE"
                                                                              : "TXT_PURCHASE_PACKAGE_COMPLETE";
    Session::getInstance().show_error_popup(util::text_lookup::get(text));
}

bool shop_connect_manager::purchase_ing_start(const std::string& in_product_id) {
    rt::http_form fields;
    fields.add("uid", player_request::uid());
    fields.add("product_id", in_product_id);
    fields.add("db_idx", player_request::db_idx());
    player_request::send(PacketIDManager::PACKET_PURCHASE_ING_START_REQ, std::move(fields));
    return true;
}

bool shop_connect_manager::purchase_ing_end() {
    player_request::send(PacketIDManager::PACKET_PURCHASE_ING_END_REQ, player_request::fields());
    return true;
}

}  // namespace logic::shop
