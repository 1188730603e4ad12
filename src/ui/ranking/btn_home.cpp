/*
 * Opens one of two popups on a click, depending on whether the id last given to refresh is the
 * logged-in player's own. Only the profile popup is handed the id.
 */
#include "ui/ranking/btn_home.h"

#include "logic/user/user_data.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::ranking {

namespace {
using ui::popup::gpu::popup_enums;
using ui::util::gpu::util;
}  // namespace

btn_home::btn_home() {
    btn_ = util::init_btn_using_texture(nullptr, util::common_texture(TEXTURE), nullptr, [this](rt::event&) { onClick(); });
    if (btn_) add_child(btn_);
}

void btn_home::clear() {
    uid_.clear();
    btn_ = util::clear_btn(btn_);
}

void btn_home::onClick() {
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    auto& popups = ui::popup::gpu::popup_manager::getInstance();
    // Compared at the click and not in refresh, so a reused row needs nothing but its new id.
    if (uid_ == logic::user::user_data::getInstance().uid())
        popups.show(popup_enums::POPUP_DRESS_ROOM);
    else
        popups.show(popup_enums::POPUP_PROFILE, rt::payload(uid_));
}

}  // namespace ui::ranking
