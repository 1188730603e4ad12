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

    rect local_bounds() const override;
    // Fires enter-frame on every node that listens, in tree order (a root's
    // own listeners first), with the passed time in seconds.
    void advance_frame_sec(double in_seconds);
    // Draws the whole tree.
    void render_tree(painter& in_painter);

private:
    stage() = default;
    int width_px_ = 0;
    int height_px_ = 0;
    std::shared_ptr<container> gpu_root_;
    std::shared_ptr<container> classic_root_;
    // The nodes a frame reaches, kept from frame to frame so a frame
    // allocates nothing once the tree has settled.
    std::vector<std::weak_ptr<display_object>> frame_nodes_;
};

}  // namespace rt
