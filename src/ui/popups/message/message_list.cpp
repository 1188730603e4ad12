#include "ui/popups/message/message_list.h"

#include "ui/popups/message/item.h"

namespace ui::popups::message {

bool message_list::make(const std::vector<row_record>& in_records, const std::shared_ptr<rt::texture_atlas>& in_atlas,
                        bool in_is_init_pos) {
    if (in_records.empty() || !mask_) return false;
    const double offset = mask_->y();
    reset();
    for (const row_record& record : in_records) {
        const rt::payload info = rt::payload::object(std::make_shared<row_record>(record));
        if (!add_info(info)) add(std::make_shared<item>(in_atlas), info);
    }
    calc_size();
    if (!in_is_init_pos && offset < 0) move(0, static_cast<int>(offset));
    return true;
}

}  // namespace ui::popups::message
