/*
 * Creates tabs from the start grade downwards and tracks which one is selected. A tap and
 * select_btn_using_grade both end in click_btn, which moves the selection and then reports the
 * grade. select_btn_ is a bare pointer to a tab owned by btn_vec_, so clear nulls it before the
 * tabs go.
 */
#include "ui/popups/card_compose/tab_list.h"

#include "ui/util/gpu/util.h"

namespace ui::popups::card_compose {

tab_list::tab_list(std::shared_ptr<rt::texture> in_tab, std::shared_ptr<rt::texture> in_check,
                   std::uint32_t in_start_grade, std::uint32_t in_end_grade, double in_offset, double in_tab_width,
                   double in_tab_height, click_fn in_click)
    : tab_(std::move(in_tab)),
      check_(std::move(in_check)),
      start_grade_(in_start_grade),
      end_grade_(in_end_grade),
      offset_(in_offset),
      tab_width_(in_tab_width),
      tab_height_(in_tab_height),
      click_(std::move(in_click)) {}

void tab_list::init() {
    std::weak_ptr<tab_list> weak = self<tab_list>();
    double x = 0;
    // The counter is signed and wider than the grades: with an end grade of 0 it reaches -1 and
    // stops, where an unsigned one would wrap round. Grades 3 to 1 with offset 50 stand at 0, 50
    // and 100.
    for (std::int64_t grade = start_grade_; grade >= static_cast<std::int64_t>(end_grade_); --grade, x += offset_) {
        auto tab = std::make_shared<tab_btn>(static_cast<std::uint32_t>(grade), [weak](tab_btn& in_tab) {
            if (auto row = weak.lock()) row->click_btn(&in_tab);
        });
        tab->set_x(x);
        add_child(tab);
        tab->init(tab_, check_, tab_width_, tab_height_);
        btn_vec_.push_back(tab);
    }
}

void tab_list::click_btn(tab_btn* in_tab) {
    if (!in_tab || in_tab == select_btn_) return;
    if (select_btn_) select_btn_->unselect();
    in_tab->select();
    // Stored before the callback runs, so an owner that asks selected() from there gets the new
    // tab.
    select_btn_ = in_tab;
    if (click_) click_(in_tab->grade());
}

bool tab_list::select_btn_using_grade(std::uint32_t in_grade) {
    for (const auto& tab : btn_vec_)
        if (tab->grade() == in_grade) {
            click_btn(tab.get());
            return true;
        }
    return false;
}

void tab_list::clear() {
    click_ = nullptr;
    select_btn_ = nullptr;
    for (auto& tab : btn_vec_) {
        tab->clear();
        tab = ui::util::gpu::util::clear_sprite(tab);
    }
    btn_vec_.clear();
}

}  // namespace ui::popups::card_compose
