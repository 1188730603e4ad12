/*
 * Holds an ordered list of children and carries drawing, hit tests, bounds, disposal and stage
 * news down to them. The order is the depth: render() walks it forwards and hit_test() backwards,
 * so the child drawn last is hit first. The container owns its children through shared pointers,
 * while each child's parent_ is a plain back pointer that must change together with the list.
 * Points and rectangles pass between levels through each child's transformation.
 */
#include "runtime/display/container.h"

#include <algorithm>

#include "runtime/display/stage.h"
#include "runtime/render/painter.h"

namespace rt {

// Children may outlive the container through other references, so their back pointers are cleared.
container::~container() {
    for (auto& c : children_) c->parent_ = nullptr;
}

// Erasing may drop the last reference to the child, so callers that still need it hold their own.
void container::detach(display_object* in_child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const child_ptr& c) { return c.get() == in_child; });
    if (it == children_.end()) return;
    (*it)->parent_ = nullptr;
    children_.erase(it);
}

// The index lies past the end on purpose; add_child_at clamps it, so the child lands last.
void container::add_child(const child_ptr& in_child) { add_child_at(in_child, num_children() + 1); }

void container::add_child_at(const child_ptr& in_child, int in_index) {
    if (!in_child || in_child.get() == this) return;
    child_ptr keep = in_child;  // the old parent may hold the only reference
    if (keep->parent_) keep->parent_->detach(keep.get());
    // Clamped after the detach, since a child already in this container has just shortened the
    // list. With A, B, C, adding A at 3 leaves two children, so the index becomes 2 and the order
    // B, C, A.
    int index = std::clamp(in_index, 0, num_children());
    children_.insert(children_.begin() + index, keep);
    keep->parent_ = this;
    // Comes last, so listeners find the child already linked to its parent.
    if (on_stage()) keep->broadcast_added_to_stage();
}

void container::remove_child(display_object* in_child, bool in_dispose) {
    if (!in_child || in_child->parent_ != this) return;
    child_ptr keep;
    // Keeps the child alive past detach(), so that dispose() can run on it once it has left the
    // list.
    for (auto& c : children_)
        if (c.get() == in_child) keep = c;
    detach(in_child);
    if (in_dispose && keep) keep->dispose();
}

container::child_ptr container::remove_child_at(int in_index, bool in_dispose) {
    if (in_index < 0 || in_index >= num_children()) return nullptr;
    child_ptr c = children_[in_index];
    remove_child(c.get(), in_dispose);
    return c;
}

void container::remove_children(bool in_dispose) {
    // The list is taken out first, so the container is already empty when a dispose() runs, and
    // old keeps the children alive throughout the loop.
    auto old = std::move(children_);
    children_.clear();
    for (auto& c : old) {
        c->parent_ = nullptr;
        if (in_dispose) c->dispose();
    }
}

int container::child_index(const display_object* in_child) const {
    for (int i = 0; i < num_children(); ++i)
        if (children_[i].get() == in_child) return i;
    return -1;
}

void container::set_child_index(const display_object* in_child, int in_index) {
    int old = child_index(in_child);
    if (old < 0) return;
    child_ptr c = children_[old];
    children_.erase(children_.begin() + old);
    // The index counts positions in the list without the child: moving A in A, B, C to 1 gives B,
    // A, C.
    int index = std::clamp(in_index, 0, num_children());
    children_.insert(children_.begin() + index, c);
    if (auto* s = get_stage()) s->order_changed();
}

container::child_ptr container::child_at(int in_index) const {
    if (in_index < 0 || in_index >= num_children()) return nullptr;
    return children_[in_index];
}

// Looks at direct children only, and the first in order wins when names repeat.
container::child_ptr container::child_by_name(const std::string& in_name) const {
    for (auto& c : children_)
        if (c->name() == in_name) return c;
    return nullptr;
}

// Climbs the parent links from in_node, so a container contains itself and a null node is in none.
bool container::contains(const display_object* in_node) const {
    for (const display_object* n = in_node; n; n = n->parent())
        if (n == this) return true;
    return false;
}

rect container::local_bounds() const {
    // The union of the children's bounds; children with no extent add nothing.
    rect out;
    // Tells the first counted child apart, whose bounds are taken as they are; uniting them with
    // the untouched starting rect could stretch the result.
    bool any = false;
    for (auto& c : children_) {
        rect r = c->transformation().transform_rect(c->local_bounds());
        // Both must be 0 to be skipped: a child 5 wide and 0 high still counts.
        if (r.width == 0 && r.height == 0) continue;
        out = any ? out.united(r) : r;
        any = true;
    }
    return out;
}

// in_local is in this container's own coordinates, as is clip_. The container is never the answer
// itself: where no child is hit, the result is null and the search goes on behind it.
display_object* container::hit_test(const point& in_local) {
    if (!visible() || !touchable()) return nullptr;
    if (clip_ && !clip_->contains(in_local.x, in_local.y)) return nullptr;
    for (int i = num_children() - 1; i >= 0; --i) {
        auto& c = children_[i];
        const matrix2d m = c->transformation();
        // A child squeezed to nothing (a scale of 0, a flip half-way) covers
        // no point; it has no inverse to map the point into it.
        if (m.a * m.d - m.b * m.c == 0) continue;
        // For a child at x 100 with scale 2, a point at x 110 becomes 5 in the child's
        // coordinates.
        point p = m.inverted().apply(in_local);
        if (auto* hit = c->hit_test(p)) return hit;
    }
    return nullptr;
}

// Clip, filter and free order are opened in that order and closed in reverse, so the painter's
// states stay nested. in_to_px and in_alpha already include this container's own transformation
// and alpha.
void container::render(painter& in_painter, const matrix2d& in_to_px, float in_alpha) {
    bool clipped = false;
    if (clip_) {
        in_painter.push_clip(in_to_px.transform_rect(*clip_));
        clipped = true;
    }
    bool filtered = push_filter(in_painter);
    if (free_order_) in_painter.begin_free_order();
    for (auto& c : children_) {
        if (!c->visible() || c->alpha() <= 0) continue;
        // Alphas multiply down the tree: a child at 0.5 under an in_alpha of 0.5 draws at 0.25.
        c->render(in_painter, c->transformation_in(in_to_px), in_alpha * static_cast<float>(c->alpha()));
    }
    if (free_order_) in_painter.end_free_order();
    if (filtered) in_painter.pop_color_matrix();
    if (clipped) in_painter.pop_clip();
}

void container::dispose() {
    // A copy, so a child whose dispose() changes this list neither upsets the walk nor is freed
    // during it.
    auto old = children_;
    for (auto& c : old) c->dispose();
    display_object::dispose();
}

void container::broadcast_added_to_stage() {
    display_object::broadcast_added_to_stage();
    // A listener may change the children; walk a snapshot, only those still here.
    auto snapshot = children_;
    for (auto& c : snapshot)
        if (c->parent() == this) c->broadcast_added_to_stage();
}

}  // namespace rt
