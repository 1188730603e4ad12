#pragma once
// The message of the common message popup, shown as it is ("\n" breaks lines).
#include <string>

namespace ui::popups::common {

class common_popup_desc_data {
public:
    explicit common_popup_desc_data(std::string in_desc) : desc_(std::move(in_desc)) {}
    const std::string& desc() const { return desc_; }

private:
    std::string desc_;
};

}  // namespace ui::popups::common
