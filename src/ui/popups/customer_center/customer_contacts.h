#pragma once
// The customer-service contacts shown in the customer centre, one line
// each: two chat services, the telephone and the mail address, as a
// Korean player reaches them.
#include <array>

namespace ui::popups::customer_center {

struct customer_contacts {
    static constexpr std::array<const char*, 4> LINES = {
        "카카오톡 채널: @콜루고객센터",
        "네이버 톡톡: 콜루 고객센터",
        "전화: 1588-0000 (평일 9:00-18:00)",
        "메일: help@kolu-game.com",
    };
};

}  // namespace ui::popups::customer_center
