/*
 * Places nodes by walking parent_ links: transforms, bounds, sizes, the root and the stage all
 * rest on that walk, as does the path of a bubbling event. Joining a displayed tree and gaining an
 * ENTER_FRAME listener both report to the stage, which lists the nodes to call each frame.
 * Disposal marks the node first, so the hooks told last already see it as disposed.
 */
#include "runtime/display/display_object.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/display/display_hooks.h"
#include "runtime/display/stage.h"
#include "runtime/render/painter.h"

namespace rt {

display_object::~display_object() = default;

void display_object::set_alpha(double in_v) { alpha_ = std::clamp(in_v, 0.0, 1.0); }

const std::string& display_object::name() const {
    static const std::string none;
    return name_ ? *name_ : none;
}

void display_object::set_name(const std::string& in_name) {
    if (name_)
        *name_ = in_name;
    else
        name_ = std::make_unique<std::string>(in_name);
}

void display_object::rotation_terms(double& out_cos, double& out_sin) const {
    const double r = rotation_ * M_PI / 180.0;
    out_cos = std::cos(r);
    out_sin = std::sin(r);
}

matrix2d display_object::transformation_to(const display_object* in_space) const {
    // Local → stage, then stage → target space.
    matrix2d to_top;
    // Each parent's matrix goes on the left, so a point passes through this node first and the
    // root last. Meeting the target on the way up ends the walk with no inverse needed.
    for (const display_object* n = this; n; n = n->parent_) {
        if (n == in_space) return to_top;
        to_top = n->transformation() * to_top;
    }
    if (!in_space) return to_top;
    // The target is no ancestor, so the way leads up to the top and back down through the target's
    // inverse.
    matrix2d space_to_top = in_space->transformation_to(nullptr);
    return space_to_top.inverted() * to_top;
}

rect display_object::bounds_in(const display_object* in_space) const {
    return transformation_to(in_space).transform_rect(local_bounds());
}

double display_object::width() const {
    return (parent_ ? bounds_in(parent_) : transformation().transform_rect(local_bounds())).width;
}

double display_object::height() const {
    return (parent_ ? bounds_in(parent_) : transformation().transform_rect(local_bounds())).height;
}

void display_object::set_width(double in_v) {
    // From a scale of 0 no multiplication could bring the node back, so it restarts at 1.
    if (scale_x_ == 0) scale_x_ = 1;
    double w = width();
    // Content 100 wide at scale 0.5 measures 50; asking for 200 gives 0.5 * 200 / 50 = 2. Empty
    // content keeps its scale.
    if (w != 0) scale_x_ *= in_v / w;
}

void display_object::set_height(double in_v) {
    if (scale_y_ == 0) scale_y_ = 1;
    double h = height();
    if (h != 0) scale_y_ *= in_v / h;
}

point display_object::local_to_global(const point& in_p) const { return transformation_to(nullptr).apply(in_p); }

point display_object::global_to_local(const point& in_p) const {
    return transformation_to(nullptr).inverted().apply(in_p);
}

const display_object* display_object::root() const {
    const display_object* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

rt::stage* display_object::get_stage() const {
    const display_object* top = root();
    // The cast relies on is_stage_, which stage::create sets; a tree under any other root gives
    // null.
    return top->is_stage_ ? static_cast<rt::stage*>(const_cast<display_object*>(top)) : nullptr;
}

void display_object::remove_from_parent(bool in_dispose) {
    if (parent_) parent_->remove_child(this, in_dispose);
    else if (in_dispose) dispose();
}

display_object* display_object::hit_test(const point& in_local) {
    if (!visible_ || !touchable_) return nullptr;
    return local_bounds().contains(in_local.x, in_local.y) ? this : nullptr;
}

void display_object::render(painter&, const matrix2d&, float) {
    // A bare node draws nothing; subclasses draw their content.
}

// Expects a filter to be set, as push_filter checks. The caller pops the matrix only when this
// returns true.
bool display_object::push_filter_matrix(painter& in_painter) const {
    if (filter_->matrix().is_identity()) return false;
    in_painter.push_color_matrix(filter_->matrix());
    return true;
}

void display_object::dispose() {
    disposed_ = true;
    remove_all_listeners();
    display_hooks::notify_disposed(this);
}

void display_object::broadcast_added_to_stage() {
    if (auto* s = get_stage()) s->node_joined(*this);
    dispatch_event(display_events::ADDED_TO_STAGE);
}

void display_object::listener_added(const std::string& in_type) {
    // Off the stage nothing is listed yet; broadcast_added_to_stage reports the node when it
    // joins.
    if (in_type != display_events::ENTER_FRAME) return;
    if (auto* s = get_stage()) s->node_joined(*this);
}

void display_object::dispatch(event& in_event) {
    if (!in_event.target) in_event.target = this;
    if (!in_event.bubbles) {
        invoke_listeners(in_event);
        return;
    }
    // The chain is fixed before the first listener runs; each link is kept
    // alive while the event travels, so a listener may remove or free nodes.
    std::vector<std::shared_ptr<display_object>> keep;
    std::vector<display_object*> chain;
    for (display_object* n = this; n; n = n->parent_) {
        chain.push_back(n);
        // A node not owned by a shared_ptr locks to null: it still gets the event but is not kept
        // alive.
        if (auto s = n->weak_from_this().lock()) keep.push_back(std::move(s));
    }
    for (auto* n : chain) {
        n->invoke_listeners(in_event);
        if (in_event.stopped()) break;
    }
}

}  // namespace rt
