#pragma once
// The displayed tree's top: its size in pixels, the GPU root and the classic
// root drawn above it. The runtime scales nothing: the game scales its roots.
#include <memory>
#include <vector>

#include "runtime/display/container.h"

namespace rt {

class stage : public container {
public:
    // Use create(): the roots need the stage to be owned by a shared_ptr.
    static std::shared_ptr<stage> create(int in_width_px, int in_height_px);

    int stage_width() const { return width_px_; }
    int stage_height() const { return height_px_; }
    void set_size(int in_width_px, int in_height_px);

    const std::shared_ptr<container>& gpu_root() const { return gpu_root_; }
    const std::shared_ptr<container>& classic_root() const { return classic_root_; }

    ~stage() override;

    rect local_bounds() const override;
    // Fires enter-frame on every node of the stage that listens, hidden ones
    // included, in tree order (a node before its children, children in
    // drawing order), with the passed time in seconds. Nodes that join
    // meanwhile wait for the next frame; nodes that leave get none.
    void advance_frame_sec(double in_seconds);
    // Frame listeners on the stage (what the next frame reaches).
    std::size_t frame_listener_count();
    // Draws the whole tree.
    void render_tree(painter& in_painter);

private:
    friend class display_object;
    friend class container;
    stage() = default;
    // A node that listens to frames (or may: it is checked) joined the
    // stage, or gained a frame listener while on it.
    void node_joined(display_object& in_node);
    // The order of nodes on the stage changed.
    void order_changed() { frame_order_stale_ = true; }
    // Drops the nodes that left, died or stopped listening, and puts the
    // rest back in tree order when the tree has moved.
    void settle_frame_listeners();
    int width_px_ = 0;
    int height_px_ = 0;
    std::shared_ptr<container> gpu_root_;
    std::shared_ptr<container> classic_root_;
    // The nodes that listen to frames, kept as they join and leave so no
    // frame walks the tree; those that left are dropped at the next frame.
    std::vector<std::weak_ptr<display_object>> frame_listeners_;
    bool frame_order_stale_ = false;
    // What a frame runs over, kept from frame to frame so a frame allocates
    // nothing once the tree has settled.
    std::vector<std::weak_ptr<display_object>> frame_nodes_;
};

}  // namespace rt
