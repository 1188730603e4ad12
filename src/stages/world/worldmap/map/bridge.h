#pragma once
// World 3's bridge over the gap to its first stage: three pictures loaded
// one after another and stacked, the end on top. It shows and hides at
// once or with a one-second fade.
#include <memory>
#include <vector>

#include "runtime/anim/tween.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"

namespace stages::world::worldmap::map {

class bridge : public rt::container {
public:
    static constexpr double FADE_SEC = 1;

    bridge();
    ~bridge() override;

    // Starts loading the pieces; called once it has its parent.
    void init();
    bool set_visible_bridge(bool in_visible, bool in_animated);
    void show(bool in_animated);
    void hide(bool in_animated);
    bool clear();

    std::size_t piece_count() const { return img_vec_.size(); }

private:
    void load(std::size_t in_index);
    void stack();
    void stop_fade();

    std::vector<std::shared_ptr<rt::image>> img_vec_;
    std::shared_ptr<rt::tween> fade_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace stages::world::worldmap::map
