#pragma once
// The detail's panel of opening conditions: its plate and one row per
// condition type, in type order, 59 units apart.
#include <memory>
#include <vector>

#include "logic/survival/survival_data.h"
#include "runtime/display/container.h"
#include "runtime/display/texture_atlas.h"
#include "ui/popups/survival_level_detail/condition_abstract.h"
#include "ui/util/scale9_image.h"

namespace ui::popups::survival_level_detail {

class condition_list : public rt::container {
public:
    static constexpr double WIDTH = 458, HEIGHT = 189;
    static constexpr double ROW_PITCH = 59;

    // Builds the plate and the rows; once, after it is owned.
    void init(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    // Fills the rows with the row's needs; true only when all are met.
    bool set_info(const logic::survival::survival_data& in_row);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    void clear();

    const std::vector<std::shared_ptr<condition_abstract>>& rows() const { return rows_; }

private:
    std::shared_ptr<ui::util::scale9_image> img_bg_;
    std::vector<std::shared_ptr<condition_abstract>> rows_;
};

}  // namespace ui::popups::survival_level_detail
