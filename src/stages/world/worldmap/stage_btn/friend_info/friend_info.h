#pragma once
// One friend's face beside a stage button: the face of the friend's
// costume set, 80 x 80 without a frame (stacks of them stay small beside
// the buttons). A touch that begins on it goes
// no further than the face (the map under it does not scroll or fold) and
// asks its list what the tap means.
#include <memory>

#include "logic/friend/friend_data.h"
#include "runtime/display/container.h"

namespace ui::user_pic {
class user_pic;
}

namespace stages::world::worldmap::stage_btn::friend_info {

class friend_info_list;

class friend_info : public rt::container {
public:
    friend_info(friend_info_list* in_owner, logic::friend_::friend_data in_data);

    // The picture's height; 0 after clear().
    double height() const;
    const logic::friend_::friend_data& data() const { return data_; }
    ui::user_pic::user_pic* pic() const { return pic_.get(); }
    bool clear();

private:
    void on_touch(rt::event& in_event);

    friend_info_list* owner_;
    logic::friend_::friend_data data_;
    std::shared_ptr<ui::user_pic::user_pic> pic_;
    rt::subscription touch_;
};

}  // namespace stages::world::worldmap::stage_btn::friend_info
