#pragma once
// The rabbit figure: four skeleton views (front, running back, slowed back
// and caught), of which one shows, and the gold box it carries. The chase
// runs, the story scenes and the world map all use it. It is loaded once
// its front and back views are in; then "event_complete_load" goes out on
// the figure itself (a view that cannot load counts as loaded, showing
// nothing).
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/events/event_dispatcher.h"

namespace ui::gpu {
class decoration;
}

namespace obj::character::runaway {

class zizi : public rt::container {
public:
    static constexpr const char* EVENT_COMPLETE_LOAD = "event_complete_load";
    static constexpr const char* FILE_FRONT = "skeleton_anim/pet/zizi_front";
    static constexpr const char* FILE_BACK = "skeleton_anim/pet/zizi";
    static constexpr const char* FILE_BACK_SLOW = "skeleton_anim/pet/zizi_slow";
    static constexpr const char* FILE_CATCH = "skeleton_anim/pet/zizi_catch";
    static constexpr const char* GOLD_BOX = "worldmap/gold_box";

    // The views start loading when the figure joins the displayed tree.
    zizi();
    ~zizi() override;

    bool set_view_front();
    bool set_view_back();
    bool set_view_back_slow();
    bool set_view_catch();
    bool set_visible_gold_box(bool in_visible);
    // The running view's speed (fps / 24); kept for later and false until it has loaded.
    bool set_fps(double in_fps);
    // Releases the views and the gold box.
    bool clear();

    bool is_loaded_all() const { return is_loaded_all_; }
    ui::gpu::decoration* current_view() const { return current_; }
    const std::shared_ptr<rt::image>& gold_box() const { return gold_box_; }

private:
    void init();
    std::shared_ptr<ui::gpu::decoration> make_view(const std::shared_ptr<ui::gpu::decoration>* in_slot,
                                                   const char* in_file, const char* in_armature, double in_x,
                                                   double in_y, bool* in_loaded_flag);
    void check_loaded_all();
    bool show_view(ui::gpu::decoration* in_view);

    std::shared_ptr<ui::gpu::decoration> front_;
    std::shared_ptr<ui::gpu::decoration> back_;
    std::shared_ptr<ui::gpu::decoration> back_slow_;
    std::shared_ptr<ui::gpu::decoration> catch_;
    std::shared_ptr<rt::image> gold_box_;
    ui::gpu::decoration* current_ = nullptr;
    bool is_loaded_front_ = false;
    bool is_loaded_back_ = false;
    bool is_loaded_all_ = false;
    double fps_ = 0;
    rt::subscription added_;
};

}  // namespace obj::character::runaway
