#pragma once
// Popup 53: the VIP package offer, with what the VIP benefit is over the
// lower part of its picture.
#include <memory>

#include "runtime/text/text_field.h"
#include "ui/popups/package_first/package_popup.h"

namespace ui::popups::package_vip {

class package_vip : public package_first::package_popup {
public:
    static constexpr const char* PATH = "popups/package_vip/";

    package_vip();

    bool clear() override;

    const std::shared_ptr<rt::text_field>& txt_buff_title() const { return txt_buff_title_; }
    const std::shared_ptr<rt::text_field>& txt_buff_desc() const { return txt_buff_desc_; }

protected:
    void init_texts() override;

private:
    std::shared_ptr<rt::text_field> txt_buff_title_;
    std::shared_ptr<rt::text_field> txt_buff_desc_;
};

}  // namespace ui::popups::package_vip
