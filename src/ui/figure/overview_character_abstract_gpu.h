#pragma once
// One skeleton view of the heroine wherever she is drawn as a figure: it
// loads its skeleton file once, puts the clip into the container its owner
// gives, has the body dress it and then raises "event_loaded" {} on
// itself. Until then (and after clear) every operation that needs the
// skeleton answers false. The two views are the back (running away from
// the player) and the front (facing the player, with faces).
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"

namespace ui::util::skeleton {
class armature_set;
}

namespace ui::figure {

class body;

class overview_character_abstract_gpu : public rt::event_dispatcher {
public:
    static constexpr const char* EVENT_LOADED = "event_loaded";

    // The position is kept with the front offset (-30, -25) added; nothing is loaded yet.
    overview_character_abstract_gpu(const std::shared_ptr<rt::container>& in_parent, double in_x, double in_y,
                                    double in_scale);
    ~overview_character_abstract_gpu() override;

    // Starts loading the view's skeleton; the owner calls it once, after
    // listening for "event_loaded" when it wants to. Nothing in the base.
    virtual void init_armature_set();
    // Releases the body, then the armature set, and forgets the parent;
    // the view is dead afterwards. True.
    bool clear();
    // Dressed again in the equipped set.
    bool refresh();
    // The heroine's own look.
    bool reset();
    bool set_magic_stick();
    // The equipped set's stick, or the plain one.
    bool reset_stick();
    bool set_pos(double in_x, double in_y);
    bool stop();
    // Puts one piece of the dress tables on; nothing when the table lacks it.
    bool change_costume(std::uint32_t in_dress_index);
    // The body stops following the equipped set (for previews of another set).
    bool remove_refresh_events();
    // Visible, playing its first animation.
    bool show();
    bool hide();

    double x() const { return pos_x_; }
    void set_x(double in_x);
    double y() const { return pos_y_; }
    void set_y(double in_y);
    ui::figure::body* body() const { return body_.get(); }
    const std::shared_ptr<ui::util::skeleton::armature_set>& armature_set() const { return armature_set_; }
    void set_touchble(bool in_value);

protected:
    // Makes the armature set, listens for its load and loads the file
    // below the image root.
    void load(const std::string& in_file, const std::string& in_armature_name);

    std::shared_ptr<ui::util::skeleton::armature_set> armature_set_;

private:
    void onLoadedAramture(rt::event& in_event);
    void move_clip();

    std::weak_ptr<rt::container> parent_;
    std::unique_ptr<ui::figure::body> body_;
    double pos_x_;
    double pos_y_;
    double scale_;
    rt::subscription loaded_listener_;
};

// The back view: the heroine running up the board.
class overview_character_gpu : public overview_character_abstract_gpu {
public:
    static constexpr const char* FILE = "skeleton_anim/character/kolu1.pack";
    static constexpr const char* ARMATURE = "Kolu";

    explicit overview_character_gpu(const std::shared_ptr<rt::container>& in_parent, double in_x = 0, double in_y = 0,
                                    double in_scale = 1)
        : overview_character_abstract_gpu(in_parent, in_x, in_y, in_scale) {}

    void init_armature_set() override { load(FILE, ARMATURE); }
};

// The front view: the heroine facing the player, with her four faces.
class overview_character_front_gpu : public overview_character_abstract_gpu {
public:
    static constexpr const char* FILE = "skeleton_anim/character/kolu_front3.pack";
    static constexpr const char* ARMATURE = "kolu_front";

    explicit overview_character_front_gpu(const std::shared_ptr<rt::container>& in_parent, double in_x = 0,
                                          double in_y = 0, double in_scale = 1)
        : overview_character_abstract_gpu(in_parent, in_x, in_y, in_scale) {}

    void init_armature_set() override { load(FILE, ARMATURE); }
    bool set_emotion(std::uint32_t in_emotion);
};

}  // namespace ui::figure
