/*
 * Connects the store extension's two answers to the game. A login answer sets the user id and then
 * opens the first screen, while a payment answer is split into fields and goes to the base class,
 * which finishes the purchase. A purchase starts in buy(), waits in the base for its order id, and
 * comes back through buy_internal().
 */
#include "ane/market/market_xiaomi.h"

#include <algorithm>
#include <cctype>

#include "conf.h"
#include "logic/user/user_data.h"
#include "runtime/device/store_extension.h"

namespace ane::market {

namespace {
constexpr const char* ANSWER_OK = "ok";

// The store's numeric user id as decimal text without leading zeros; none
// when the field is not a number.
std::optional<std::string> store_user_id(const std::string& in_field) {
    // The cast matters because isdigit is undefined for negative char values, which bytes above
    // 127 can be.
    if (in_field.empty() ||
        !std::all_of(in_field.begin(), in_field.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    // "00123" becomes "123", and "000", which has no other digit, becomes "0" rather than an empty
    // id.
    const std::size_t first = in_field.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : in_field.substr(first);
}

const std::string& level_of(const rt::event& in_status) { return in_status.data["level"].as_text(); }
}  // namespace

market_xiaomi::market_xiaomi(open_first_screen_fn in_open_first_screen)
    : open_first_screen_(std::move(in_open_first_screen)) {}

bool market_xiaomi::init() {
    extension_ = std::make_unique<com::peko::xiaomi::extensionxiaomi>();
    // Both listeners are added before the extension's init(), so an answer raised during that call
    // is not missed.
    login_answer_ = extension_->add_listener(rt::store_extension::LOGIN_ANSWER, [this](rt::event& in_status) {
        on_login_answer(level_of(in_status));
    });
    buy_answer_ = extension_->add_listener(rt::store_extension::BUY_ANSWER, [this](rt::event& in_status) {
        on_buy_answer(split_fields(level_of(in_status)));
    });
    extension_->init(conf::store_app_id(), conf::store_app_key(), conf::is_debug());
    return true;
}

bool market_xiaomi::buy(goods_ptr in_goods) { return start_purchase(std::move(in_goods)); }

bool market_xiaomi::buy_internal() {
    // Before init() there is no extension to pay through; the false makes the base class end the
    // purchase as failed.
    if (!extension_) return false;
    extension_->buy(logic::user::user_data::getInstance().uid(), buy_goods_data_->product_id(), 1);
    return true;
}

void market_xiaomi::on_login_answer(const std::string& in_level) {
    const std::vector<std::string> fields = split_fields(in_level);
    // "ok|00123" gives the id "123"; a first field other than "ok", a missing second field or a
    // non-numeric one gives none.
    const std::optional<std::string> uid =
        fields.size() >= 2 && fields[0] == ANSWER_OK ? store_user_id(fields[1]) : std::nullopt;
    // Without the store's user id the game still opens; its login then
    // plays in client mode.
    if (uid) logic::user::user_data::getInstance().set_uid(*uid);
    if (open_first_screen_) open_first_screen_();
}

}  // namespace ane::market
