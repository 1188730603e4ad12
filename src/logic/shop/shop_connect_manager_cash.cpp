// The shop's requests about real-money purchases: the order record, the
// credit of a paid order, and the purchase progress marks.
#include "loading/loading_manager.h"
#include "logic/Session.h"
#include "logic/game/game_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/util/answer_reader.h"
#include "logic/network/http_connect.h"
#include "logic/shop/cash_goods/cash_goods_manager.h"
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
    loading::loading_hold circle = loading::loading_manager::getInstance().show_circle();
    if (!player_request::send(PacketIDManager::PACKET_BUY_CASH_GOODS_REQ, std::move(fields),
                              [](const std::vector<std::string>& in_answer) {
                                  getInstance().on_buy_cash_goods_ans(in_answer);
                              }))
        return false;
    cash_circle_ = std::move(circle);
    return true;
}

void shop_connect_manager::on_buy_cash_goods_ans(const std::vector<std::string>& in_answer) {
    cash_circle_.release();
    const util::answer_reader answer(in_answer);
    const std::optional<std::string> product_id = answer.text(2);
    // The player is told only once the server has credited the order; a
    // refused credit is not passed over in silence.
    if (answer.size() < 3 || answer.text(1) != ANSWER_OK || !product_id) {
        Session::getInstance().show_error_popup();
        return;
    }
    show_cash_purchase_complete(*product_id);
    cash_goods::cash_goods_manager::getInstance().refresh_after_buy(*product_id);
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
