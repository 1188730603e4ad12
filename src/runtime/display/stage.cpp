#include "runtime/display/stage.h"

#include <string>
#include <vector>

#include "runtime/render/painter.h"

namespace rt {

std::shared_ptr<stage> stage::create(int in_width_px, int in_height_px) {
    std::shared_ptr<stage> s(new stage());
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

namespace {
void collect_frame_listeners(const std::shared_ptr<display_object>& in_node, const std::string& in_type,
                             std::vector<std::weak_ptr<display_object>>& out_nodes) {
    if (in_node->has_listener(in_type)) out_nodes.push_back(in_node);
    if (auto* c = dynamic_cast<container*>(in_node.get()))
        for (auto& child : c->children()) collect_frame_listeners(child, in_type, out_nodes);
}
}  // namespace

void stage::advance_frame_sec(double in_seconds) {
    // Collected first: listeners may add or remove nodes while frames run;
    // a node that has left the stage meanwhile gets no frame. A listener
    // that steps the app again re-enters here, so the list is taken over.
    std::vector<std::weak_ptr<display_object>> nodes = std::move(frame_nodes_);
    nodes.clear();
    // The event's name is made once, not for every node of the tree.
    static const std::string enter_frame = display_events::ENTER_FRAME;
    collect_frame_listeners(shared_from_this(), enter_frame, nodes);
    for (auto& w : nodes) {
        auto n = w.lock();
        if (!n || !n->on_stage()) continue;
        n->dispatch_event(display_events::ENTER_FRAME, rt::payload(in_seconds));
    }
    nodes.clear();
    frame_nodes_ = std::move(nodes);
}

void stage::render_tree(painter& in_painter) {
    render(in_painter, transformation(), static_cast<float>(alpha()));
}

}  // namespace rt
