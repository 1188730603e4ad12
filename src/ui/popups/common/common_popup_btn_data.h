#pragma once
// One button of the common message popup: its kind (0 OK, 1 Cancel,
// 2 Confirm) and what choosing it does (may be empty).
#include <functional>

namespace ui::popups::common {

class common_popup_btn_data {
public:
    using callback_fn = std::function<void()>;

    common_popup_btn_data(unsigned in_index, callback_fn in_callback)
        : index_(in_index), callback_(std::move(in_callback)) {}

    unsigned index() const { return index_; }
    const callback_fn& callback() const { return callback_; }

private:
    unsigned index_;
    callback_fn callback_;
};

}  // namespace ui::popups::common
