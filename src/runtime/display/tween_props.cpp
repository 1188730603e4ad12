/*
 * Wraps display node values as getter and setter pairs that a tween can drive. Each named function
 * supplies the two accessors and a shared helper adds the weak hold on the node, so they all treat
 * a dead node alike. The last function starts a tween for a node on the main juggler.
 */
#include "runtime/display/tween_props.h"

namespace rt::props {

namespace {
template <class Get, class Set>
tween_property make(const std::shared_ptr<display_object>& in_node, Get in_get, Set in_set) {
    // Capturing the shared pointer instead would let a property keep its node alive for as long as
    // the tween exists. A null node is accepted and behaves like one that has died.
    std::weak_ptr<display_object> w = in_node;
    return {[w, in_get] {
                auto n = w.lock();
                // The locked pointer keeps the node alive during the read; once it is gone the
                // value reads as 0, which cannot be told from a real 0.
                return n ? in_get(*n) : 0.0;
            },
            [w, in_set](double in_v) {
                // Holding the lock through the call means the node survives the setter even if the
                // setter drops its last other owner.
                if (auto n = w.lock()) in_set(*n, in_v);
            }};
}
}  // namespace

tween_property x(const std::shared_ptr<display_object>& in_node) {
    return make(in_node, [](display_object& n) { return n.x(); }, [](display_object& n, double v) { n.set_x(v); });
}
tween_property y(const std::shared_ptr<display_object>& in_node) {
    return make(in_node, [](display_object& n) { return n.y(); }, [](display_object& n, double v) { n.set_y(v); });
}
tween_property scale_x(const std::shared_ptr<display_object>& in_node) {
    return make(in_node, [](display_object& n) { return n.scale_x(); },
                [](display_object& n, double v) { n.set_scale_x(v); });
}
tween_property scale_y(const std::shared_ptr<display_object>& in_node) {
    return make(in_node, [](display_object& n) { return n.scale_y(); },
                [](display_object& n, double v) { n.set_scale_y(v); });
}
tween_property alpha(const std::shared_ptr<display_object>& in_node) {
    return make(in_node, [](display_object& n) { return n.alpha(); },
                [](display_object& n, double v) { n.set_alpha(v); });
}
tween_property rotation(const std::shared_ptr<display_object>& in_node) {
    return make(in_node, [](display_object& n) { return n.rotation(); },
                [](display_object& n, double v) { n.set_rotation(v); });
}
// Reads and writes go through the node's own width accessors, so whatever they change along with
// the width changes on each step of the tween.
tween_property width(const std::shared_ptr<display_object>& in_node) {
    return make(in_node, [](display_object& n) { return n.width(); },
                [](display_object& n, double v) { n.set_width(v); });
}
tween_property height(const std::shared_ptr<display_object>& in_node) {
    return make(in_node, [](display_object& n) { return n.height(); },
                [](display_object& n, double v) { n.set_height(v); });
}

}  // namespace rt::props

namespace rt {

std::shared_ptr<tween> tween_node(const std::shared_ptr<display_object>& in_node, double in_seconds,
                                  transition in_transition) {
    return juggler::main().tween(in_node.get(), in_node, in_seconds, in_transition);
}

}  // namespace rt
