#pragma once
// The door kind of gate (worlds 1, 2 and the later worlds): a door picture
// barred with a bar and a chain while closed, and a doll sitting on it who
// shows a little message when touched. Opening takes bar, chain and book
// away; the door and its doll stay.
#include <memory>
#include <string>

#include "runtime/display/image.h"
#include "stages/world/worldmap/map/gate/doll.h"
#include "stages/world/worldmap/map/gate/gate.h"

namespace stages::world::worldmap::map::gate {

// The pictures of one world's door, from the shared "outgame" atlas.
struct door_pictures {
    std::string door = "worldmap/door/door";
    std::string bar = "worldmap/door/bar";
    std::string chain = "worldmap/door/chain";
};

class door : public gate {
public:
    // Where the worlds after the fourth put their door: centred on the way
    // up, just above the map's lower edge where the heroine waits.
    static constexpr double LATER_WORLD_X = 150;
    static constexpr double LATER_WORLD_D = 200;

    door(std::int32_t in_world_index, door_pictures in_pictures = {});
    ~door() override;

    void init() override;
    bool open() override;
    bool close(bool in_show_book) override;
    void show() override;
    void hide() override;
    bool clear() override;

    rt::image* bar() const { return img_bar_.get(); }
    rt::image* chain() const { return img_chain_.get(); }
    rt::image* door_picture() const { return img_bg_.get(); }
    deco::deco* doll() const { return doll_.doll.get(); }
    deco::deco* doll_msg() const { return doll_.msg.get(); }

private:
    std::shared_ptr<rt::image> make_picture(const std::string& in_name, double in_x, double in_y);

    door_pictures pictures_;
    std::shared_ptr<rt::image> img_bar_;
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::image> img_chain_;
    doll_parts doll_;
};

}  // namespace stages::world::worldmap::map::gate
