#pragma once
// The base of every popup: a dark full-screen overlay, a content group
// centred on the screen, a build behind the loading circle on first use
// (it starts when the popup joins the display tree and shows itself once
// built, with the argument its subclass kept), show and hide with an
// animation, and closing on a tap outside the content.
//
// A subclass builds in init() (loading its atlas with make_atlas), fills
// its contents in init_contents() and ends with complete_init(). Its
// show(obj) keeps obj before calling the base, because the first show after
// the build comes without argument; its onHide() calls the base first; its
// clear() releases its own things, then calls the base. Most popups go once
// hidden: they say so in their constructor (set_removed_when_hidden) and the
// base's onHide removes their kind from the popup manager.
//
// Nothing that calls back later outlives the popup: the atlas answer and
// the deferred show hold it weakly, the tweens are its own, and its claim
// on the loading circle ends with it. A hide asked for during the build is
// applied when the build completes; an atlas that fails to load ends the
// build (see on_build_failed), and one arriving after clear is disposed.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "loading/loading_hold.h"
#include "runtime/core/timers.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/events/event_dispatcher.h"
#include "ui/popup/gpu/Ipopup.h"
#include "ui/tween/tween_abstract.h"

namespace ui::popup::gpu {

class popup : public rt::container, public Ipopup {
public:
    static constexpr double TWEEN_DURATION = 0.5;
    static constexpr double DARK_FADE_DURATION = 0.3;
    static constexpr std::uint32_t BG_COLOR = 0x2A2723;
    // The delay of the first show after the build, in milliseconds.
    static constexpr double FIRST_SHOW_DELAY_MS = 0.2;

    popup(bool in_need_bg, bool in_use_tween, double in_bg_alpha = 0.5, std::uint32_t in_bg_color = BG_COLOR);
    ~popup() override;

    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;

    void add_click_event();
    void remove_click_event();
    // Disposes overlay, background, group, atlas and tween; true.
    virtual bool clear();
    // Built, visible (also while it closes) and with its dark overlay: a
    // popup that holds the screen, as the back key sees it.
    bool is_modal_on_screen() const;
    // The back key on this popup. One with a back button (its close or
    // cancel, or a notice's one closing button) takes the key: it presses
    // the button as a tap on it would, when a tap could press it now
    // (shown, enabled and not covered: a button held back for a moment or
    // a lesson's mask over it keeps it from the key too, which then does
    // nothing). One without closes as a tap outside would, where a tap
    // outside may close it. True when the popup took the key (also when it
    // is already closing), false when it stays open by design.
    bool close_by_back();
    // 0 without a tween, else its tween_enum state.
    unsigned tween_state() const;

    // The kind the popup manager made it for; 0 for popups their screens hold.
    unsigned kind() const { return kind_; }
    void set_kind(unsigned in_kind) { kind_ = in_kind; }
    bool is_built() const { return group_ != nullptr; }
    const std::shared_ptr<rt::container>& group() const { return group_; }
    const std::shared_ptr<rt::image>& dark() const { return img_dark_; }
    // The popup's own atlas, once loaded.
    const std::shared_ptr<rt::texture_atlas>& atlas() const { return atlas_; }

protected:
    virtual bool init_tween();
    // The subclass starts its build here.
    virtual void init() {}
    // Where a popup's own atlas lies: in the resource cache the archive
    // unpacks into, or among the files packaged with the program (for
    // popups that may open before the archive is unpacked).
    enum class atlas_root { cache, packaged };
    // Loads the popup's own atlas, the one of its folder under "images/" of
    // its root (as "popups/pause/"): its map and sheet are named after the
    // folder ("pause.xml", "pause.png"), and the phone's sheet ("pause.atf")
    // lies under "atf/" in the resource cache and beside them among the
    // packaged files.
    bool make_atlas(std::string_view in_folder, atlas_root in_root = atlas_root::cache);
    // Said by a hidden popup kept for its return while another screen shows
    // (the survival lobby under its start information): its own sheet's
    // pixels go meanwhile, and its next show reads them back first.
    void set_sheet_aside();
    virtual void onLoadedAtlas(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    // The subclass builds its contents here and ends with complete_init.
    virtual void init_contents() {}
    void init_group();
    virtual bool set_group_rect();
    virtual void complete_init();
    virtual void onHideLoading();
    bool set_dark_alpha(double in_alpha, bool in_is_touchable);
    bool show_tween();
    // Called when the show animation ends.
    virtual void onShow() {}
    bool hide_tween();
    // Hides the popup; one that goes once hidden leaves the popup manager here.
    virtual void onHide();
    // Said by the constructor of a popup that goes once hidden: the hide
    // removes its kind from the popup manager, which frees it, and the next
    // show of the kind makes a new one.
    void set_removed_when_hidden() { removed_when_hidden_ = true; }
    virtual bool is_inside(double in_x, double in_y) const;
    virtual void touch_outside();
    // Whether the back key may close it as a tap outside would; by default
    // where a tap outside may. Asked when no back button took the key.
    virtual bool closes_by_back() const { return click_listener_.active(); }
    // Names the popup's close or cancel button, which the back key presses
    // (a ui::util::gpu::button or ui::util::scale9_btn); held weakly.
    void set_back_button(const std::shared_ptr<rt::display_object>& in_button) { back_button_ = in_button; }
    bool refresh_pos(double in_offset_x = 0, double in_offset_y = 0);
    bool refresh_tween_pos();
    // Raises the loading circle for this popup's build; its hold ends with
    // complete_init, a failed build, clear or the popup itself.
    void show_loading_circle();
    // The atlas could not be loaded: the build ends, the circle is let go
    // and the kind is removed from the popup manager. Subclasses add the
    // event their callers wait for when the popup closes.
    virtual void on_build_failed();

    // Whether a press plays the click sound.
    enum class press_sound { click, none };
    // True for the first press of one of the popup's buttons in a show;
    // every later press until the next show does nothing.
    bool act_once();
    // What a pressed button shows and plays: its press spring (none for a
    // null button) and the click sound.
    static void press(const std::shared_ptr<rt::display_object>& in_button, press_sound in_sound = press_sound::click);
    // The close button: the first press in a show springs it, clicks and
    // hides the popup; later ones do nothing.
    void close_by(const std::shared_ptr<rt::display_object>& in_button, press_sound in_sound = press_sound::click);

    std::shared_ptr<rt::texture_atlas> atlas_;
    std::shared_ptr<rt::image> img_dark_;
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::container> group_;
    double group_width_ = 0;
    double group_height_ = 0;
    bool use_tween_ = false;
    std::shared_ptr<tween::tween_abstract> util_tween_;
    bool did_click_ = false;
    double bg_alpha_ = 0;

private:
    void on_added_to_stage();
    void on_dark_touch(rt::event& in_event);
    bool is_hide_tween_playing() const;
    void stop_tween();
    std::weak_ptr<popup> weak_self();

    // The back button pressed, as a tap on it would; nothing when a tap
    // could not press it now.
    void press_back_button();

    unsigned kind_ = 0;
    std::weak_ptr<rt::display_object> back_button_;
    // The sheet files make_atlas loaded from, for a sheet set aside.
    std::string sheet_png_, sheet_atf_;
    bool sheet_aside_ = false;
    rt::subscription added_listener_;
    rt::subscription click_listener_;
    loading::loading_hold circle_hold_;
    rt::timer_handle first_show_timer_;
    // Until the first show after the build: a hide asked for meanwhile is
    // applied then instead of the show.
    bool first_show_pending_ = true;
    bool hide_pending_ = false;
    bool cleared_ = false;
    bool removed_when_hidden_ = false;
};

}  // namespace ui::popup::gpu
