#pragma once
// The third world's map: the cube garden with its bridge over the gap
// before the first stage and the rabbit guarding a gold box.
#include "stages/world/worldmap/map/map_abstract.h"

namespace stages::world::worldmap::map {

class bridge;
class zizi_goldbox;

class world3 : public map_abstract {
public:
    world3(worldmap* in_owner, std::int32_t in_world_index);

    bool refresh_obj_pos() override;
    bool refresh() override;
    bool show_obj() override;
    bool hide_obj(bool in_hide_btn) override;
    bool clear() override;
    bool set_visible_bridge(bool in_visible, bool in_animated);

    bridge* get_bridge() const { return bridge_.get(); }
    zizi_goldbox* get_zizi() const { return zizi_.get(); }

protected:
    void init_layer() override;
    void init_gate() override;
    void init_deco() override;
    void init_chaser() override;

private:
    std::shared_ptr<rt::container> additional_layer_;
    std::shared_ptr<bridge> bridge_;
    std::shared_ptr<zizi_goldbox> zizi_;
};

}  // namespace stages::world::worldmap::map
