/*
 * Ties five popup classes to their kind numbers in the GPU popup factory, so that code can open
 * them by kind without including their headers.
 */
#include "ui/popups/account_info/account_popups.h"

#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/account_adjust/account_adjust.h"
#include "ui/popups/account_info/account_info.h"
#include "ui/popups/customer_center/customer_center.h"
#include "ui/popups/login_exist/login_exist.h"
#include "ui/popups/register/register_popup.h"

namespace ui::popups::account_info {

void account_popups::install() {
    using ui::popup::gpu::popup_enums;
    auto& factory = ui::popup::gpu::popup_factory::getInstance();
    // account_info opens the account change by kind alone, so it depends on the registration that
    // follows this one.
    factory.add_kind<account_info>(popup_enums::POPUP_ACCOUNT_INFO);
    factory.add_kind<account_adjust::account_adjust>(popup_enums::POPUP_ACCOUNT_ADJUST);
    factory.add_kind<login_exist::login_exist>(popup_enums::POPUP_LOGIN_EXIST);
    factory.add_kind<register_::register_popup>(popup_enums::POPUP_REGISTER);
    factory.add_kind<customer_center::customer_center>(popup_enums::POPUP_CUSTOMER_CENTER);
}

}  // namespace ui::popups::account_info
