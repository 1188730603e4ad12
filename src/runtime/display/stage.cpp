#include "runtime/display/stage.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "runtime/render/painter.h"

namespace rt {

std::shared_ptr<stage> stage::create(int in_width_px, int in_height_px) {
    std::shared_ptr<stage> s(new stage());
    s->is_stage_ = true;
    s->width_px_ = in_width_px;
    s->height_px_ = in_height_px;
    s->gpu_root_ = std::make_shared<container>();
    s->classic_root_ = std::make_shared<container>();
    s->gpu_root_->set_name("gpu_root");
    s->classic_root_->set_name("classic_root");
    s->add_child(s->gpu_root_);
    s->add_child(s->classic_root_);
    return s;
}

void stage::set_size(int in_width_px, int in_height_px) {
    width_px_ = in_width_px;
    height_px_ = in_height_px;
}

rect stage::local_bounds() const { return {0, 0, double(width_px_), double(height_px_)}; }

stage::~stage() {
    // No node may keep pointing here: a later stage may get this address.
    for (auto& w : frame_listeners_)
        if (auto n = w.lock(); n && n->frame_listed_in_ == this) n->frame_listed_in_ = nullptr;
}

namespace {
// The event's name as a string, made once: the list is checked against it.
const std::string& enter_frame_name() {
    static const std::string name = display_events::ENTER_FRAME;
    return name;
}

// Child indices from the top down to the node: sorting by it gives tree
// order, a node before its children.
void tree_path(const display_object& in_node, std::vector<int>& out_path) {
    out_path.clear();
    for (const display_object* n = &in_node; n->parent(); n = n->parent()) out_path.push_back(n->parent()->child_index(n));
    std::reverse(out_path.begin(), out_path.end());
}
}  // namespace

void stage::node_joined(display_object& in_node) {
    // A listed node that joins again has moved: the order may have changed.
    if (in_node.frame_listed_in_ == this) {
        frame_order_stale_ = true;
        return;
    }
    if (!in_node.has_listener(enter_frame_name())) return;
    std::weak_ptr<display_object> w = in_node.weak_from_this();
    if (w.expired()) return;  // not owned by a shared_ptr, so not a child of anything
    in_node.frame_listed_in_ = this;
    frame_listeners_.push_back(std::move(w));
    frame_order_stale_ = true;
}

void stage::settle_frame_listeners() {
    std::erase_if(frame_listeners_, [&](const std::weak_ptr<display_object>& w) {
        auto n = w.lock();
        if (!n) return true;
        if (n->get_stage() == this && n->has_listener(enter_frame_name())) return false;
        if (n->frame_listed_in_ == this) n->frame_listed_in_ = nullptr;
        return true;
    });
    if (!frame_order_stale_) return;
    frame_order_stale_ = false;
    if (frame_listeners_.size() < 2) return;
    std::vector<std::pair<std::vector<int>, std::weak_ptr<display_object>>> keyed;
    keyed.reserve(frame_listeners_.size());
    for (auto& w : frame_listeners_) {
        keyed.emplace_back(std::vector<int>{}, w);
        tree_path(*w.lock(), keyed.back().first);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) frame_listeners_[i] = std::move(keyed[i].second);
}

std::size_t stage::frame_listener_count() {
    settle_frame_listeners();
    return frame_listeners_.size();
}

void stage::advance_frame_sec(double in_seconds) {
    settle_frame_listeners();
    // Taken as the frame begins: listeners may add or remove nodes while
    // frames run; a node that has left the stage meanwhile gets no frame. A
    // listener that steps the app again re-enters here, so the list is
    // taken over.
    std::vector<std::weak_ptr<display_object>> nodes = std::move(frame_nodes_);
    nodes.assign(frame_listeners_.begin(), frame_listeners_.end());
    for (auto& w : nodes) {
        auto n = w.lock();
        if (!n || n->get_stage() != this) continue;
        n->dispatch_event(display_events::ENTER_FRAME, rt::payload(in_seconds));
    }
    nodes.clear();
    frame_nodes_ = std::move(nodes);
}

void stage::render_tree(painter& in_painter) {
    render(in_painter, transformation(), static_cast<float>(alpha()));
}

}  // namespace rt
