#pragma once
// Where a popup keeps the share picture it made: one at a time, laid over
// the popup. Once the picture reports its share (or that it could not be
// made) it is hidden at once and freed a moment later; a popup that closes
// frees one still there. The scene type raises EVENT_SHARE_COMPLETE and has
// init(), hide() and clear().
#include <memory>
#include <utility>

#include "runtime/core/loop.h"
#include "runtime/core/timers.h"
#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"
#include "ui/util/gpu/util.h"

namespace ui::util {

template <class Scene>
class share_slot {
public:
    // How long a shared picture stays hidden before it is freed.
    static constexpr double CLEAR_DELAY_MS = 100;

    share_slot() = default;
    share_slot(const share_slot&) = delete;
    share_slot& operator=(const share_slot&) = delete;

    // Frees an earlier picture, lays this one over in_parent and starts it.
    void start(rt::container& in_parent, std::shared_ptr<Scene> in_scene) {
        clear();
        scene_ = std::move(in_scene);
        in_parent.add_child(scene_);
        listener_ = scene_->add_listener(Scene::EVENT_SHARE_COMPLETE, [this](rt::event&) { on_complete(); });
        scene_->init();
    }
    void clear() {
        timer_.cancel();
        listener_.reset();
        if (!scene_) return;
        scene_->clear();
        scene_ = gpu::util::clear_sprite(scene_);
    }
    const std::shared_ptr<Scene>& scene() const { return scene_; }

private:
    void on_complete() {
        if (scene_) scene_->hide();
        timer_ = rt::loop::current().call_after_ms(CLEAR_DELAY_MS, [this] { clear(); });
    }

    std::shared_ptr<Scene> scene_;
    rt::subscription listener_;
    rt::timer_handle timer_;
};

}  // namespace ui::util
