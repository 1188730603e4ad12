/*
 * Plays a lightning clip over a cell and takes it away after its last frame. make() places a
 * strike in the layer; the strike builds its clip once it reaches the stage, and the clip's
 * completion event leads to finish(), which removes both.
 */
#include "stages/game/effect/attack_effect.h"

#include "common_lib/image/image_manager.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/display_object.h"
#include "runtime/display/texture_atlas.h"
#include "stages/game/ibrain.h"
#include "stages/game/istage_field.h"

namespace stages::game::effect {

attack_effect_data::attack_effect_data(std::uint32_t in_type) : type_(in_type) {
    set_touchable(false);
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) { on_added(); });
}

attack_effect_data::~attack_effect_data() {
    // The juggler was given the clip too, so a strike destroyed in mid-play has to take it out
    // there.
    if (clip_) rt::juggler::main().remove(clip_.get());
}

void attack_effect_data::on_added() {
    added_.reset();
    if (attack_effect_enum::TYPE1 != type_) return;
    auto atlas = common_lib::image::image_manager::getInstance().get_atlas(ATLAS);
    if (!atlas) return;
    auto frames = atlas->get_textures();
    if (frames.empty()) return;
    // Multiplies the scale that make() has set: 2 * 1.536 gives 3.072.
    set_scale(scale_x() * ART_RATIO);
    clip_ = std::make_shared<rt::movie_clip>(std::move(frames), FPS);
    clip_->set_loop(false);
    clip_->set_touchable(false);
    add_child(clip_);
    complete_ = clip_->add_listener(rt::display_events::COMPLETE, [this](rt::event&) { finish(); });
    clip_->play();
    rt::juggler::main().add(clip_);
}

void attack_effect_data::finish() {
    complete_.reset();
    if (clip_) {
        rt::juggler::main().remove(clip_.get());
        clip_->remove_from_parent(true);
        clip_.reset();
    }
    remove_from_parent(true);
}

bool attack_effect::make(std::uint32_t in_type, const logic::util::position& in_target) {
    if (!owner_ || owner_->brain().is_end_mode()) return false;
    auto strike = std::make_shared<attack_effect_data>(in_type);
    strike->set_position(in_target.x + OFFSET_X, in_target.y + OFFSET_Y);
    // Set before add_child(), which can run on_added() at once; a later call would overwrite the
    // art ratio.
    strike->set_scale(2);
    add_child(strike);
    return true;
}

}  // namespace stages::game::effect
