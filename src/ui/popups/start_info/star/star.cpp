/*
 * Draws one star of the row as empty or won. The images are made when the star joins the stage,
 * and set_empty and set_normal switch between the states, stopping running tweens first. An
 * animated win lands with a shrinking or growing scale, then on_landed tells the row and plays a
 * fading glow.
 */
#include "ui/popups/start_info/star/star.h"

#include "logic/util/util.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/touch.h"
#include "runtime/display/tween_props.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popups/start_info/star/star_group.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::start_info::star {

namespace {
using ui::util::gpu::util;
}  // namespace

// Without a glow texture the star's own picture is used. That fallback reads the member, as
// in_texture has already been moved from, so texture_ must be declared before texture_glow_.
star::star(std::weak_ptr<star_group> in_owner, std::shared_ptr<rt::texture> in_texture,
           std::shared_ptr<rt::texture> in_texture_empty, std::shared_ptr<rt::texture> in_texture_glow)
    : owner_(std::move(in_owner)),
      texture_(std::move(in_texture)),
      texture_empty_(std::move(in_texture_empty)),
      texture_glow_(in_texture_glow ? std::move(in_texture_glow) : texture_) {
    if (texture_) {
        star_width_ = texture_->width();
        star_height_ = texture_->height();
    }
    added_listener_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) { init(); });
}

// The main juggler shares ownership of the glow tween, whose handlers hold a bare this; left
// there, it would go on calling into a destroyed star.
star::~star() { stop_tweens(); }

void star::init() {
    added_listener_.reset();
    if (img_star_) return;
    img_star_ = util::init_img_using_texture(self<rt::container>(), texture_empty_, 0, 0, -1, true);
    img_star_->set_touchable(false);
    // Added second, so the glow is drawn over the star.
    img_star2_ = util::init_img_using_texture(self<rt::container>(), texture_glow_);
    img_star2_->set_visible(false);
}

// True only when the picture really changed; a star already empty, or not yet on the stage, gives
// false.
bool star::set_empty() {
    if (!img_star_) return false;
    stop_tweens();
    img_star2_->set_visible(false);
    img_star_->set_touchable(false);
    const bool changed = img_star_->get_texture() != texture_empty_;
    img_star_->set_texture(texture_empty_);
    return changed;
}

bool star::set_normal(bool in_need_ani) {
    // Before init there are no images, and the request is not stored, so the star still starts out
    // empty.
    if (!img_star_) return true;
    stop_tweens();
    img_star_->set_texture(texture_);
    img_star2_->set_visible(false);
    if (!in_need_ani) {
        img_star_->set_touchable(true);
        return true;
    }
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_RESULT_STAR);
    // No touches while the star lands; on_landed turns them on again.
    img_star_->set_touchable(false);
    img_star_->set_position(0, 0);
    img_star_->set_scale(1);
    tween_scale_.start(img_star_, LAND_START_SCALE, LAND_START_SCALE, 1, 1, LAND_SECONDS, rt::transition::ease_out,
                       [this] { on_landed(); });
    return true;
}

void star::on_landed() {
    img_star_->set_position(0, 0);
    img_star_->set_scale(1);
    img_star_->set_touchable(true);
    // The row may start over or go from inside its handler; this star stays.
    auto keep = self<star>();
    if (auto row = owner_.lock()) row->complete_ani();
    // The row's handler may have cleared this star, which leaves no glow image, or started a new
    // landing. In both cases the old landing must not add a glow.
    if (!img_star2_ || tween_scale_.is_playing()) return;
    img_star2_->set_position(0, 0);
    img_star2_->set_scale(1);
    img_star2_->set_alpha(1);
    img_star2_->set_visible(true);
    if (!glow_tween_) glow_tween_ = std::make_shared<rt::tween>();
    glow_tween_->reset(img_star2_, GLOW_SECONDS, rt::transition::linear);
    glow_tween_->animate(rt::props::scale_x(img_star2_), GLOW_END_SCALE)
        .animate(rt::props::scale_y(img_star2_), GLOW_END_SCALE)
        .animate(rt::props::alpha(img_star2_), 0);
    // Both handlers belong to the star's own tween, which it stops when it goes.
    glow_tween_->on_update([this] {
        // The scale changes on each step, so the glow is centred again over the star's box;
        // otherwise it would drift as it grows.
        logic::util::util::set_center(img_star2_.get(), 0, 0, star_width_, star_height_, 1, 1);
    });
    glow_tween_->on_complete([this] {
        img_star2_->set_visible(false);
        img_star2_->set_scale(1);
        img_star2_->set_position(0, 0);
    });
    rt::juggler::main().add(glow_tween_);
}

// Also puts the images back in place, since a tween cut short would leave the glow scaled, shifted
// or half faded. Visibility is left to the callers.
void star::stop_tweens() {
    tween_scale_.stop();
    if (glow_tween_) {
        rt::juggler::main().remove(glow_tween_.get());
        glow_tween_->stop();
    }
    if (img_star_) img_star_->set_position(0, 0);
    if (img_star2_) {
        img_star2_->set_scale(1);
        img_star2_->set_position(0, 0);
        img_star2_->set_alpha(1);
    }
}

bool star::clear() {
    // Must come before the images are released, because the tween handlers use them without a
    // test.
    stop_tweens();
    img_star_ = util::clear_img(img_star_, false);
    img_star2_ = util::clear_img(img_star2_, false);
    texture_ = nullptr;
    texture_empty_ = nullptr;
    texture_glow_ = nullptr;
    owner_.reset();
    return true;
}

}  // namespace ui::popups::start_info::star
