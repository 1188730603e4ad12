#pragma once
// Purchases paid with rubies or gold, and the server's goods list that
// overrides the catalogue after login. Hearts and items a purchase gives
// are applied on the device before the server's answer, so they are owned
// at once; offline the price is charged here and that local apply is the
// whole purchase. Online the money moves only with the server's answer.
// The answer (made up offline) finishes the purchase by the goods'
// category: the server's record, hearts or items are asked for again, the
// purchase is tracked and a message says what was bought.
//
// One purchase is in flight at a time: a second one asked for before the
// first one's answer is refused, and every answer (success, refusal, short
// or unreadable) frees the next one, so a double tap never pays twice. An
// online purchase carries a key kept on every resend, which the server
// books once, and is kept in the store until its answer is applied
// (purchase_in_flight), so a lost answer or a kill never pays twice or
// leaves money uploaded that the server did not book.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "loading/loading_hold.h"
#include "logic/network/packet_data.h"
#include "logic/shop/purchase_in_flight.h"
#include "logic/shop/shop_enum.h"
#include "runtime/events/event_dispatcher.h"

namespace logic::shop {

class shop_connect_manager : public rt::event_dispatcher {
    struct guard {};

public:
    // An item pack was bought: the ready slots refresh that booster item
    // (its item index).
    struct buy_item_event {
        std::uint32_t type = 0;
    };
    // The server's goods list has been applied to the catalogue.
    struct refresh_event {};

    explicit shop_connect_manager(guard) {}
    shop_connect_manager(const shop_connect_manager&) = delete;
    shop_connect_manager& operator=(const shop_connect_manager&) = delete;

    static shop_connect_manager& getInstance();

    // Buys one goods. in_cost is the price the player was shown and tested
    // (cost_data::price()), charged in the pay type's currency offline;
    // online the server charges and only the goods id is sent. False, with
    // nothing charged or applied, while another purchase is in flight, for
    // a goods without a catalogue row, or offline when the balance is
    // short (the shortage message then leads into the shop).
    bool buy_goods(goods_id in_type, std::uint32_t in_count, std::uint32_t in_pay_type, std::uint32_t in_cost);
    bool is_buying() const { return is_buying_; }

    // Applies in_count of the goods locally by its category: full hearts,
    // one more heart slot, gold, a booster item (owned and selected for the
    // next run) or hearts beyond the slots. False for goods whose category
    // has no local apply, or without a catalogue row.
    bool buy_ahead_of_time(goods_id in_type, std::uint32_t in_count);

    // Asks the server's goods list once in the process while server use is
    // on; false when it was not sent now.
    bool get_overall_info();

    void on_buy_goods_ans(const std::vector<std::string>& in_answer);
    void on_goods_get_ans(const std::vector<std::string>& in_answer);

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

    // At a login, before the server's record is read or the device's is
    // uploaded: a purchase a kill left in flight goes again with its key
    // and its answer is applied once, at the price kept with it; then
    // in_then runs (at once when none is kept, or when it could not be
    // sent).
    static void settle_in_flight(std::function<void()> in_then);

private:
    struct answered {
        goods_id goods;
        std::int64_t count = 0;
    };
    // The goods and count of an "ok" answer for in_asked (any goods when
    // none is asked); none for a refusal.
    static std::optional<answered> read_answer(const std::vector<std::string>& in_answer,
                                               std::optional<goods_id> in_asked);
    static void pay_answered(const purchase_in_flight::purchase& in_purchase, const answered& in_answer);
    static bool send_purchase(const purchase_in_flight::purchase& in_purchase, network::answer_callback in_on_answer);
    void finish_failed_purchase();
    // in_asked: the goods of the purchase in flight, none after it ended.
    void finish_purchase(goods_id in_type, std::int64_t in_count, std::optional<goods_id> in_asked);
    void on_buy_cash_goods_ans(const std::string& in_product_id, const std::string& in_order_id,
                               const std::vector<std::string>& in_answer);

    bool is_buying_ = false;
    std::optional<goods_id> buying_;
    // The online purchase waiting for its answer, as kept in the store.
    std::optional<purchase_in_flight::purchase> online_;
    // The circle covers the game while an online purchase waits.
    loading::loading_hold circle_;
};

}  // namespace logic::shop
