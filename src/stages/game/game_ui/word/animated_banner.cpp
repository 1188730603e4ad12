/*
 * Plays a skeleton animation with a voice as a word banner. Being added to the stage triggers the
 * load, whose listener adds the clip and lets show() start it; the completion event ends the cycle
 * through the virtual hide(). The listeners capture this, so clear(), which the destructor also
 * runs, drops them before it releases the armature set.
 */
#include "stages/game/game_ui/word/animated_banner.h"

#include <utility>

#include "conf.h"
#include "logic/enums.h"
#include "runtime/io/join_path.h"
#include "sound/SoundManager.h"
#include "stages/game/game_ui/word/picture_banner.h"
#include "ui/util/skeleton/armature_set.h"

namespace stages::game::game_ui::word {

animated_banner::animated_banner(std::string in_file, std::string in_armature, sound::sound_id in_voice)
    : file_(std::move(in_file)), armature_name_(std::move(in_armature)), voice_(in_voice) {
    set_touchable(false);
    // Centres by the fixed width, as no clip exists yet: (768 - 460) / 2 gives x 154.
    set_position((picture_banner::SCREEN_WIDTH - WIDTH) / 2, Y);
    rt::container::set_visible(false);
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        added_.reset();
        load();
    });
}

animated_banner::~animated_banner() { clear(); }

void animated_banner::load() {
    armature_set_ = std::make_shared<ui::util::skeleton::armature_set>();
    using ui::util::skeleton::armature_set;
    // Listening first: a file loaded before answers inside the call.
    loaded_ = armature_set_->add_listener(armature_set::EVENT_LOADED, [this](rt::event& in_event) {
        loaded_.reset();
        if (auto clip = in_event.data[armature_set::KEY_CLIP].as_object<rt::container>()) add_child(clip);
        armature_set_->stop();
        is_loaded_ = true;
    });
    completed_ = armature_set_->add_listener(armature_set::EVENT_ANI_COMPLETE, [this](rt::event&) { hide(); });
    // Without a valid path nothing loads and is_loaded_ stays false.
    if (const auto path = rt::join_path(conf::cdnurl(), logic::enums::IMG_BASE_PATH + file_))
        armature_set_->init_using_loader(path->string(), armature_name_);
}

bool animated_banner::is_playing() const { return armature_set_ && armature_set_->is_playing(); }

// is_loaded_ is true only while armature_set_ is held, since clear() resets both, so testing it
// first also guards the pointer.
void animated_banner::show() {
    // A show while it plays does not restart it; the voice plays again.
    if (is_loaded_ && !armature_set_->is_playing()) {
        armature_set_->stop();
        armature_set_->start();
    }
    sound::SoundManager::getInstance().playEffect(voice_);
    // The class's own set_visible() ignores true, so the base version has to be named.
    rt::container::set_visible(true);
}

void animated_banner::hide() {
    if (visible()) rt::container::set_visible(false);
}

bool animated_banner::clear() {
    added_.reset();
    loaded_.reset();
    completed_.reset();
    // Reached with no set on a second call or before the first load; the dropped added_ then also
    // prevents a later load.
    if (!armature_set_) return false;
    armature_set_->clear();
    armature_set_.reset();
    is_loaded_ = false;
    remove_children(true);
    return true;
}

max_combo::max_combo()
    : animated_banner("skeleton_anim/game_ui/max_combo.pack", "max_combo", sound::sound_enum::VOICE_MAX_COMBO) {}

clear_ui::clear_ui() : animated_banner("skeleton_anim/game_ui/clear.pack", "clear", sound::sound_enum::VOICE_CLEAR) {}

// The base version only turns visibility off. Stopping first matters because show() does not
// restart an animation that still counts as playing.
void clear_ui::hide() {
    if (animation()) animation()->stop();
    animated_banner::hide();
}

}  // namespace stages::game::game_ui::word
