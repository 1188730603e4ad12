#pragma once
// The random box's clip: closed and waiting ("normal"), the lead-in of a
// first pick ("touch", then "open"), the opening ("open", at once for a
// re-pick) and the open box ("opened"). When the opening ends it tells its
// popup, which reveals the buff. A clip that has not loaded has nothing to
// play, so it tells at once rather than leave the popup waiting; one that
// loads late starts in the state the box was set to.
#include <functional>
#include <string>

#include "ui/gpu/decoration.h"

namespace ui::popups::random_box_pick {

class box_deco : public ui::gpu::decoration {
public:
    static constexpr const char* FILE = "skeleton_anim/survival/random_box";
    static constexpr const char* ARMATURE = "random_box";
    static constexpr const char* ANI_IDLE = "normal";
    static constexpr const char* ANI_READY = "touch";
    static constexpr const char* ANI_OPEN = "open";
    static constexpr const char* ANI_OPENED = "opened";

    explicit box_deco(std::function<void()> in_on_opened)
        : decoration(FILE, ARMATURE, true), on_opened_(std::move(in_on_opened)) {}

    void set_idle();
    void set_opened();
    void play_open_ani();
    void play_open_again_ani();
    bool clear() override;

protected:
    // The clip starts where the popup has put the box meanwhile.
    void onLoadedAramture(rt::event& in_event) override;
    void onComplete(rt::event& in_event) override;

private:
    // Plays the animation, or reports the opening when there is no clip.
    void play(const char* in_ani);
    void opened();

    std::function<void()> on_opened_;
    std::string resting_ = ANI_IDLE;
};

}  // namespace ui::popups::random_box_pick
