/*
 * Keeps paid purchases as a list in one local store record and holds no copy in memory: each
 * operation loads the record afresh. Adding appends an entry, while ending or marking an order
 * goes through change_order, which edits a copy of the list and puts it back. The queries all read
 * through unfinished(), so they see the same filtered entries. Adding an order and marking it sent
 * wait for the write; the other changes only flush, so they can join a store group opened by the
 * caller.
 */
#include "logic/shop/cash_goods/confirmed_purchases.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "common_lib/owner/owners.h"
#include "runtime/io/local_store.h"

namespace logic::shop::cash_goods {

namespace {

// These names are part of the saved record: with one renamed, lists or marks already on a device
// would no longer be found.
constexpr const char* KEY_LIST = "l";
constexpr const char* KEY_COUNTED = "c";
constexpr const char* KEY_SENT = "s";

// A missing or malformed list reads as an empty array, so keep() can append to it and searches
// find nothing.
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

// A missing flag reads as false, so an entry fresh from keep() is neither counted nor sent.
bool flag_of(const rt::local_store::value& in_entry, const char* in_key) {
    const auto found = in_entry.is_object() ? in_entry.find(in_key) : in_entry.end();
    return found != in_entry.end() && found->is_boolean() && found->get<bool>();
}

// Changes the entry of that order id in the record and flushes it (and,
// when asked, waits until it is written); false when none is kept or the
// wait found it unwritten.
bool change_order(const std::string& in_order_id,
                  const std::function<void(rt::local_store::value&, rt::local_store::value::iterator)>& in_change,
                  bool in_wait_written = false) {
    rt::local_store store(confirmed_purchases::DATA_NAME);
    store.load();
    rt::local_store::value list = list_of(store);
    const auto kept = std::find_if(list.begin(), list.end(),
                                   [&](const rt::local_store::value& in_entry) { return is_order(in_entry, in_order_id); });
    if (kept == list.end()) return false;
    // The iterator points into this local list, so the change must come before the list is moved
    // into the store.
    in_change(list, kept);
    store.set(KEY_LIST, std::move(list));
    const bool flushed = store.flush();
    // A failed flush returns false at once, without waiting.
    return in_wait_written ? flushed && store.wait_written() : flushed;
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
    // Appending keeps the list oldest first.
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

std::optional<confirmed_purchases::purchase> confirmed_purchases::find(const std::string& in_order_id) const {
    // Moving the match out is fine because the vector is a temporary that nobody else reads.
    for (purchase& paid : unfinished())
        if (paid.order_id == in_order_id) return std::move(paid);
    return std::nullopt;
}

// An order that is not kept also gives false, so add_goods_after_buy_success records and counts
// it.
bool confirmed_purchases::counted(const std::string& in_order_id) const {
    const std::optional<purchase> paid = find(in_order_id);
    return paid && paid->counted;
}

bool confirmed_purchases::mark_sent(const std::string& in_order_id) {
    const auto mark = [](rt::local_store::value&, rt::local_store::value::iterator in_kept) {
        (*in_kept)[KEY_SENT] = true;
    };
    return change_order(in_order_id, mark, true);
}

bool confirmed_purchases::sent(const std::string& in_order_id) const {
    const std::optional<purchase> paid = find(in_order_id);
    return paid && paid->sent;
}

std::vector<confirmed_purchases::purchase> confirmed_purchases::unfinished() const {
    rt::local_store store(DATA_NAME);
    store.load();
    std::vector<purchase> purchases;
    for (const rt::local_store::value& entry : list_of(store)) {
        purchase kept{text_of(entry, "p"), text_of(entry, "o"),        text_of(entry, "m"),
                      text_of(entry, "u"), flag_of(entry, KEY_COUNTED), flag_of(entry, KEY_SENT)};
        // An entry lacking either id is skipped here but stays in the record; one with "p" TOOL3
        // and no "o" is never returned.
        if (!kept.product_id.empty() && !kept.order_id.empty()) purchases.push_back(std::move(kept));
    }
    return purchases;
}

}  // namespace logic::shop::cash_goods
