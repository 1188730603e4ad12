/*
 * Image loading drives a chain: each finished picture adds itself as a child and asks for the
 * next, and the last one triggers the stacking. Showing and hiding share one tween slot, which is
 * emptied from the juggler before a new fade is set, so two fades never pull at the alpha
 * together.
 */
#include "stages/world/worldmap/map/bridge.h"

#include <array>

#include "common_lib/file_loader/file_loader.h"
#include "conf.h"
#include "logic/enums.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/texture.h"
#include "runtime/display/tween_props.h"

namespace stages::world::worldmap::map {

namespace {
constexpr std::array<const char*, 3> PIECES = {"bridge_start.png", "bridge.png", "bridge_end.png"};
}

bridge::bridge() = default;

bridge::~bridge() {
    *alive_ = false;
    // The fade-out's completion uses this object, so the tween has to leave the juggler before the
    // bridge goes.
    stop_fade();
}

void bridge::init() { load(0); }

void bridge::load(std::size_t in_index) {
    // The weak pointer expires with the bridge, so a picture arriving after its destruction
    // returns before this is touched.
    std::weak_ptr<bool> alive = alive_;
    common_lib::file_loader::file_loader::getInstance().load_img(
        conf::cdnurl() + logic::enums::IMG_BASE_PATH + "overview_img/tile/etc/" + PIECES[in_index],
        [this, alive, in_index](const std::string&, const rt::bitmap& in_bitmap) {
            // A piece that never comes ends the chain; the ones in stay unstacked.
            if (!alive.lock() || in_bitmap.empty()) return;
            auto piece = std::make_shared<rt::image>(rt::texture::from_bitmap(rt::bitmap(in_bitmap)));
            add_child(piece);
            img_vec_.push_back(piece);
            if (in_index + 1 < PIECES.size()) load(in_index + 1);
            else stack();
        });
}

// Runs after the third picture, since each offset needs the heights of those above it. With
// heights 50, 200 and 60 in load order, the end sits at 0, the middle at 60 and the start at 260.
void bridge::stack() {
    double y = 0;
    for (auto it = img_vec_.rbegin(); img_vec_.rend() != it; ++it) {
        (*it)->set_y(y);
        y += (*it)->height();
    }
}

bool bridge::set_visible_bridge(bool in_visible, bool in_animated) {
    if (in_visible) show(in_animated);
    else hide(in_animated);
    return true;
}

void bridge::stop_fade() {
    if (fade_) rt::juggler::main().remove(fade_.get());
    fade_.reset();
}

void bridge::show(bool in_animated) {
    // A bridge that is fading out is still visible, so visibility alone can't end the call here; a
    // tween on record lets it go on and replace that fade.
    if (visible() && !fade_) return;
    stop_fade();
    set_visible(true);
    if (!in_animated) {
        set_alpha(1);
        return;
    }
    set_alpha(0);
    auto me = self<bridge>();
    fade_ = std::make_shared<rt::tween>(me, FADE_SEC);
    fade_->animate(rt::props::alpha(me), 1);
    rt::juggler::main().add(fade_);
}

void bridge::hide(bool in_animated) {
    if (!visible()) return;
    stop_fade();
    if (!in_animated) {
        set_visible(false);
        return;
    }
    set_alpha(1);
    auto me = self<bridge>();
    fade_ = std::make_shared<rt::tween>(me, FADE_SEC);
    fade_->animate(rt::props::alpha(me), 0);
    // Visibility goes only at the end of the fade, or there would be nothing to see fading. The
    // alpha stays at 0, which is why show() sets it on both of its paths.
    fade_->on_complete([this] { set_visible(false); });
    rt::juggler::main().add(fade_);
}

bool bridge::clear() {
    stop_fade();
    *alive_ = false;
    for (const auto& piece : img_vec_) {
        piece->remove_from_parent();
        piece->dispose_with(true);
    }
    img_vec_.clear();
    return true;
}

}  // namespace stages::world::worldmap::map
