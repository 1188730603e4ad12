#pragma once
// The row of grade tabs over the card workshop's grid: one tab per grade
// from a start grade down to an end grade, the k-th at x = k x offset.
// Exactly one tab is selected at a time (none at first); selecting another
// one tells the owner its grade, the selected one again tells nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/display/texture.h"
#include "ui/popups/card_compose/tab_btn.h"

namespace ui::popups::card_compose {

class tab_list : public rt::container {
public:
    using click_fn = std::function<void(std::uint32_t in_grade)>;

    tab_list(std::shared_ptr<rt::texture> in_tab, std::shared_ptr<rt::texture> in_check, std::uint32_t in_start_grade,
             std::uint32_t in_end_grade, double in_offset, double in_tab_width, double in_tab_height, click_fn in_click);
    // Builds the tabs; call once the row is owned by a shared_ptr.
    void init();
    // Nothing for no tab or the selected one; else selects it and tells its grade.
    void click_btn(tab_btn* in_tab);
    // click_btn on the first tab of that grade; false when none has it.
    bool select_btn_using_grade(std::uint32_t in_grade);
    void clear();

    const std::vector<std::shared_ptr<tab_btn>>& tabs() const { return btn_vec_; }
    // The selected tab, or null.
    const tab_btn* selected() const { return select_btn_; }

private:
    std::shared_ptr<rt::texture> tab_;
    std::shared_ptr<rt::texture> check_;
    std::uint32_t start_grade_;
    std::uint32_t end_grade_;
    double offset_;
    double tab_width_;
    double tab_height_;
    click_fn click_;
    std::vector<std::shared_ptr<tab_btn>> btn_vec_;
    tab_btn* select_btn_ = nullptr;
};

}  // namespace ui::popups::card_compose
