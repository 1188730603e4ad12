#pragma once
// Rows and lists for the list and scroll tests: a row of a fixed size that
// remembers the row it shows, and the three layouts with the fill sequence
// every screen uses.
#include <memory>

#include "runtime/display/container.h"
#include "ui/gpu/list/list_item.h"
#include "ui/gpu/list/listh.h"
#include "ui/gpu/list/listhv.h"
#include "ui/gpu/list/listv.h"
#include "ui/tween/test_box.h"

namespace ui::gpu::list::testing {

class test_row : public list_item {
public:
    test_row(double in_width, double in_height) : width_(in_width), height_(in_height) {}

    bool set_info(const rt::payload& in_info) override {
        row_ = static_cast<int>(in_info.as_int(-1));
        return true;
    }
    bool reset() override {
        row_ = -1;
        return true;
    }
    double width() const override { return width_; }
    double height() const override { return height_; }

    int row() const { return row_; }
    const std::shared_ptr<rt::container>& layer() const { return layer_; }

protected:
    void init() override {
        if (layer_) return;
        layer_ = std::make_shared<rt::container>();
        layer_->add_child(std::make_shared<ui::tween::testing::test_box>(width_, height_));
    }

private:
    double width_;
    double height_;
    int row_ = -1;
};

// A clipped viewport whose background gives it its size and takes drags.
inline std::shared_ptr<rt::container> make_viewport(double in_x, double in_y, double in_width, double in_height) {
    auto viewport = std::make_shared<rt::container>();
    viewport->set_position(in_x, in_y);
    viewport->add_child(std::make_shared<ui::tween::testing::test_box>(in_width, in_height));
    viewport->set_clip_rect(rt::rect{0, 0, in_width, in_height});
    return viewport;
}

template <class layout>
class test_list : public layout {
public:
    using layout::layout;

    // The screens' fill sequence: reuse row objects, add new ones past them.
    void fill(int in_rows, double in_row_width, double in_row_height) {
        this->reset();
        for (int i = 0; i < in_rows; ++i)
            if (!this->add_info(i)) this->add(std::make_shared<test_row>(in_row_width, in_row_height), i);
        this->calc_size();
    }

    // The row attached to an item sprite, or -1.
    int row_in(long in_item_sprite) const {
        const auto item_sprite = this->get_item_sprite(in_item_sprite);
        for (const auto& item : this->item_vec_)
            if (item && item_sprite && item->sprite() == item_sprite)
                return std::static_pointer_cast<test_row>(item)->row();
        return -1;
    }
    std::shared_ptr<test_row> row_object(long in_index) const {
        return std::static_pointer_cast<test_row>(this->get_item(in_index));
    }
};

using test_listv = test_list<listv>;
using test_listh = test_list<listh>;
using test_listhv = test_list<listhv>;

}  // namespace ui::gpu::list::testing
