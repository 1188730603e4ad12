#pragma once
// The base of the popups of the classic display list, the smaller twin of
// the GPU popups: a dark backdrop, the content clip a subclass builds in
// init(), a fade in and out, and a tap outside the content that hides it.
// While it shows, the GPU tree takes no touches. Nothing in the game
// derives from it yet.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/events/event_dispatcher.h"
#include "ui/popup/Ipopup.h"
#include "ui/tween/tween_alpha.h"

namespace ui::popup {

class popup : public rt::container, public Ipopup {
public:
    static constexpr double TWEEN_DURATION = 0.5;
    static constexpr double BG_ALPHA = 0.3;
    static constexpr double BG_HEIGHT_SHARE = 1.2;
    static constexpr std::uint32_t BG_RGBA = 0x000000FF;
    // What a content clip's close button adds to its size.
    static constexpr double BTN_WIDTH = 38;
    static constexpr double BTN_HEIGHT = 29;

    popup(bool in_need_bg, bool in_use_tween, bool in_is_add_showing_count = true);
    ~popup() override;

    // Empty; a subclass builds mc_ here. Called when the popup first joins the stage.
    virtual void init() {}
    void remove_click_event();

    // False without content; otherwise visible, fading in, GPU tree untouchable.
    bool show(const rt::payload& in_obj = {}) override;
    // False while it fades out or when it is not visible. Animated, the end
    // of the fade makes the GPU tree touchable again whatever the flag says.
    bool hide(bool in_use_tween = true, bool in_need_change_touch_state = true) override;
    // Releases the backdrop and takes the content off; true.
    virtual bool clear();
    // Centres the content in the design space; false without content.
    bool refresh_pos();
    // The content's box for centring and for telling taps inside from
    // outside; with in_use_btn the close button's overhang is taken off.
    bool set_mc_rect(const std::shared_ptr<rt::container>& in_mc, bool in_use_btn, double in_offset_x = 0,
                     double in_offset_y = 0);
    bool show_tween();
    bool hide_tween();
    void onHide(bool in_need_change_touch_state = true);
    bool is_playing_hide_tween() const;
    bool is_add_showing_count() const { return is_add_showing_count_; }

    const std::shared_ptr<rt::image>& bg() const { return bg_; }
    double mc_width() const { return mc_width_; }
    double mc_height() const { return mc_height_; }

protected:
    std::shared_ptr<rt::image> bg_;
    std::shared_ptr<rt::container> mc_;
    double mc_width_ = 0;
    double mc_height_ = 0;
    std::unique_ptr<tween::tween_alpha> tween_;
    bool did_click_ = false;

private:
    void on_added_to_stage();
    void on_touch(rt::event& in_event);
    // Made on first use: the fade needs the popup owned by a shared_ptr.
    tween::tween_alpha* fade();
    static void set_gpu_root_touchable(bool in_touchable);

    bool use_tween_;
    bool is_add_showing_count_;
    rt::subscription added_listener_;
    rt::subscription click_listener_;
};

}  // namespace ui::popup
