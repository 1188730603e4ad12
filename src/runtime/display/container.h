#pragma once
// A node holding children. Later children draw above earlier ones; adding a
// child that has a parent moves it. A container may clip its children to a
// rectangle of its own space (hit tests honour the clip).
#include <memory>
#include <optional>
#include <vector>

#include "runtime/display/display_object.h"

namespace rt {

class container : public display_object {
public:
    using child_ptr = std::shared_ptr<display_object>;

    ~container() override;

    void add_child(const child_ptr& in_child);
    // 0 = beneath all; an index past the end adds on top.
    void add_child_at(const child_ptr& in_child, int in_index);
    void remove_child(display_object* in_child, bool in_dispose = false);
    child_ptr remove_child_at(int in_index, bool in_dispose = false);
    void remove_children(bool in_dispose = false);
    int child_index(const display_object* in_child) const;
    void set_child_index(const display_object* in_child, int in_index);
    void move_to_top(const display_object* in_child) { set_child_index(in_child, num_children() - 1); }
    void move_to_bottom(const display_object* in_child) { set_child_index(in_child, 0); }
    int num_children() const { return static_cast<int>(children_.size()); }
    child_ptr child_at(int in_index) const;
    child_ptr child_by_name(const std::string& in_name) const;
    bool contains(const display_object* in_node) const;
    const std::vector<child_ptr>& children() const { return children_; }

    // Clips drawing and hit tests to a rectangle of this container's space.
    void set_clip_rect(std::optional<rect> in_clip) { clip_ = in_clip; }
    const std::optional<rect>& clip_rect() const { return clip_; }

    // Lets the painter draw what this container holds out of order where
    // pieces do not overlap, so that the pieces of one texture share a draw
    // call (painter::begin_free_order); the picture stays the same.
    void set_free_order(bool in_free) { free_order_ = in_free; }
    bool free_order() const { return free_order_; }

    rect local_bounds() const override;
    display_object* hit_test(const point& in_local) override;
    void render(painter& in_painter, const matrix2d& in_to_px, float in_alpha) override;
    void dispose() override;
    void broadcast_added_to_stage() override;

private:
    void detach(display_object* in_child);
    std::vector<child_ptr> children_;
    std::optional<rect> clip_;
    bool free_order_ = false;
};

}  // namespace rt
