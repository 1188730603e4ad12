#pragma once
// One line of the account details: a title and its value on the field
// strip, laid out like the input form so the details read as the same
// fields the player filled in, only not editable.
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"

namespace ui::popups::account_info {

class account_info_row : public rt::container {
    struct guard {};

public:
    explicit account_info_row(guard) {}
    static std::shared_ptr<account_info_row> create(const std::string& in_title, const std::string& in_value,
                                                    const std::shared_ptr<rt::texture>& in_strip);

    const std::shared_ptr<rt::text_field>& value() const { return txt_value_; }
    void clear();

private:
    void build(const std::string& in_title, const std::string& in_value, const std::shared_ptr<rt::texture>& in_strip);

    std::shared_ptr<rt::image> img_strip_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_value_;
};

}  // namespace ui::popups::account_info
