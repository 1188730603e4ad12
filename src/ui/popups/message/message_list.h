#pragma once
// The message box's list: at most six pooled rows of 501 x 108 with no
// gap, refilled from a list of row records.
#include <memory>
#include <vector>

#include "runtime/display/texture_atlas.h"
#include "ui/gpu/list/listv.h"
#include "ui/popups/message/row_record.h"

namespace ui::popups::message {

class message_list : public ui::gpu::list::listv {
public:
    static constexpr unsigned MAX_ROW_VIEWS = 6;

    explicit message_list(std::shared_ptr<rt::container> in_container) : listv(std::move(in_container), MAX_ROW_VIEWS) {}

    // False for no records. Otherwise the rows show them in order; unless
    // in_is_init_pos the scroll offset is kept, clamped to the new length.
    bool make(const std::vector<row_record>& in_records, const std::shared_ptr<rt::texture_atlas>& in_atlas,
              bool in_is_init_pos);
};

}  // namespace ui::popups::message
