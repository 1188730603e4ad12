/*
 * Runs one explosion without help from its layer: reaching the stage starts the clip on the main
 * juggler, and a check on each frame ends the effect once the clip has stopped. The destructor
 * takes the clip off the juggler when the effect is destroyed before that.
 */
#include "stages/game/effect/tile_effect_data.h"

#include "runtime/anim/juggler.h"
#include "runtime/display/display_object.h"

namespace stages::game::effect {

namespace {
using logic::tile::tile_enum;
using logic::tile::to_number;
// 768 / 500: the frames were drawn for a narrower screen.
constexpr double ART_RATIO = 1.536;
}  // namespace

tile_effect_data::tile_effect_data(logic::tile::tile_index in_index, std::string in_path,
                                   std::vector<std::shared_ptr<rt::texture>> in_frames)
    : tile_index_(in_index), path_(std::move(in_path)), frames_(std::move(in_frames)) {
    set_touchable(false);
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) { on_added(); });
}

tile_effect_data::~tile_effect_data() {
    if (clip_) rt::juggler::main().remove(clip_.get());
}

double tile_effect_data::final_scale(logic::tile::tile_index in_index) {
    // Indices up to 7, walls and locks get 2 * 1.536 = 3.072.
    const std::uint32_t n = to_number(in_index);
    if (n <= 7 || tile_enum::TILE_WALL == in_index || tile_enum::TILE_LOCK == in_index ||
        tile_enum::TILE_LOCK_HIDDEN == in_index)
        return 2 * ART_RATIO;
    if (tile_enum::TILE_BOMB == in_index) return 4;
    return 2;
}

void tile_effect_data::on_added() {
    if (started_) return;
    started_ = true;
    added_.reset();
    set_scale(final_scale(tile_index_));
    // This listener is set even without frames, so that an empty effect is removed on its next
    // frame.
    frame_ = add_listener(rt::display_events::ENTER_FRAME, [this](rt::event&) { on_frame(); });
    if (frames_.empty()) return;
    clip_ = std::make_shared<rt::movie_clip>(frames_, FPS);
    clip_->set_loop(false);
    clip_->set_touchable(false);
    add_child(clip_);
    clip_->play();
    rt::juggler::main().add(clip_);
}

void tile_effect_data::on_frame() {
    // A clip that never came, or one past its last frame, ends the effect.
    if (!clip_ || !clip_->is_playing()) finish();
}

void tile_effect_data::finish() {
    frame_.reset();
    if (clip_) {
        rt::juggler::main().remove(clip_.get());
        clip_->remove_from_parent(true);
        clip_.reset();
    }
    // Comes last because the parent may hold the last reference to this object.
    remove_from_parent(true);
}

}  // namespace stages::game::effect
