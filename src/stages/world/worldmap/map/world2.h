#pragma once
// The second world's map: the cloud hills, with their drifting soul
// lights, the three lines of light across the map and a gold box waiting
// until the world is cleared.
#include "stages/world/worldmap/map/map_abstract.h"

namespace stages::world::worldmap::map {

class world2 : public map_abstract {
public:
    world2(worldmap* in_owner, std::int32_t in_world_index);

    bool refresh_obj_pos() override;
    bool show_obj() override;
    bool hide_obj(bool in_hide_btn) override;
    bool clear() override;

    bool is_gold_box_visible() const { return gold_box_ && gold_box_->visible(); }

protected:
    void init_layer() override;
    void init_gate() override;
    void init_deco() override;
    void init_chaser() override;

private:
    std::shared_ptr<rt::container> img_deco_layer_;
    std::vector<std::shared_ptr<rt::image>> img_deco_vec_;
    std::shared_ptr<rt::container> gold_box_layer_;
    std::shared_ptr<rt::image> gold_box_;
};

}  // namespace stages::world::worldmap::map
