/*
 * Loads one armature, hangs its clip in the owner's container and dresses it through a body. load
 * starts the work; onLoadedAramture then places the clip, makes the body and only after that
 * raises EVENT_LOADED, so a listener can dress the figure at once. A position set before the load
 * is stored and applied when the clip arrives. After clear the operations that need the body or
 * the armature set answer false or do nothing.
 */
#include "ui/figure/overview_character_abstract_gpu.h"

#include "common_lib/event/common_event.h"
#include "common_lib/skeleton_loader/skeleton_factory.h"
#include "conf.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/dress_room/local_data.h"
#include "logic/enums.h"
#include "runtime/io/join_path.h"
#include "ui/figure/body.h"
#include "ui/figure/figure_enum.h"
#include "ui/util/skeleton/armature_set.h"

namespace ui::figure {

namespace {
using full_set_manager = logic::dress_room::full_set::full_set_manager;
}  // namespace

// The front offset is added here only: an in_x of 100 is kept as 70, whereas set_pos, set_x and
// set_y store their values as given.
overview_character_abstract_gpu::overview_character_abstract_gpu(const std::shared_ptr<rt::container>& in_parent,
                                                                 double in_x, double in_y, double in_scale)
    : parent_(in_parent),
      pos_x_(in_x + figure_enum::HERO_FRONT_OFFSET_X),
      pos_y_(in_y + figure_enum::HERO_FRONT_OFFSET_Y),
      scale_(in_scale) {}

overview_character_abstract_gpu::~overview_character_abstract_gpu() { clear(); }

// The base has no skeleton of its own.
void overview_character_abstract_gpu::init_armature_set() {}

void overview_character_abstract_gpu::load(const std::string& in_file, const std::string& in_armature_name) {
    armature_set_ = std::make_shared<ui::util::skeleton::armature_set>();
    // Before loading: a file loaded before answers inside the call.
    loaded_listener_ = armature_set_->add_listener(ui::util::skeleton::armature_base_set::EVENT_LOADED,
                                                   [this](rt::event& in_event) { onLoadedAramture(in_event); });
    // When the path is refused, no load starts here and body_ stays null.
    if (const auto path = rt::join_path(conf::cdnurl(), logic::enums::IMG_BASE_PATH + in_file))
        armature_set_->init_using_loader(path->string(), in_armature_name);
}

void overview_character_abstract_gpu::onLoadedAramture(rt::event& in_event) {
    // A view cleared while its file loaded ignores the late load.
    if (!armature_set_) return;
    loaded_listener_.reset();
    if (auto clip = in_event.data[ui::util::skeleton::armature_set::KEY_CLIP].as_object<rt::container>()) {
        clip->set_position(pos_x_, pos_y_);
        clip->set_scale(scale_);
        clip->set_touchable(false);
        // The parent is held weakly. If it is gone by now, the clip stays unattached, but the body
        // is still made and the event still raised.
        if (auto parent = parent_.lock()) parent->add_child(clip);
    }
    body_ = std::make_unique<ui::figure::body>(armature_set_,
                                                   common_lib::skeleton_loader::skeleton_factory::getInstance());
    common_lib::event::common_event loaded(EVENT_LOADED, rt::payload_record{});
    dispatch(loaded);
}

bool overview_character_abstract_gpu::clear() {
    // Each step accepts what is already empty, so the destructor can run this again after an
    // explicit clear.
    loaded_listener_.reset();
    if (body_) body_->clear();
    body_.reset();
    if (armature_set_) armature_set_->clear();
    armature_set_.reset();
    parent_.reset();
    return true;
}

// The equipped index is read at each call, so a change of set shows at the next refresh.
bool overview_character_abstract_gpu::refresh() {
    return body_ && body_->refresh_texture(full_set_manager::getInstance().equip_full_set_index());
}

bool overview_character_abstract_gpu::reset() { return body_ && body_->reset_texture(); }

bool overview_character_abstract_gpu::set_magic_stick() {
    return body_ && body_->set_texture(figure_enum::BONE_STICK, "f_stick/stick_magician");
}

bool overview_character_abstract_gpu::reset_stick() {
    return body_ && body_->refresh_texture_part(figure_enum::BONE_TYPE_STICK,
                                                full_set_manager::getInstance().equip_full_set_index());
}

// False means only that there is no clip to move yet; the position is stored all the same and the
// load uses it.
bool overview_character_abstract_gpu::set_pos(double in_x, double in_y) {
    pos_x_ = in_x;
    pos_y_ = in_y;
    if (!armature_set_ || !armature_set_->armatureClip()) return false;
    move_clip();
    return true;
}

void overview_character_abstract_gpu::move_clip() {
    if (armature_set_ && armature_set_->armatureClip()) armature_set_->armatureClip()->set_position(pos_x_, pos_y_);
}

bool overview_character_abstract_gpu::stop() {
    if (!armature_set_) return false;
    armature_set_->stop();
    return true;
}

// True says that a body was there to take the piece, not that the piece was found.
bool overview_character_abstract_gpu::change_costume(std::uint32_t in_dress_index) {
    if (!body_) return false;
    body_->set_equip(logic::dress_room::local_data::getInstance().get_data_using_index(in_dress_index));
    return true;
}

bool overview_character_abstract_gpu::remove_refresh_events() {
    if (!body_) return false;
    body_->remove_refresh_events();
    return true;
}

bool overview_character_abstract_gpu::show() {
    if (!armature_set_) return false;
    armature_set_->show();
    armature_set_->start();
    return true;
}

// Hiding stops the playback too, which is why show starts it again.
bool overview_character_abstract_gpu::hide() {
    if (!armature_set_) return false;
    armature_set_->hide();
    armature_set_->stop();
    return true;
}

void overview_character_abstract_gpu::set_x(double in_x) {
    pos_x_ = in_x;
    move_clip();
}

void overview_character_abstract_gpu::set_y(double in_y) {
    pos_y_ = in_y;
    move_clip();
}

// Works only once the clip exists. The load switches touch off, so a value given before
// EVENT_LOADED is lost.
void overview_character_abstract_gpu::set_touchble(bool in_value) {
    if (armature_set_ && armature_set_->armatureClip()) armature_set_->armatureClip()->set_touchable(in_value);
}

bool overview_character_front_gpu::set_emotion(std::uint32_t in_emotion) {
    return body() && body()->set_emotion(in_emotion);
}

}  // namespace ui::figure
