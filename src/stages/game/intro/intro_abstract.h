#pragma once
// The strip of scenery that scrolls down past the heroine at the start of
// a run: its pictures and its animated decorations, its move and its stop
// test. Each kind of intro fills itself in init, when it joins the display
// tree.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/events/event_dispatcher.h"

namespace ui::gpu {
class decoration;
}

namespace stages::game::intro {

class intro_list;

class intro_abstract : public rt::container {
public:
    intro_abstract(intro_list* in_owner, std::int32_t in_world_level, bool in_is_survival_mode);
    ~intro_abstract() override;

    // Always false; the intro moves down until it has stopped.
    bool move(double in_distance);
    virtual bool is_stop();
    virtual bool reset();
    void show();
    void hide();
    virtual bool clear();

    std::int32_t world_level() const { return world_level_; }
    bool is_surival_mode() const { return is_survival_mode_; }
    virtual double total_y() const { return 0; }
    // In the order made.
    const std::vector<std::shared_ptr<ui::gpu::decoration>>& decorations() const { return deco_vec_; }

protected:
    // Empty in the base.
    virtual void init() {}
    bool make_deco(const std::string& in_file, const std::string& in_armature, double in_x, double in_y,
                   const std::string& in_part_name = "", const std::string& in_picture = "", double in_scale_x = 1);
    // One lock picture, 108 x 108, at that top-left corner.
    bool make_img(double in_x, double in_y);
    // The four locks of every world intro, then the decorations over them.
    struct deco_spot {
        double x;
        double y;
    };
    static const std::vector<deco_spot>& point_set_a();
    static const std::vector<deco_spot>& point_set_b();
    void make_world(const std::string& in_file, const std::string& in_armature, const std::vector<deco_spot>& in_spots,
                    const std::string& in_part_name = "", const std::string& in_picture = "");
    void report_loaded();

    intro_list* owner_;
    std::vector<std::shared_ptr<rt::image>> img_vec_;
    std::vector<std::shared_ptr<ui::gpu::decoration>> deco_vec_;
    // Whether the pictures own their textures (the survival intro's do).
    bool owns_textures_ = false;

private:
    std::int32_t world_level_;
    bool is_survival_mode_;
    rt::subscription added_listener_;
};

}  // namespace stages::game::intro
