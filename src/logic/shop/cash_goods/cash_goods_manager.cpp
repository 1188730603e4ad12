#include "logic/shop/cash_goods/cash_goods_manager.h"

#include <algorithm>
#include <array>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/enums.h"
#include "logic/log/log_enum.h"
#include "logic/message/connect_manager.h"
#include "logic/shop/cash_goods/confirmed_purchases.h"
#include "logic/shop/package_info/package_info_manager.h"
#include "logic/shop/shop_connect_manager.h"
#include "logic/shop/shop_manager.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/util/text_lookup.h"
#include "runtime/io/local_store.h"

namespace logic::shop::cash_goods {

namespace {

struct table_row {
    unsigned goods_type;
    const char* product_id;
    const char* name_id;
    double android_price;
    double ios_price;
};

constexpr std::array<table_row, 12> TABLE{{
    {20, cash_goods_manager::PRODUCT_ID_RUBY1, "TXT_RUBY", 2, 6},
    {21, cash_goods_manager::PRODUCT_ID_RUBY2, "TXT_RUBY", 6, 18},
    {22, cash_goods_manager::PRODUCT_ID_RUBY3, "TXT_RUBY", 10, 30},
    {23, cash_goods_manager::PRODUCT_ID_RUBY4, "TXT_RUBY", 18, 50},
    {24, cash_goods_manager::PRODUCT_ID_RUBY5, "TXT_RUBY", 24, 68},
    {25, cash_goods_manager::PRODUCT_ID_RUBY6, "TXT_RUBY", 30, 158},
    {195, cash_goods_manager::PRODUCT_ID_PACKAGE_FIRST, "TXT_PACKAGE_FIRST", 2, 6},
    {196, cash_goods_manager::PRODUCT_ID_PACKAGE_VIP, "TXT_PACKAGE_VIP", 28, 68},
    {190, cash_goods_manager::PRODUCT_ID_PACKAGE_HEART, "TXT_PACKAGE_HEART", 2, 6},
    {193, cash_goods_manager::PRODUCT_ID_PACKAGE_ITEM, "TXT_PACKAGE_ITEM", 2, 6},
    {191, cash_goods_manager::PRODUCT_ID_PACKAGE_CARD_NORMAL, "TXT_PACKAGE_CARD_NORMAL", 2, 6},
    {192, cash_goods_manager::PRODUCT_ID_PACKAGE_CARD_PREMIUM, "TXT_PACKAGE_CARD_PREMIUM", 6, 18},
}};

}  // namespace

cash_goods_manager::cash_goods_manager(guard) {
    const bool ios = enums::is_ios();
    for (const table_row& row : TABLE)
        data_.emplace(row.goods_type,
                      std::make_shared<const cash_goods_data>(row.goods_type, row.product_id,
                                                              ios ? row.ios_price : row.android_price, CURRENCY_CN,
                                                              util::text_lookup::get(row.name_id)));
}

cash_goods_manager& cash_goods_manager::getInstance() {
    return common_lib::owner::application().get<cash_goods_manager>(
        [] { return std::make_unique<cash_goods_manager>(guard{}); });
}

cash_goods_manager::row_ptr cash_goods_manager::get_data(unsigned in_goods_type) const {
    const auto found = data_.find(in_goods_type);
    return found == data_.end() ? nullptr : found->second;
}

cash_goods_manager::row_ptr cash_goods_manager::get_data_using_product_id(const std::string& in_product_id) const {
    const auto found = std::find_if(data_.begin(), data_.end(),
                                    [&](const auto& in_entry) { return in_entry.second->product_id() == in_product_id; });
    return found == data_.end() ? nullptr : found->second;
}

std::string cash_goods_manager::get_product_id(unsigned in_goods_type) const {
    const row_ptr row = get_data(in_goods_type);
    return row ? row->product_id() : "";
}

bool cash_goods_manager::is_ruby(const std::string& in_product_id) {
    static constexpr std::array<const char*, 6> rubies{PRODUCT_ID_RUBY1, PRODUCT_ID_RUBY2, PRODUCT_ID_RUBY3,
                                                       PRODUCT_ID_RUBY4, PRODUCT_ID_RUBY5, PRODUCT_ID_RUBY6};
    return std::any_of(rubies.begin(), rubies.end(), [&](const char* in_id) { return in_product_id == in_id; });
}

bool cash_goods_manager::add_goods_after_buy_success(const std::string& in_product_id, const std::string& in_order_id,
                                                     bool in_need_add_on_server, const std::string& in_market) {
    const row_ptr row = get_data_using_product_id(in_product_id);
    if (!row) return false;
    shop_connect_manager& requests = shop_connect_manager::getInstance();
    confirmed_purchases& kept = confirmed_purchases::getInstance();
    const bool online = Session::getInstance().did_login();
    {
        // The count, its mark on the kept order and, offline, the grant and
        // the end of the order's entry reach the disk together: an order
        // delivered again after a kill is recorded and counted once.
        rt::local_store::group together;
        if (!kept.counted(in_order_id)) {
            requests.send_buy_record_save_req(in_product_id, in_order_id);
            package_info::package_info_manager::getInstance().add_purchase_count_using_goods_type(
                goods_id{row->goods_type()});
            kept.mark_counted(in_order_id);
        }
        if (!online) {
            // The server may have credited an order it was asked for (its
            // answer lost): only its booking by order id decides, at a login.
            if (kept.sent(in_order_id)) return false;
            if (!shop_manager::getInstance().buy_cash_item_local(goods_id{row->goods_type()})) return false;
            kept.forget(in_order_id);
        }
    }
    if (online) {
        if (!in_need_add_on_server) return refresh_after_buy(in_product_id);
        // On disk before the request goes: no later start without the
        // server grants what the server may have credited. (An order that
        // could not be kept is never granted by a later start either.)
        kept.mark_sent(in_order_id);
        return requests.buy_cash_goods_req(in_product_id, in_order_id, in_market);
    }
    requests.show_cash_purchase_complete(in_product_id);
    return true;
}

std::size_t cash_goods_manager::deliver_unfinished() {
    const std::string& uid = user::user_data::getInstance().uid();
    std::vector<confirmed_purchases::purchase> left = confirmed_purchases::getInstance().unfinished();
    // Another player's purchase waits for that player.
    std::erase_if(left, [&](const confirmed_purchases::purchase& in_paid) { return in_paid.uid != uid; });
    for (const confirmed_purchases::purchase& paid : left) {
        // A product this program does not sell cannot be delivered: kept no
        // longer. A grant that failed offline, or an order the server was
        // asked to credit, waits for a login instead.
        if (!get_data_using_product_id(paid.product_id))
            confirmed_purchases::getInstance().forget(paid.order_id);
        else
            add_goods_after_buy_success(paid.product_id, paid.order_id, true, paid.market);
    }
    return left.size();
}

void cash_goods_manager::apply_credit(const std::string& in_product_id, const std::string& in_order_id) {
    rt::local_store::group together;
    // Only an order still kept is credited here: the answer to a credit sent
    // again for an order already ended adds nothing, and the read-back that
    // follows every credit shows what the server holds.
    if (!confirmed_purchases::getInstance().forget(in_order_id)) return;
    const row_ptr row = get_data_using_product_id(in_product_id);
    if (row && is_ruby(in_product_id)) shop_manager::getInstance().buy_cash_item_local(goods_id{row->goods_type()});
}

bool cash_goods_manager::refresh_after_buy(const std::string& in_product_id) {
    if (is_ruby(in_product_id))
        user::user_connect_manager::getInstance().send_my_info_req(log::log_enum::MONEY_USAGE_BUY_RUBY);
    else
        message::connect_manager::getInstance().send_get_message_req();
    return true;
}

}  // namespace logic::shop::cash_goods
