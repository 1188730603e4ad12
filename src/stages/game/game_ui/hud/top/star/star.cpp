/*
 * Swaps one picture between an empty and a lit texture, with an optional pop when it lights. The
 * picture object stays the same, so the pop can run on it while the texture is already the lit
 * one.
 */
#include "stages/game/game_ui/hud/top/star/star.h"

namespace stages::game::game_ui::hud::top::star {

star::star(std::shared_ptr<rt::texture> in_lit, std::shared_ptr<rt::texture> in_empty)
    : lit_(std::move(in_lit)), empty_(std::move(in_empty)) {
    set_touchable(false);
    picture_ = std::make_shared<rt::image>(empty_);
    picture_->set_touchable(false);
    add_child(picture_);
}

void star::set_empty() {
    // A pop cut short leaves the picture enlarged and shifted, so scale and place are put back
    // below.
    if (pop_) pop_->stop();
    if (!picture_) return;
    picture_->set_texture(empty_);
    picture_->set_scale(1);
    picture_->set_position(0, 0);
    is_lit_ = false;
}

void star::set_normal(bool in_need_ani) {
    if (!picture_) return;
    picture_->set_texture(lit_);
    is_lit_ = true;
    if (!in_need_ani) return;
    // Made on the first animated lighting and reused after that.
    if (!pop_) pop_ = std::make_unique<ui::tween::tween_scale>();
    // The tween keeps the picture centred on its own place while it shrinks.
    pop_->start(picture_, POP_SCALE, POP_SCALE, 1, 1, POP_SEC, rt::transition::ease_out);
}

void star::clear() {
    if (pop_) pop_->stop();
    pop_.reset();
    remove_children(true);
    picture_.reset();
    lit_.reset();
    empty_.reset();
}

}  // namespace stages::game::game_ui::hud::top::star
