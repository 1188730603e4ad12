#pragma once
// The base of every node of the display tree: position, scale (negative
// scale mirrors), rotation in degrees, pivot (top-left by default; the tree
// never re-centres by itself), alpha multiplied down the subtree, visible,
// touchable, bounds in any space and point conversion. Every node is an
// event dispatcher; events that bubble travel to the stage along a chain
// fixed before the first listener runs.
//
// Nodes are owned by std::shared_ptr (a parent holds its children).
#include <memory>
#include <string>

#include "runtime/display/color_matrix_filter.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/render/geometry.h"

namespace rt {

class container;
class painter;
class stage;

// Event names of the display tree.
namespace display_events {
inline constexpr const char* ADDED_TO_STAGE = "added_to_stage";
inline constexpr const char* ENTER_FRAME = "enter_frame";   // data: passed time in seconds
inline constexpr const char* TOUCH = "touch";               // bubbles; see touch.h
inline constexpr const char* TRIGGERED = "triggered";       // bubbles; buttons
inline constexpr const char* COMPLETE = "complete";         // movie clips
}  // namespace display_events

class display_object : public event_dispatcher, public std::enable_shared_from_this<display_object> {
public:
    display_object() = default;
    ~display_object() override;

    // This node, shared, as the class the caller knows it to be (its own
    // class or a base of it): what a node hands out when callbacks are to
    // hold it weakly. Only for nodes already owned by a shared_ptr.
    template <class T>
    std::shared_ptr<T> self() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    double x() const { return x_; }
    double y() const { return y_; }
    void set_x(double in_v) { x_ = in_v; }
    void set_y(double in_v) { y_ = in_v; }
    void set_position(double in_x, double in_y) { x_ = in_x; y_ = in_y; }
    double scale_x() const { return scale_x_; }
    double scale_y() const { return scale_y_; }
    void set_scale_x(double in_v) { scale_x_ = in_v; }
    void set_scale_y(double in_v) { scale_y_ = in_v; }
    void set_scale(double in_v) { scale_x_ = scale_y_ = in_v; }
    // Degrees, as given (not wrapped).
    double rotation() const { return rotation_; }
    void set_rotation(double in_degrees) { rotation_ = in_degrees; }
    double pivot_x() const { return pivot_x_; }
    double pivot_y() const { return pivot_y_; }
    void set_pivot_x(double in_v) { pivot_x_ = in_v; }
    void set_pivot_y(double in_v) { pivot_y_ = in_v; }
    double alpha() const { return alpha_; }
    void set_alpha(double in_v);
    bool visible() const { return visible_; }
    void set_visible(bool in_v) { visible_ = in_v; }
    bool touchable() const { return touchable_; }
    void set_touchable(bool in_v) { touchable_ = in_v; }
    const std::string& name() const;
    void set_name(const std::string& in_name);

    // Content bounds in this node's own space (before its transform).
    virtual rect local_bounds() const { return {}; }
    // Bounds in the space of another node; null = the stage (pixels).
    rect bounds_in(const display_object* in_space) const;
    // Size of the bounds in the parent's space; setters rescale.
    virtual double width() const;
    virtual double height() const;
    virtual void set_width(double in_v);
    virtual void set_height(double in_v);

    // Local to parent.
    matrix2d transformation() const {
        // Rotation is rare: most nodes need no sine or cosine.
        double cs = 1, sn = 0;
        if (rotation_ != 0) rotation_terms(cs, sn);
        matrix2d m;
        m.a = cs * scale_x_;
        m.b = sn * scale_x_;
        m.c = -sn * scale_y_;
        m.d = cs * scale_y_;
        m.tx = x_ - (m.a * pivot_x_ + m.c * pivot_y_);
        m.ty = y_ - (m.b * pivot_x_ + m.d * pivot_y_);
        return m;
    }
    // Local to pixels, given the parent's transform to pixels. Unturned nodes
    // under unturned parents, nearly all of them, take a shorter way.
    matrix2d transformation_in(const matrix2d& in_parent_to_px) const {
        const matrix2d& p = in_parent_to_px;
        if (rotation_ != 0 || p.b != 0 || p.c != 0) return p * transformation();
        const double a = p.a * scale_x_, d = p.d * scale_y_;
        return {a, 0, 0, d, p.a * x_ - a * pivot_x_ + p.tx, p.d * y_ - d * pivot_y_ + p.ty};
    }
    // Local to another node's space; null = the stage.
    matrix2d transformation_to(const display_object* in_space) const;
    point local_to_global(const point& in_p) const;
    point global_to_local(const point& in_p) const;

    container* parent() const { return parent_; }
    // The topmost ancestor (this when there is no parent).
    const display_object* root() const;
    // The stage when this node is on the displayed tree, else null.
    rt::stage* get_stage() const;
    bool on_stage() const { return get_stage() != nullptr; }
    void remove_from_parent(bool in_dispose = false);

    void set_filter(std::shared_ptr<color_matrix_filter> in_filter) { filter_ = std::move(in_filter); }
    const std::shared_ptr<color_matrix_filter>& filter() const { return filter_; }

    // The deepest touchable, visible node under a point of this node's space.
    virtual display_object* hit_test(const point& in_local);
    // Draws the node with its transform to pixels and the inherited alpha.
    virtual void render(painter& in_painter, const matrix2d& in_to_px, float in_alpha);

    // Drops listeners, tweens and resources; the node stays usable but empty.
    virtual void dispose();
    bool is_disposed() const { return disposed_; }

    // Bubbling events walk to the stage; others stay on this node.
    void dispatch(event& in_event) override;

    // Called by containers (and the stage) when this node joins a displayed tree.
    virtual void broadcast_added_to_stage();

protected:
    void listener_added(const std::string& in_type) override;

    // Rendering helper: the colour matrix of this node's filter, if any.
    bool push_filter(painter& in_painter) const { return filter_ && push_filter_matrix(in_painter); }

private:
    friend class container;
    friend class stage;
    void rotation_terms(double& out_cos, double& out_sin) const;
    bool push_filter_matrix(painter& in_painter) const;
    container* parent_ = nullptr;
    double x_ = 0, y_ = 0, scale_x_ = 1, scale_y_ = 1, rotation_ = 0, pivot_x_ = 0, pivot_y_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    bool disposed_ = false;
    // Set on the stage itself, so a node finds its stage without asking
    // what class its root is.
    bool is_stage_ = false;
    // The stage whose frame listeners list holds this node, if any.
    rt::stage* frame_listed_in_ = nullptr;
    std::shared_ptr<color_matrix_filter> filter_;
    // Few nodes are named: the name lives apart, so what a frame reads of a
    // node stays in fewer cache lines.
    std::unique_ptr<std::string> name_;
};

}  // namespace rt
