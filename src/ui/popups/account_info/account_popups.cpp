#include "ui/popups/account_info/account_popups.h"

#include <memory>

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
    factory.add_kind(popup_enums::POPUP_ACCOUNT_INFO, [] { return std::make_shared<account_info>(); });
    factory.add_kind(popup_enums::POPUP_ACCOUNT_ADJUST, [] { return std::make_shared<account_adjust::account_adjust>(); });
    factory.add_kind(popup_enums::POPUP_LOGIN_EXIST, [] { return std::make_shared<login_exist::login_exist>(); });
    factory.add_kind(popup_enums::POPUP_REGISTER, [] { return std::make_shared<register_::register_popup>(); });
    factory.add_kind(popup_enums::POPUP_CUSTOMER_CENTER,
                     [] { return std::make_shared<customer_center::customer_center>(); });
}

}  // namespace ui::popups::account_info
