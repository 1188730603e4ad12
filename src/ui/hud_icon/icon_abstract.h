#pragma once
// A HUD icon of the world screen: an animated figure that plays "touch"
// while pressed and "open" when released, runs its action when "open" has
// played and goes back to "normal" half a second later, ignoring touches
// until then. An icon may carry a badge, whose press runs the action at
// once. The figure loads later than the screen places the icons, so every
// kind reports a fixed size.
#include <memory>
#include <string>

#include "runtime/core/timers.h"
#include "runtime/display/container.h"
#include "runtime/display/touch.h"
#include "runtime/events/event_dispatcher.h"

namespace ui::gpu {
class decoration;
}

namespace ui::hud_icon {

class alarm;

class icon_abstract : public rt::container {
public:
    static constexpr const char* ANI_NORMAL = "normal";
    static constexpr const char* ANI_TOUCH_DOWN = "touch";
    static constexpr const char* ANI_OPEN = "open";
    static constexpr double NORMAL_DELAY_MS = 500;

    icon_abstract();
    ~icon_abstract() override;

    // Listens to the figure, shows it with its first animation, visible.
    virtual void show();
    // Stops listening and the animation, forgets it, invisible.
    virtual void hide();
    // Frees the figure and the badge.
    virtual bool clear();

    // The touch rule on the figure; false when it does nothing.
    bool touch(rt::touch_phase in_phase);
    bool set_alarm_text(const std::string& in_text);
    bool set_visible_alarm(bool in_visible);

    double width() const override = 0;
    double height() const override = 0;

    const std::shared_ptr<ui::gpu::decoration>& deco() const { return deco_; }
    const std::shared_ptr<hud_icon::alarm>& get_alarm() const { return alarm_; }
    const std::string& current_ani() const { return current_ani_; }
    // Whether the badge is there and showing.
    bool is_alarm_shown() const;

protected:
    // Builds the figure, padlock and badge; run once, when the icon first
    // joins the display tree.
    virtual void init() = 0;
    // The icon's action; nothing in the base.
    virtual bool do_action() { return false; }

    void init_deco(const std::string& in_file, const std::string& in_armature);
    void init_alarm(double in_x, double in_y, bool in_inverse = false);
    bool start_ani(const std::string& in_name);
    bool is_shown() const { return shown_; }

private:
    void add_deco_listeners();
    void remove_deco_listeners();
    void on_ani_complete();

    std::shared_ptr<ui::gpu::decoration> deco_;
    std::shared_ptr<hud_icon::alarm> alarm_;
    std::string current_ani_;
    bool shown_ = false;
    rt::subscription added_;
    rt::subscription touch_;
    rt::subscription complete_;
    rt::timer_handle normal_timer_;
};

}  // namespace ui::hud_icon
