#pragma once
// The customer-service contacts shown in the customer centre, one line
// each: two chat services, the telephone and the mail address.
#include <array>

namespace ui::popups::customer_center {

struct customer_contacts {
    static constexpr std::array<const char*, 4> LINES = {
        "QQ客服: 800 123 456",
        "微信客服: kolu_service",
        "客服电话: 400-820-1234 (9:00-18:00)",
        "客服邮箱: service@kolu-game.com",
    };
};

}  // namespace ui::popups::customer_center
