#pragma once
// Gives the account popups (account info, account change, login with an
// existing account, register) and the customer centre their kinds in the
// popup factory. Holds no state.
namespace ui::popups::account_info {

class account_popups {
public:
    // Registers kinds 90, 91, 82, 81 and 84; called once when the program starts.
    static void install();
};

}  // namespace ui::popups::account_info
