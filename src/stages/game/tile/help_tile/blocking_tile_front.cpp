#include "stages/game/tile/help_tile/blocking_tile_front.h"

#include "runtime/display/container.h"

namespace stages::game::tile::help_tile {

namespace {

bool is_above(const rt::display_object* in_node, const rt::display_object& in_below) {
    for (const rt::display_object* n = &in_below; n; n = n->parent())
        if (n == in_node) return true;
    return false;
}

// The alpha of the nodes from in_node up to (not including) the first
// ancestor of in_other; 0 when one of them is hidden.
double alpha_below_common(const rt::display_object& in_node, const rt::display_object& in_other) {
    double alpha = 1;
    for (const rt::display_object* n = &in_node; n && !is_above(n, in_other); n = n->parent()) {
        if (!n->visible()) return 0;
        alpha *= n->alpha();
    }
    return alpha;
}

}  // namespace

blocking_tile_front::blocking_tile_front() { set_touchable(false); }

void blocking_tile_front::show(const std::vector<std::shared_ptr<rt::display_object>>& in_nodes) {
    nodes_.clear();
    for (const auto& node : in_nodes)
        if (node) nodes_.push_back(node);
}

void blocking_tile_front::hide() { nodes_.clear(); }

std::vector<std::shared_ptr<rt::display_object>> blocking_tile_front::shown() const {
    std::vector<std::shared_ptr<rt::display_object>> shown;
    for (const auto& weak : nodes_)
        if (auto node = weak.lock(); node && node->on_stage()) shown.push_back(std::move(node));
    return shown;
}

void blocking_tile_front::render(rt::painter& in_painter, const rt::matrix2d& in_to_px, float in_alpha) {
    // in_alpha is this node's, down from the stage: above the ancestor both
    // share, it is the board node's too.
    for (const auto& node : shown()) {
        const double own = alpha_below_common(*node, *this);
        const double below_mine = alpha_below_common(*this, *node);
        if (own <= 0 || below_mine <= 0) continue;
        node->render(in_painter, in_to_px * node->transformation_to(this),
                     static_cast<float>(in_alpha / below_mine * own));
    }
}

}  // namespace stages::game::tile::help_tile
