#pragma once
// The show argument of the common message popup: the message and its
// buttons in the order they are laid out.
#include <cstddef>
#include <memory>
#include <vector>

#include "ui/popups/common/common_popup_btn_data.h"
#include "ui/popups/common/common_popup_desc_data.h"

namespace ui::popups::common {

class common_popup_data {
public:
    using btn_list = std::vector<std::shared_ptr<common_popup_btn_data>>;

    // A record may be made without a button list (null).
    common_popup_data(std::shared_ptr<common_popup_desc_data> in_desc_data, std::shared_ptr<const btn_list> in_btn_data_vec)
        : desc_data_(std::move(in_desc_data)), btn_data_vec_(std::move(in_btn_data_vec)) {}

    const std::shared_ptr<common_popup_desc_data>& desc_data() const { return desc_data_; }
    const std::shared_ptr<const btn_list>& btn_data_vec() const { return btn_data_vec_; }
    // The i-th button; null without a list or past its end.
    std::shared_ptr<common_popup_btn_data> get_btn_data(std::size_t in_index) const {
        if (!btn_data_vec_ || in_index >= btn_data_vec_->size()) return nullptr;
        return (*btn_data_vec_)[in_index];
    }

private:
    std::shared_ptr<common_popup_desc_data> desc_data_;
    std::shared_ptr<const btn_list> btn_data_vec_;
};

}  // namespace ui::popups::common
