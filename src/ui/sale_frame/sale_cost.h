#pragma once
// The discounted price on a price button. Not touchable.
#include <string>

#include "ui/sale_frame/sale_badge.h"

namespace ui::sale_frame {

class sale_cost : public sale_badge {
public:
    sale_cost();
    void text(const std::string& in_text) { set_text(in_text); }
};

}  // namespace ui::sale_frame
