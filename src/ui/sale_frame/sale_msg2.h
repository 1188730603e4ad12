#pragma once
// A larger badge with free text.
#include <string>

#include "ui/sale_frame/sale_badge.h"

namespace ui::sale_frame {

class sale_msg2 : public sale_badge {
public:
    explicit sale_msg2(bool in_is_touchable);
    void text(const std::string& in_text) { set_text(in_text); }
};

}  // namespace ui::sale_frame
