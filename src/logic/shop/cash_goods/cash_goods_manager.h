#pragma once
// The products sold for real money through the phone's store: the six ruby
// amounts and the six packages, one row per goods id, built on first use in
// the iOS price set on iOS and the Android set everywhere else. A purchase
// the store confirmed comes here to be recorded on the server and
// delivered: credited by the server when logged in, granted on the device
// otherwise.
#include <map>
#include <memory>
#include <string>

#include "logic/shop/cash_goods/cash_goods_data.h"

namespace logic::shop::cash_goods {

class cash_goods_manager {
    struct guard {};

public:
    using row_ptr = std::shared_ptr<const cash_goods_data>;

    static constexpr const char* CURRENCY_KRW = "KRW";
    static constexpr const char* CURRENCY_USD = "USD";
    static constexpr const char* CURRENCY_CN = "CHN";

    static constexpr const char* PRODUCT_ID_RUBY1 = "TOOL3";
    static constexpr const char* PRODUCT_ID_RUBY2 = "TOOL4";
    static constexpr const char* PRODUCT_ID_RUBY3 = "TOOL5";
    static constexpr const char* PRODUCT_ID_RUBY4 = "TOOL6";
    static constexpr const char* PRODUCT_ID_RUBY5 = "TOOL7";
    static constexpr const char* PRODUCT_ID_RUBY6 = "TOOL9";
    static constexpr const char* PRODUCT_ID_PACKAGE_FIRST = "TOOL11";
    static constexpr const char* PRODUCT_ID_PACKAGE_VIP = "TOOL15";
    static constexpr const char* PRODUCT_ID_PACKAGE_HEART = "TOOL12";
    static constexpr const char* PRODUCT_ID_PACKAGE_ITEM = "TOOL16";
    static constexpr const char* PRODUCT_ID_PACKAGE_CARD_NORMAL = "TOOL13";
    static constexpr const char* PRODUCT_ID_PACKAGE_CARD_PREMIUM = "TOOL14";

    // The market a purchase is credited under.
    static constexpr const char* MARKET_XIAOMI = "xiaomi";
    static constexpr const char* MARKET_DESKTOP = "desktop";

    explicit cash_goods_manager(guard);
    cash_goods_manager(const cash_goods_manager&) = delete;
    cash_goods_manager& operator=(const cash_goods_manager&) = delete;

    static cash_goods_manager& getInstance();

    // Null for a goods id without a row.
    row_ptr get_data(unsigned in_goods_type) const;
    row_ptr get_data_using_product_id(const std::string& in_product_id) const;
    // "" for a goods id without a row.
    std::string get_product_id(unsigned in_goods_type) const;
    static bool is_ruby(const std::string& in_product_id);

    // Records a purchase the store confirmed and delivers it: logged in, the
    // server credits it (when in_need_add_on_server; the order is marked as
    // asked on disk first) and the goods are read back; otherwise it is
    // granted on the device, unless the server was ever asked to credit it:
    // that order waits, kept, for a login, where the server's booking by
    // order id decides. Either way the delivery ends the purchase's entry in
    // confirmed_purchases (offline in the same write as the grant). False,
    // recording nothing, for a product without a row; offline also when the
    // grant failed or the order waits for the server.
    bool add_goods_after_buy_success(const std::string& in_product_id, const std::string& in_order_id,
                                     bool in_need_add_on_server, const std::string& in_market);
    // The server credited the order: a ruby product's rubies (the
    // catalogue's amount, as the server adds them) are the device's in the
    // same store commit as the end of the order's entry, so that a kill
    // before the money is read back leaves no upload without them. A
    // package's contents wait in the server's message box.
    void apply_credit(const std::string& in_product_id, const std::string& in_order_id);
    // Reads the bought goods back from the server: the money for rubies,
    // the message box (where the server put a package's contents) for a
    // package. True.
    bool refresh_after_buy(const std::string& in_product_id);
    const std::map<unsigned, row_ptr>& all_data() const { return data_; }
    // Delivers the current player's confirmed purchases that a kill or a
    // crash left undelivered, once the stores are loaded and the session's
    // mode is known. How many were handed to the delivery.
    std::size_t deliver_unfinished();

private:
    std::map<unsigned, row_ptr> data_;
};

}  // namespace logic::shop::cash_goods
