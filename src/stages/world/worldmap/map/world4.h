#pragma once
// The fourth world's map: the library of floating books, the watch that
// waits until the world is cleared, the lock button by the tombstone that
// tells the end of the map, and the ghost's picture a story shows.
#include "stages/world/worldmap/map/map_abstract.h"
#include "runtime/anim/tween.h"

namespace stages::world::worldmap::map {

class world4 : public map_abstract {
public:
    static constexpr unsigned POPUP_CHAPTER_END = 59;

    world4(worldmap* in_owner, std::int32_t in_world_index);

    bool refresh_obj_pos() override;
    bool show_obj() override;
    bool hide_obj(bool in_hide_btn) override;
    bool clear() override;
    // Fades his picture in, its middle at (x, y) of the picture layer.
    bool show_zerizov(double in_x, double in_y);
    bool hide_zerizov();
    // None until the story first shows him.
    const std::shared_ptr<rt::image>& zerizov() const { return img_zerizov_; }
    // The lock button's press.
    void press_lock();

    rt::display_object* lock_button() const { return btn_lock_.get(); }
    bool is_watch_visible() const { return watch_ && watch_->visible(); }

protected:
    void init_layer() override;
    void init_gate() override;
    void init_deco() override;
    void init_chaser() override;

private:
    void stop_zerizov();

    std::shared_ptr<rt::container> img_layer_;
    std::shared_ptr<rt::image> img_zerizov_;
    std::shared_ptr<rt::container> watch_layer_;
    std::shared_ptr<rt::image> watch_;
    std::shared_ptr<rt::display_object> btn_lock_;
    std::shared_ptr<rt::tween> zerizov_fade_;
};

}  // namespace stages::world::worldmap::map
