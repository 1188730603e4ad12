/*
 * Builds a tile's look when it first reaches the stage, then switches between a still button
 * picture, a looping idle clip and a hover clip. The clip frames come from tile_generator's shared
 * cache, and current_mc_ points at the clip last started, which touches, the per-frame hover
 * check, show and hide change through play_clip and stop_clip. The cell and the place worked out
 * from it are kept apart from the node's own x and y, so a tile can be drawn away from its cell.
 * hide forgets the cell but keeps the button and clips for another show.
 */
#include "obj/tile/tile.h"

#include "common_lib/event_listener/gpu/event_listener.h"
#include "common_lib/image/image_manager.h"
#include "logic/game/game_manager.h"
#include "logic/tile/tile_info_manager.h"
#include "logic/util/util.h"
#include "logic/world/world_manager.h"
#include "obj/tile/logic/tile_generator.h"
#include "obj/tile/util_scale_tween.h"
#include "obj/tile/util_shake.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/touch.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/util/gpu/button.h"

namespace obj::tile {

using ::logic::tile::tile_enum;
using ::logic::tile::tile_index;
using ::logic::tile::tile_info_manager;

namespace {
using common_lib::image::image_manager;
constexpr double OVER_SIZE = tile::SIZE * tile::OVER_SCALE;
}  // namespace

// No look is built here: the callback waits for the stage, when the virtual call reaches a
// subclass's onAddedToStage. It drops its own subscription, so adding the tile again later does
// not build the parts twice.
tile::tile(tile_index in_index) : index_(in_index), type_(tile_info_manager::getInstance().type(in_index)) {
    added_listener_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        added_listener_.reset();
        onAddedToStage();
    });
}

// A tile let go without clear still takes its clips off the animation clock.
tile::~tile() { stop_clips(); }

void tile::onAddedToStage() { init(); }

// Turns press feedback on, so a subclass that wants none has to call disable_touch after this, not
// before.
void tile::init() {
    if (auto picture = get_btn_texture(index_)) {
        set_btn_texture(picture);
        btn_->set_scale_when_down(PRESS_SCALE);
    }
    build_clips();
    enable_touch();
    add_touch_event();
}

// A clip without frames stays null, which the other methods test for. Both pointers are
// overwritten, so set_info_internal runs clear_ani first.
void tile::build_clips() {
    auto& generator = logic::tile_generator::getInstance();
    auto make_clip = [this](const logic::frame_list* in_frames) -> std::shared_ptr<rt::movie_clip> {
        if (!in_frames || in_frames->empty()) return nullptr;
        auto clip = std::make_shared<rt::movie_clip>(*in_frames, CLIP_FPS);
        clip->set_width(SIZE);
        clip->set_height(SIZE);
        clip->set_touchable(true);
        clip->stop();
        clip->set_visible(false);
        // Index 0 puts the clip behind the button.
        add_child_at(clip, 0);
        return clip;
    };
    mc_idle_ani_ = make_clip(generator.get_idle_tex(index_));
    mc_over_ani_ = make_clip(generator.get_over_tex(index_));
    if (mc_over_ani_) {
        // At 108 * 1.2 = 129.6 a side the clip is larger than the cell, so it starts 12.96 to the
        // left of and above the tile's corner.
        mc_over_ani_->set_width(OVER_SIZE);
        mc_over_ani_->set_height(OVER_SIZE);
        mc_over_ani_->set_position(-0.1 * OVER_SIZE, -0.1 * OVER_SIZE);
    }
    // Brings the clips from 24 down to 12 frames a second, because set_fps halves what it is
    // given.
    set_fps(CLIP_FPS);
}

// None for an index with an idle animation, whose look is the clip, and for one without a picture
// name.
std::shared_ptr<rt::texture> tile::get_btn_texture(tile_index in_index) const {
    const tile_info_manager& table = tile_info_manager::getInstance();
    if (!table.get_idle_ani_path(in_index).empty()) return nullptr;
    // The wall's picture follows the current world.
    const std::string name = tile_enum::TILE_WALL == in_index
                                 ? ::logic::world::world_manager::getInstance().wall_texture_name()
                                 : table.get_normal_img_path(in_index);
    if (name.empty()) return nullptr;
    return image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_INGAME, name);
}

// A null picture changes nothing, so an existing button keeps its look; the first real picture
// creates the button.
bool tile::set_btn_texture(const std::shared_ptr<rt::texture>& in_texture) {
    if (!in_texture) return false;
    if (!btn_) {
        // One picture for both looks: held down it shows its up look, so a
        // new picture shows at once, even under a finger.
        btn_ = std::make_shared<ui::util::gpu::button>(in_texture);
        btn_->set_scale_when_down(1);
        btn_->set_width(SIZE);
        btn_->set_height(SIZE);
        add_child(btn_);
    } else {
        btn_->set_up_texture(in_texture);
    }
    return true;
}

void tile::enable_touch() {
    set_touchable(true);
    if (btn_ && btn_->visible()) btn_->set_scale_when_down(PRESS_SCALE);
}

// Takes away only the press feedback: the node stays touchable and the touch listener stays on. A
// hidden button is skipped and keeps its scale.
void tile::disable_touch() {
    if (btn_ && btn_->visible()) btn_->set_scale_when_down(1);
}

void tile::add_touch_event() {
    if (!touch_listener_)
        touch_listener_ = std::make_shared<const rt::listener_fn>([this](rt::event& in_event) { on_touch(in_event); });
    // The callback is kept as a member because clear_internal hands the same object to
    // remove_event_listener.
    common_lib::event_listener::gpu::event_listener::getInstance().add_event_listener(
        self<rt::event_dispatcher>(), rt::display_events::TOUCH, touch_listener_);
}

void tile::on_touch(rt::event& in_event) {
    const rt::touch* touch = rt::get_touch(in_event, this);
    if (!touch) return;
    if (rt::touch_phase::ended == touch->phase) {
        set_idle_ani();
    } else if (rt::touch_phase::hover == touch->phase && mc_over_ani_) {
        if (mc_idle_ani_) stop_clip(mc_idle_ani_.get());
        // play_clip answers false while the hover clip is running, so repeated hover events
        // neither restart it nor subscribe the check again.
        if (play_clip(mc_over_ani_.get(), false)) start_hover_check();
    }
}

bool tile::play_clip(rt::movie_clip* in_clip, bool in_loop) {
    if (!in_clip || (in_clip == current_mc_ && in_clip->is_playing())) return false;
    in_clip->set_visible(true);
    in_clip->set_loop(in_loop);
    in_clip->set_current_frame(0);
    in_clip->play();
    // The juggler is given the owning pointer, so a clip other than the idle one is taken to be
    // the hover clip.
    rt::juggler::main().add(in_clip == mc_idle_ani_.get() ? mc_idle_ani_ : mc_over_ani_);
    current_mc_ = in_clip;
    return true;
}

void tile::stop_clip(rt::movie_clip* in_clip) {
    if (!in_clip) return;
    in_clip->set_visible(false);
    in_clip->stop();
    rt::juggler::main().remove(in_clip);
    // Stopping the idle clip during a hover must not forget the hover clip, hence the test.
    if (current_mc_ == in_clip) current_mc_ = nullptr;
}

void tile::stop_clips() {
    stop_hover_check();
    stop_clip(mc_over_ani_.get());
    stop_clip(mc_idle_ani_.get());
}

void tile::start_hover_check() {
    hover_check_ = add_listener(rt::display_events::ENTER_FRAME, [this](rt::event&) { on_hover_frame(); });
}

void tile::stop_hover_check() { hover_check_.reset(); }

// Polls the pointer each frame, so leaving the cell is noticed without a touch event. While the
// pointer stays, a finished hover clip starts again from frame 0.
void tile::on_hover_frame() {
    if (!current_mc_ || !visible()) {
        stop_hover_check();
        return;
    }
    if (!is_inside()) {
        stop_hover_check();
        set_idle_ani();
        return;
    }
    if (current_mc_->is_playing()) return;
    current_mc_->set_current_frame(0);
    current_mc_->set_loop(false);
    current_mc_->play();
}

// Tests the cell and not the drawn node, so a tile away from its cell answers for the cell.
bool tile::is_inside() const {
    const ::logic::util::position& hover = ::logic::game::game_manager::getInstance().hover_pos();
    const rt::rect cell = rect();
    return ::logic::util::util::is_inside(&hover, &cell, true);
}

bool tile::set_idle_ani() {
    if (!mc_idle_ani_ || (current_mc_ == mc_idle_ani_.get() && mc_idle_ani_->is_playing())) return false;
    stop_clip(mc_over_ani_.get());
    return play_clip(mc_idle_ani_.get(), true);
}

bool tile::set_btn_visible(bool in_visible) {
    if (!btn_) return false;
    btn_->set_visible(in_visible);
    return true;
}

// Leaves the previous position alone, unlike the two setters below, which record the old column or
// row first.
void tile::set_array_pos(int in_col, int in_row) {
    array_pos_x_ = in_col;
    array_pos_y_ = in_row;
    update_real_pos();
}

void tile::set_array_pos_x(int in_col) {
    prev_array_pos_x_ = array_pos_x_;
    array_pos_x_ = in_col;
    update_real_pos();
}

void tile::set_array_pos_y(int in_row) {
    prev_array_pos_y_ = array_pos_y_;
    array_pos_y_ = in_row;
    update_real_pos();
}

// Works out the cell's place without moving the node. Rows go upwards from y 0: row 3 lies at -3 *
// TILE_HEIGHT.
void tile::update_real_pos() {
    real_x_ = tile_enum::TILE_START_X + tile_enum::TILE_WIDTH * array_pos_x_;
    real_y_ = -tile_enum::TILE_HEIGHT * array_pos_y_;
}

// Forgets the cell (-1 means none), so whoever needs the position must read it before calling this
// or hide.
void tile::reset() {
    prev_array_pos_x_ = prev_array_pos_y_ = array_pos_x_ = array_pos_y_ = -1;
    real_x_ = 0;
    real_y_ = -1;
    stop_clips();
    end_shake();
    if (util_scale_tween_) util_scale_tween_->reset();
}

bool tile::clear() {
    reset();
    clear_internal();
    return true;
}

// Does not reset the cell, which lets a subclass's clear keep it. disable_touch has to come before
// clear_btn, as it works on the button.
void tile::clear_internal() {
    disable_touch();
    if (touch_listener_)
        common_lib::event_listener::gpu::event_listener::getInstance().remove_event_listener(
            self<rt::event_dispatcher>(), rt::display_events::TOUCH, touch_listener_);
    stop_hover_check();
    clear_ani();
    clear_btn();
}

void tile::clear_ani() {
    if (!mc_idle_ani_) return;
    // current_mc_ is a raw pointer, so it is cleared here before the clips it may point at are let
    // go.
    stop_clips();
    for (auto* clip : {&mc_idle_ani_, &mc_over_ani_}) {
        if (!*clip) continue;
        (*clip)->remove_from_parent(true);
        // Here clip points at the member, so this empties the shared pointer and is no call on the
        // clip itself.
        clip->reset();
    }
}

void tile::clear_btn() {
    if (!btn_) return;
    btn_->remove_from_parent(true);
    btn_.reset();
}

bool tile::set_info(tile_index in_index) {
    if (mc_idle_ani_) {
        stop_clips();
        for (auto* clip : {mc_idle_ani_.get(), mc_over_ani_.get()})
            if (clip) clip->set_fps(CLIP_FPS / 2);
    }
    set_scale(1);
    set_fps(CLIP_FPS);
    index_ = in_index;
    set_info_internal();
    return true;
}

// Alpha goes back to 1 first, since the tile may have been a half see-through coin before.
void tile::set_info_internal() {
    set_alpha(1);
    clear_ani();
    build_clips();
    set_btn_texture(get_btn_texture(index_));
    if (tile_enum::TILE_COIN == index_) {
        set_alpha(0.5);
        disable_touch();
    } else if (tile_enum::TYPE_NORMAL == tile_info_manager::getInstance().type(index_)) {
        enable_touch();
    } else {
        disable_touch();
    }
}

// The button gives way only when the idle clip starts in this call; otherwise the still picture is
// shown.
void tile::show(bool in_play) {
    const bool playing = in_play && set_idle_ani();
    if (btn_) {
        btn_->set_visible(!playing);
        btn_->set_enabled(true);
    }
    set_visible(true);
}

void tile::hide() {
    stop_clips();
    reset();
    if (btn_) btn_->set_enabled(false);
    set_visible(false);
}

// The node and real_y_ both move by one TILE_HEIGHT, so a tile off its cell keeps its distance
// from it: going from row 3 to 2 takes real_y_ from -3 to -2 heights. The scale tween is told
// because its target has moved too.
void tile::update_when_tile_row_removed() {
    set_y(y() + tile_enum::TILE_HEIGHT);
    --prev_array_pos_y_;
    --array_pos_y_;
    update_real_pos();
    if (util_scale_tween_) util_scale_tween_->update_target();
}

bool tile::shake() {
    if (!util_shake_) {
        util_shake_ = std::make_shared<util_shake>(*this);
        add_child(util_shake_);
    }
    // A shrunken tile may be drawn away from its cell's corner, so the shake is given that
    // distance; a full-size tile passes 0.
    const bool small = is_small();
    const double offset_x = small ? x() - real_x_ : 0;
    const double offset_y = small ? y() - real_y_ : 0;
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_TILE_TOUCH_MISS);
    return util_shake_->shake(offset_x, offset_y);
}

bool tile::end_shake() { return util_shake_ && util_shake_->end_shake(); }

bool tile::reset_tween() {
    set_scale(1);
    return true;
}

bool tile::small_scale() {
    if (!util_scale_tween_) util_scale_tween_ = std::make_unique<util_scale_tween>(*this);
    util_scale_tween_->small_scale();
    return true;
}

void tile::up_scale(double in_duration) {
    if (!util_scale_tween_) util_scale_tween_ = std::make_unique<util_scale_tween>(*this);
    util_scale_tween_->up_scale(in_duration);
}

bool tile::is_small() const { return util_scale_tween_ && util_scale_tween_->is_small(); }

void tile::set_fps(double in_fps) {
    for (auto* clip : {mc_idle_ani_.get(), mc_over_ani_.get()})
        if (clip) clip->set_fps(in_fps / 2);
}

double tile::container_y() const { return parent() ? parent()->y() : 0; }

// Where the cell is, whereas rect_origin tells where the node is drawn now; the two differ while
// the tile is off its cell.
rt::rect tile::rect() const { return {static_cast<double>(real_x_), real_y_ + container_y(), SIZE, SIZE}; }

rt::rect tile::rect_origin() const { return {x(), y() + container_y(), SIZE, SIZE}; }

// Reads the shared frames by index, not the clip's current frame; null when there is neither an
// idle clip nor a button.
std::shared_ptr<rt::texture> tile::texture() const {
    if (mc_idle_ani_) {
        const auto frames = logic::tile_generator::getInstance().get_idle_tex(index_);
        if (frames && !frames->empty()) return frames->front();
    }
    return btn_ ? btn_->up_texture() : nullptr;
}

}  // namespace obj::tile
