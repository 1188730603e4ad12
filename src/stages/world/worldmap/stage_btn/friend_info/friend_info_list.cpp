/*
 * Lays out friends' faces as a stack or a column and turns a face's tap into unfolding or a
 * profile popup. faces_ keeps the order of arrival while the child order runs the other way, so
 * index 0 lies on top. Each face holds a plain pointer back to this list and calls click() through
 * it; reset() clears the faces, which drops that pointer, before letting them go.
 */
#include "stages/world/worldmap/stage_btn/friend_info/friend_info_list.h"

#include "logic/game/game_manager.h"
#include "sound/SoundManager.h"
#include "stages/world/worldmap/stage_btn/btn_list.h"
#include "stages/world/worldmap/stage_btn/friend_info/friend_info.h"
#include "stages/world/worldmap/stage_btn/stage_btn.h"
#include "ui/popup/gpu/popup_enums.h"

namespace stages::world::worldmap::stage_btn::friend_info {

friend_info_list::friend_info_list(stage_btn* in_owner) : owner_(in_owner) {}

bool friend_info_list::add(const logic::friend_::friend_data& in_data) {
    if (faces_.size() >= MAX_COUNT) return false;
    auto face = std::make_shared<friend_info>(this, in_data);
    add_child_at(face, 0);
    faces_.push_back(face);
    // Forced, because a list that is already folded would return early and leave the new face
    // unplaced.
    fold(true);
    return true;
}

bool friend_info_list::fold(bool in_is_force) {
    if (!in_is_force && is_fold_) return false;
    is_fold_ = true;
    for (std::size_t i = 0; i < faces_.size(); ++i)
        faces_[i]->set_position(FOLD_STEP * static_cast<double>(i), FOLD_STEP * static_cast<double>(i));
    if (auto* layer = dynamic_cast<rt::container*>(parent())) layer->move_to_bottom(this);
    return true;
}

void friend_info_list::unfold() {
    is_fold_ = false;
    double y = 0;
    for (const auto& face : faces_) {
        face->set_position(0, y);
        // With faces 80 high the column runs y = 0, 75, 150.
        y += face->height() - UNFOLD_OVERLAP;
    }
    if (auto* layer = dynamic_cast<rt::container*>(parent())) layer->move_to_top(this);
}

bool friend_info_list::click(const std::string& in_uid) {
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    if (is_fold_) {
        // This call comes before unfold(): the other way round, a fold that reaches this list
        // would close it again.
        if (owner_ && owner_->owner()) owner_->owner()->fold_friend_info();
        if (faces_.size() > 1) {
            unfold();
            return true;
        }
    }
    logic::game::game_manager::getInstance().show_popup(ui::popup::gpu::popup_enums::POPUP_PROFILE, in_uid);
    return true;
}

bool friend_info_list::reset() {
    for (const auto& face : faces_) face->clear();
    faces_.clear();
    remove_children(true);
    is_fold_ = false;
    return true;
}

bool friend_info_list::clear() {
    reset();
    owner_ = nullptr;
    return true;
}

}  // namespace stages::world::worldmap::stage_btn::friend_info
