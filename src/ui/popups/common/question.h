#pragma once
// A yes-or-no question on the message popup, its buttons in the one order
// every question of the game keeps: No (Cancel) on the left, Yes (OK) on
// the right.
#include <functional>
#include <string>

namespace ui::popups::common {

// Either callback may be empty; false when the popup cannot be made.
bool show_question(const std::string& in_msg, std::function<void()> in_on_yes, std::function<void()> in_on_no = nullptr);

}  // namespace ui::popups::common
