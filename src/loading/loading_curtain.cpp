/*
 * Fades a tinted cover in and out and runs one stored callback when the cover is fully in. Fully
 * in means visible with an alpha of exactly 1; show and hide both decide by that state. Each show
 * replaces the stored callback and its owner, and call_pending takes them out before it runs
 * anything.
 */
#include "loading/loading_curtain.h"

#include "common_lib/image/embed_image_name.h"
#include "common_lib/image/image_manager.h"
#include "logic/enums.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/texture.h"
#include "runtime/display/tween_props.h"
#include "runtime/render/bitmap.h"

namespace loading {

namespace {
constexpr double DESIGN_WIDTH = 768;
constexpr double HEIGHT_SHARE = 1.2;
constexpr std::uint32_t WHITE = 0xFFFFFFFF;

// The curtain is the embedded white picture, tinted. A program built
// without its embedded pictures stretches a few white pixels instead,
// which draws the same.
std::shared_ptr<rt::texture> white_texture() {
    std::shared_ptr<rt::texture> embedded =
        common_lib::image::image_manager::getInstance().get_texture(std::string(common_lib::image::embed_image_name::bg_white));
    return embedded ? embedded : rt::texture::from_bitmap(rt::bitmap(4, 4, WHITE));
}
}  // namespace

loading_curtain::loading_curtain() : cover_(std::make_shared<rt::image>(white_texture())) {
    cover_->set_width(DESIGN_WIDTH);
    cover_->set_height(HEIGHT_SHARE * logic::enums::HEIGHT);
    cover_->set_color(COLOR);
    add_child(cover_);
    set_touchable(false);
    set_visible(false);
}

void loading_curtain::show(bool in_animate, std::function<void()> in_callback, double in_duration,
                           std::weak_ptr<void> in_owner) {
    pending_ = std::move(in_callback);
    pending_owner_ = std::move(in_owner);
    // Both tests are needed, since a hide without animation leaves alpha at 1. If the cover is
    // already in, the callback runs before show returns.
    if (visible() && 1 == alpha()) {
        call_pending();
        return;
    }
    rt::juggler::main().remove_tweens(this);
    set_visible(true);
    if (!in_animate) {
        set_alpha(1);
        call_pending();
        return;
    }
    set_alpha(0);
    // Held weakly so that the callback below touches the curtain only if it still exists. The
    // curtain must be owned by a shared pointer for this to work.
    std::weak_ptr<rt::display_object> self = weak_from_this();
    rt::tween_node(self.lock(), in_duration, rt::transition::sine_ease_out)
        ->animate(rt::props::alpha(self.lock()), 1)
        .on_complete([this, self] {
            if (self.lock()) call_pending();
        });
}

bool loading_curtain::hide(bool in_animate) {
    // Returns before the tweens are removed, so a hide at an alpha of 0.6 during a fade-in lets
    // that fade finish and its callback run.
    if (!visible() || 1 != alpha()) return false;
    rt::juggler::main().remove_tweens(this);
    if (!in_animate) {
        set_visible(false);
        return true;
    }
    std::weak_ptr<rt::display_object> self = weak_from_this();
    rt::tween_node(self.lock(), HIDE_DURATION)
        ->animate(rt::props::alpha(self.lock()), 0)
        .on_complete([this, self] {
            if (self.lock()) set_visible(false);
        });
    return true;
}

void loading_curtain::call_pending() {
    // Cleared first: the callback may ask for the curtain again.
    std::function<void()> callback = std::move(pending_);
    // A moved-from std::function has no specified content, and has_pending_callback relies on this
    // being empty.
    pending_ = nullptr;
    // A weak pointer that never had an owner is expired too, so a callback passed without an owner
    // is dropped.
    const bool owner_alive = !pending_owner_.expired();
    pending_owner_.reset();
    if (callback && owner_alive) callback();
}

}  // namespace loading
