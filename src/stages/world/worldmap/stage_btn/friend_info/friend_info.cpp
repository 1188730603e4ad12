#include "stages/world/worldmap/stage_btn/friend_info/friend_info.h"

#include <utility>

#include "logic/dress_room/full_set/full_set_manager.h"
#include "runtime/display/touch.h"
#include "stages/world/worldmap/stage_btn/friend_info/friend_info_list.h"
#include "ui/user_pic/user_pic.h"

namespace stages::world::worldmap::stage_btn::friend_info {

friend_info::friend_info(friend_info_list* in_owner, logic::friend_::friend_data in_data)
    : owner_(in_owner), data_(std::move(in_data)) {
    pic_ = std::make_shared<ui::user_pic::user_pic>(false);
    pic_->set_pic_using_texture(
        logic::dress_room::full_set::full_set_manager::getInstance().get_face_texture(data_.full_set_index()));
    // The picture widget lets touches through; the face is a button.
    pic_->set_touchable(true);
    if (pic_->pic()) pic_->pic()->set_touchable(true);
    add_child(pic_);
    touch_ = add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) { on_touch(in_event); });
}

double friend_info::height() const { return pic_ ? pic_->height() : 0; }

// Every phase stops here, so the map under the face neither scrolls nor
// folds the column the tap has just opened.
void friend_info::on_touch(rt::event& in_event) {
    if (!pic_ || !visible()) return;
    const rt::touch* touch = rt::get_touch(in_event, pic_.get());
    if (!touch) return;
    in_event.stop_propagation();
    if (rt::touch_phase::began != touch->phase || !owner_) return;
    owner_->click(data_.uid());
}

bool friend_info::clear() {
    touch_.reset();
    if (pic_) {
        pic_->clear();
        pic_->remove_from_parent();
        pic_.reset();
    }
    owner_ = nullptr;
    return true;
}

}  // namespace stages::world::worldmap::stage_btn::friend_info
