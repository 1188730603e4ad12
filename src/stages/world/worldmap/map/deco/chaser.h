#pragma once
// The figure that wanders over a world's map: from zone to zone of a band
// around one screen height above the map's lower edge, never the same
// zone twice in a row, one 8 s glide after another. A touch on it sends it
// off again at once and shows its little message.
#include <memory>
#include <string>

#include "runtime/anim/tween.h"
#include "runtime/display/container.h"

namespace stages::world::worldmap::map::deco {

class deco;

class chaser : public rt::container {
public:
    static constexpr unsigned LOCATION_LEFT_TOP = 0;
    static constexpr unsigned LOCATION_RIGHT_TOP = 1;
    static constexpr unsigned LOCATION_LEFT_BTM = 2;
    static constexpr unsigned LOCATION_RIGHT_BTM = 3;
    static constexpr unsigned LOCATION_MAX = 4;
    static constexpr double MOVE_SEC = 8;
    static constexpr const char* MSG_FILE = "skeleton_anim/worldmap/world2/chaser_msg";
    static constexpr const char* MSG_ARMATURE = "chaser_msg";

    chaser(const std::string& in_file, const std::string& in_armature);
    ~chaser() override;

    // Makes the figure and the message; called once it has its parent.
    void init();
    void show();
    void hide();
    bool stop_move();
    bool clear();

    unsigned current_location() const { return current_location_; }
    bool is_moving() const;
    deco* figure() const { return obj_.get(); }
    deco* message() const { return msg_.get(); }

private:
    void move();

    std::string file_;
    std::string armature_;
    unsigned current_location_ = 0;
    std::shared_ptr<deco> obj_;
    std::shared_ptr<deco> msg_;
    std::shared_ptr<rt::tween> move_;
    rt::subscription touch_;
    rt::subscription msg_done_;
};

}  // namespace stages::world::worldmap::map::deco
