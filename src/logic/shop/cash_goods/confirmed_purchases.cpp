#include "logic/shop/cash_goods/confirmed_purchases.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "common_lib/owner/owners.h"
#include "runtime/io/local_store.h"

namespace logic::shop::cash_goods {

namespace {

constexpr const char* KEY_LIST = "l";
constexpr const char* KEY_COUNTED = "c";

rt::local_store::value list_of(const rt::local_store& in_store) {
    rt::local_store::value list = in_store.get(KEY_LIST);
    return list.is_array() ? list : rt::local_store::value::array();
}

// "" for a member that is missing or no text.
std::string text_of(const rt::local_store::value& in_entry, const char* in_key) {
    if (!in_entry.is_object()) return "";
    const auto found = in_entry.find(in_key);
    return found != in_entry.end() && found->is_string() ? found->get<std::string>() : "";
}

bool is_order(const rt::local_store::value& in_entry, const std::string& in_order_id) {
    return text_of(in_entry, "o") == in_order_id;
}

// Changes the entry of that order id in the record and flushes it; false
// when none is kept.
bool change_order(const std::string& in_order_id,
                  const std::function<void(rt::local_store::value&, rt::local_store::value::iterator)>& in_change) {
    rt::local_store store(confirmed_purchases::DATA_NAME);
    store.load();
    rt::local_store::value list = list_of(store);
    const auto kept = std::find_if(list.begin(), list.end(),
                                   [&](const rt::local_store::value& in_entry) { return is_order(in_entry, in_order_id); });
    if (kept == list.end()) return false;
    in_change(list, kept);
    store.set(KEY_LIST, std::move(list));
    return store.flush();
}

}  // namespace

confirmed_purchases& confirmed_purchases::getInstance() {
    return common_lib::owner::application().get<confirmed_purchases>(
        [] { return std::make_unique<confirmed_purchases>(guard{}); });
}

bool confirmed_purchases::keep(const purchase& in_purchase) {
    rt::local_store store(DATA_NAME);
    store.load();
    rt::local_store::value list = list_of(store);
    list.push_back({{"p", in_purchase.product_id}, {"o", in_purchase.order_id}, {"m", in_purchase.market}, {"u", in_purchase.uid}});
    store.set(KEY_LIST, std::move(list));
    return store.flush() && store.wait_written();
}

bool confirmed_purchases::forget(const std::string& in_order_id) {
    return change_order(in_order_id, [](rt::local_store::value& io_list, rt::local_store::value::iterator in_kept) {
        io_list.erase(in_kept);
    });
}

bool confirmed_purchases::mark_counted(const std::string& in_order_id) {
    return change_order(in_order_id, [](rt::local_store::value&, rt::local_store::value::iterator in_kept) {
        (*in_kept)[KEY_COUNTED] = true;
    });
}

bool confirmed_purchases::counted(const std::string& in_order_id) const {
    const std::vector<purchase> kept = unfinished();
    return std::any_of(kept.begin(), kept.end(),
                       [&](const purchase& in_paid) { return in_paid.order_id == in_order_id && in_paid.counted; });
}

std::vector<confirmed_purchases::purchase> confirmed_purchases::unfinished() const {
    rt::local_store store(DATA_NAME);
    store.load();
    std::vector<purchase> purchases;
    for (const rt::local_store::value& entry : list_of(store)) {
        const auto counted = entry.is_object() ? entry.find(KEY_COUNTED) : entry.end();
        purchase kept{text_of(entry, "p"), text_of(entry, "o"), text_of(entry, "m"), text_of(entry, "u"),
                      counted != entry.end() && counted->is_boolean() && counted->get<bool>()};
        if (!kept.product_id.empty() && !kept.order_id.empty()) purchases.push_back(std::move(kept));
    }
    return purchases;
}

}  // namespace logic::shop::cash_goods
