#pragma once
// The player's account details: the user id, the password as a fixed mask
// (the password is never kept on the device, so there is nothing to show)
// and the nickname, with a note that the account can be changed and a
// button that opens the account change.
#include <memory>
#include <vector>

#include "runtime/text/text_field.h"
#include "ui/popups/account_info/account_info_row.h"
#include "ui/popups/register/account_popup.h"

namespace ui::popups::account_info {

class account_info : public register_::account_popup {
public:
    // What stands for the password: the same whatever it is.
    static constexpr const char* PASSWORD_MASK = "\u2022\u2022\u2022\u2022\u2022\u2022";

    account_info();
    ~account_info() override;

    bool clear() override;

    const std::vector<std::shared_ptr<account_info_row>>& rows() const { return rows_; }
    const std::shared_ptr<rt::text_field>& note() const { return txt_desc_; }

protected:
    void init_rows() override;
    double below_panel_height() const override;
    void init_below_panel(double in_y) override;
    void on_action() override;

private:
    std::vector<std::shared_ptr<account_info_row>> rows_;
    std::shared_ptr<rt::text_field> txt_desc_;
};

}  // namespace ui::popups::account_info
