#pragma once
// The store purchases that were paid but not yet delivered, kept on the
// device from the store's confirmation until the delivery: a purchase that
// a kill or a crash cut off in between is still known at the next start
// and delivered then. One record, "cash_purchase", listing them by order id.
#include <optional>
#include <string>
#include <vector>

namespace logic::shop::cash_goods {

class confirmed_purchases {
    struct guard {};

public:
    static constexpr const char* DATA_NAME = "cash_purchase";

    struct purchase {
        std::string product_id;
        std::string order_id;
        std::string market;
        // The player who paid: only that player is delivered to.
        std::string uid;
        // The order was recorded with the server and counted for the
        // package offers: a delivery again after a kill does neither again.
        bool counted = false;
        // The server was asked to credit the order: from then on only the
        // server's booking by order id decides, at a login, never a grant
        // on the device.
        bool sent = false;
    };

    explicit confirmed_purchases(guard) {}
    static confirmed_purchases& getInstance();

    // Adds the purchase and returns once it is on disk; false when it could
    // not be written.
    bool keep(const purchase& in_purchase);
    // Removes the purchase of that order id (handed to the writer with
    // whatever the same store group writes). False when none was kept.
    bool forget(const std::string& in_order_id);
    // Notes that the order was recorded and counted (handed to the writer
    // with the same store group as the count). False when none was kept.
    bool mark_counted(const std::string& in_order_id);
    // True when the order is kept and was counted already.
    bool counted(const std::string& in_order_id) const;
    // Notes that the server is asked to credit the order and returns once
    // that is on disk, before the request goes. False when none was kept or
    // it could not be written.
    bool mark_sent(const std::string& in_order_id);
    // True when the order is kept and its credit was asked of the server.
    bool sent(const std::string& in_order_id) const;
    // The purchases kept, oldest first, as the disk holds them.
    std::vector<purchase> unfinished() const;

private:
    std::optional<purchase> find(const std::string& in_order_id) const;
};

}  // namespace logic::shop::cash_goods
