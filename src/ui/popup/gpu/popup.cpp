/*
 * Carries a popup from joining the stage to being cleared. Joining calls init, the atlas answer
 * leads through init_contents to complete_init, and a short timer set there ends in onHideLoading,
 * which makes the first show. After that show and hide drive the overlay's fade and the group's
 * tween, whose ends call onShow and onHide. A non-null group_ marks the popup as ready to show,
 * first_show_pending_ and hide_pending_ settle a hide that comes too early, and did_click_ keeps a
 * second press from acting in the same show.
 */
#include "ui/popup/gpu/popup.h"

#include "common_lib/file_loader/texture_atlas_loader.h"
#include "common_lib/image/image_manager.h"
#include "common_lib/layer/gpu/layer_manager.h"
#include "conf.h"
#include "loading/loading_manager.h"
#include "logic/enums.h"
#include "runtime/anim/juggler.h"
#include "runtime/core/loop.h"
#include "runtime/display/touch.h"
#include "runtime/display/tween_props.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/tween/tween_enum.h"
#include "ui/tween/tween_pop.h"
#include "ui/util/gpu/util.h"
#include "ui/util/tap_reach.h"

namespace ui::popup::gpu {

namespace {
using logic::enums;
using ui::util::gpu::util;
}  // namespace

// The overlay starts transparent and lets touches through; show fades it to bg_alpha_ and makes it
// touchable. Without an overlay there is no tap outside to close by.
popup::popup(bool in_need_bg, bool in_use_tween, double in_bg_alpha, std::uint32_t in_bg_color)
    : use_tween_(in_use_tween) {
    if (in_need_bg) {
        bg_alpha_ = in_bg_alpha;
        img_dark_ = std::make_shared<rt::image>(
            common_lib::image::image_manager::getInstance().get_texture(util::BG_WHITE, false));
        img_dark_->set_width(enums::WIDTH);
        img_dark_->set_height(enums::HEIGHT * 1.2);
        img_dark_->set_color(in_bg_color);
        img_dark_->set_alpha(0);
        img_dark_->set_touchable(false);
        add_child_at(img_dark_, 0);
    }
    added_listener_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) { on_added_to_stage(); });
}

popup::~popup() = default;

std::weak_ptr<popup> popup::weak_self() { return self<popup>(); }

void popup::on_added_to_stage() {
    // Dropped before init so that the build starts once, even if the popup later leaves the stage
    // and joins it again.
    added_listener_.reset();
    set_visible(false);
    init();
}

void popup::add_click_event() {
    if (!img_dark_) return;
    click_listener_ = img_dark_->add_listener(rt::display_events::TOUCH, [this](rt::event& in_e) { on_dark_touch(in_e); });
}

void popup::remove_click_event() { click_listener_.reset(); }

// Does nothing while the group is missing or a tween already exists, so show_tween and hide_tween
// may call it again as a late fallback.
bool popup::init_tween() {
    if (!use_tween_ || !group_ || util_tween_) return false;
    util_tween_ = std::make_shared<tween::tween_pop>(group_, TWEEN_DURATION, TWEEN_DURATION);
    return true;
}

bool popup::make_atlas(std::string_view in_folder, atlas_root in_root) {
    std::string folder(in_folder);
    while (!folder.empty() && '/' == folder.back()) folder.pop_back();
    // The last part of the folder names the files: "popups/pause/" is trimmed to "popups/pause"
    // and gives the name "pause". Under the base path the map is then "popups/pause/pause.xml",
    // and the phone's sheet is "atf/pause.atf" in the cache or "popups/pause/pause.atf" among the
    // packaged files.
    const std::size_t slash = folder.find_last_of('/');
    const std::string name = std::string::npos == slash ? folder : folder.substr(slash + 1);
    const std::string base = (atlas_root::packaged == in_root ? conf::baseurl() : conf::cdnurl()) + enums::IMG_BASE_PATH;
    const std::string path = base + folder + "/" + name;
    const std::string sheet = atlas_root::packaged == in_root ? path : base + "atf/" + name;
    sheet_png_ = path + ".png";
    sheet_atf_ = sheet + ".atf";
    // The answer may come after clear while something still owns the popup, so the callback checks
    // cleared_ as well as the weak pointer.
    std::weak_ptr<popup> me = weak_self();
    common_lib::file_loader::texture_atlas_loader::getInstance().load(
        path + ".xml", sheet_png_, sheet_atf_,
        [me](std::shared_ptr<rt::texture_atlas> in_atlas) {
            auto self = me.lock();
            if (!self || self->cleared_) {
                // Nobody is left to build with it.
                if (in_atlas) in_atlas->dispose();
                return;
            }
            self->onLoadedAtlas(in_atlas);
        });
    return true;
}

// Works only on a loaded atlas of a hidden popup, as a visible one still draws from the sheet. The
// flag keeps a second call from setting it aside twice and tells show to read it back.
void popup::set_sheet_aside() {
    if (!atlas_ || sheet_aside_ || visible()) return;
    common_lib::file_loader::texture_atlas_loader::getInstance().set_aside(*atlas_);
    sheet_aside_ = true;
}

void popup::onLoadedAtlas(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    if (!in_atlas) {
        on_build_failed();
        return;
    }
    atlas_ = in_atlas;
    init_contents();
}

void popup::show_loading_circle() { circle_hold_ = loading::loading_manager::getInstance().show_circle(); }

void popup::on_build_failed() {
    circle_hold_.release();
    // A kind of 0 means the manager doesn't hold this popup, so there is nothing to remove. During
    // a failed load the pointer locked in make_atlas's callback keeps the object alive through
    // this call.
    if (0 != kind_) popup_manager::getInstance().remove_item(kind_);
}

void popup::init_group() {
    group_ = std::make_shared<rt::container>();
    add_child(group_);
}

// Takes the content's size from the background. Without one the size stays as it was, 0 at first,
// unless a subclass sets it in its own override.
bool popup::set_group_rect() {
    if (!img_bg_) return false;
    group_width_ = img_bg_->width();
    group_height_ = img_bg_->height();
    return true;
}

void popup::complete_init() {
    // The size has to be known before refresh_pos, which centres the group by it.
    set_group_rect();
    refresh_pos();
    init_tween();
    // Only this popup's claim ends: another load may still need the circle.
    circle_hold_.release();
    std::weak_ptr<popup> me = weak_self();
    // The first show waits for the timer, and the popup stays hidden until then. The weak pointer
    // lets it be freed in between.
    first_show_timer_ = rt::loop::current().call_after_ms(FIRST_SHOW_DELAY_MS, [me] {
        if (auto self = me.lock()) self->onHideLoading();
    });
    set_visible(false);
}

void popup::onHideLoading() {
    first_show_pending_ = false;
    if (hide_pending_) {
        hide_pending_ = false;
        // Calls onHide directly, since hide would return early on a popup that isn't visible and
        // the removal of its kind would be lost.
        onHide();
        return;
    }
    show();
}

// False means that the group isn't there yet; the show that follows the build then takes its
// place.
bool popup::show(const rt::payload&) {
    if (!group_) {
        // A show after a hide asked for during the build wins over it.
        hide_pending_ = false;
        return false;
    }
    // The pixels come back before the popup turns visible, so it isn't drawn from a sheet that was
    // set aside.
    if (sheet_aside_) {
        sheet_aside_ = false;
        common_lib::file_loader::texture_atlas_loader::getInstance().take_back(*atlas_, sheet_png_, sheet_atf_);
    }
    first_show_pending_ = false;
    hide_pending_ = false;
    // A show that comes between complete_init and the timer takes the place of the first show, so
    // the timer must not show the popup again.
    first_show_timer_.cancel();
    set_visible(true);
    did_click_ = false;
    set_dark_alpha(bg_alpha_, true);
    add_click_event();
    show_tween();
    return true;
}

// False doesn't always mean ignored: before the first show the request is kept in hide_pending_.
// True means the hide has begun or is already done, and with a tween onHide follows only when the
// animation ends.
bool popup::hide(bool in_use_tween) {
    if (first_show_pending_) {
        hide_pending_ = true;
        return false;
    }
    if (is_hide_tween_playing()) return false;
    if (!visible()) return false;
    stop_tween();
    set_dark_alpha(0, false);
    // Taps outside stop counting as soon as closing starts, not when the animation ends.
    remove_click_event();
    if (in_use_tween && hide_tween()) return true;
    onHide();
    return true;
}

bool popup::set_dark_alpha(double in_alpha, bool in_is_touchable) {
    if (!img_dark_) return false;
    // An earlier fade is removed first, or it would go on pulling the alpha towards its old
    // target. No new tween is made when the alpha is already right.
    rt::juggler::main().remove_tweens(img_dark_.get());
    img_dark_->set_touchable(in_is_touchable);
    if (img_dark_->alpha() != in_alpha)
        rt::tween_node(img_dark_, DARK_FADE_DURATION)->animate(rt::props::alpha(img_dark_), in_alpha);
    return true;
}

bool popup::show_tween() {
    if (!use_tween_) return false;
    if (!util_tween_) init_tween();
    if (!util_tween_) return false;
    std::weak_ptr<popup> me = weak_self();
    util_tween_->start_show([me] {
        if (auto self = me.lock()) self->onShow();
    });
    return true;
}

bool popup::hide_tween() {
    if (!use_tween_) return false;
    if (!util_tween_) init_tween();
    if (!util_tween_) return false;
    std::weak_ptr<popup> me = weak_self();
    util_tween_->start_hide([me] {
        if (auto self = me.lock()) self->onHide();
    });
    return true;
}

bool popup::act_once() {
    if (did_click_) return false;
    did_click_ = true;
    return true;
}

void popup::press(const std::shared_ptr<rt::display_object>& in_button, press_sound in_sound) {
    if (in_button) tween::tween_button_manager::getInstance().add(in_button);
    if (press_sound::click == in_sound) sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
}

void popup::close_by(const std::shared_ptr<rt::display_object>& in_button, press_sound in_sound) {
    if (!act_once()) return;
    press(in_button, in_sound);
    hide();
}

void popup::onHide() {
    set_visible(false);
    // Removal comes last because the manager may free the popup here.
    if (removed_when_hidden_ && 0 != kind_) popup_manager::getInstance().remove_item(kind_);
}

bool popup::is_hide_tween_playing() const {
    return util_tween_ && tween::tween_enum::STATE_PLAYING_HIDE == util_tween_->state();
}

void popup::on_dark_touch(rt::event& in_event) {
    if (did_click_ || !group_) return;
    // Not while a loading overlay stands, even for a popup shown above it.
    if (!common_lib::layer::gpu::layer_manager::getInstance()->lower_touchable()) return;
    const rt::touch* t = rt::get_touch(in_event, img_dark_.get(), rt::touch_phase::ended);
    if (!t) return;
    // Touches come in screen pixels, so they are divided by the resolution ratio to match the
    // group's coordinates: with a ratio of 2, a touch at 600 is compared as 300.
    if (is_inside(t->global_x / enums::RESOLUTION_RATIO, t->global_y / enums::RESOLUTION_RATIO)) return;
    touch_outside();
}

// The edges count as inside: a group at x 100 and 200 wide covers 100 to 300, and 301 is outside.
bool popup::is_inside(double in_x, double in_y) const {
    if (!group_) return false;
    return group_->x() <= in_x && in_x <= group_->x() + group_width_ && group_->y() <= in_y &&
           in_y <= group_->y() + group_height_;
}

bool popup::is_modal_on_screen() const { return group_ && img_dark_ && visible(); }

bool popup::close_by_back() {
    if (!is_modal_on_screen()) return false;
    // Already closing still counts as taking the key, so the same press isn't offered elsewhere.
    if (did_click_ || is_hide_tween_playing()) return true;
    // A popup with a back button takes the key even while a tap could not
    // press it (held back for a moment, or under a lesson's mask).
    if (!back_button_.expired()) {
        press_back_button();
        return true;
    }
    if (!closes_by_back()) return false;
    touch_outside();
    return true;
}

void popup::press_back_button() {
    const auto button = back_button_.lock();
    if (!button || !ui::util::takes_tap_now(*button)) return;
    // What a tap does: the button's own press handler, with its guards.
    button->dispatch_event(rt::display_events::TRIGGERED);
}

void popup::touch_outside() {
    // Set before hide so that a button pressed during the closing animation finds the show's one
    // press used up.
    did_click_ = true;
    hide();
}

// Dividing by the scale turns the screen size into the popup's own units. The cast drops the
// fraction: on a width of 640 at scale 1, a group 401 wide lands at 119, not 119.5. An offset of
// 20 moves the group 10 to the left or up.
bool popup::refresh_pos(double in_offset_x, double in_offset_y) {
    if (!group_) return false;
    group_->set_x(static_cast<int>((enums::WIDTH / scale_x() - (group_width_ + in_offset_x)) * 0.5));
    group_->set_y(static_cast<int>((enums::HEIGHT / scale_y() - (group_height_ + in_offset_y)) * 0.5));
    refresh_tween_pos();
    return true;
}

// The tween keeps the group's resting place and size, so it has to be told again after the group
// moves.
bool popup::refresh_tween_pos() {
    if (!util_tween_ || !group_) return false;
    util_tween_->set_origin_info(group_->x(), group_->y(), group_width_, group_height_);
    return true;
}

void popup::stop_tween() {
    if (util_tween_) util_tween_->stop();
}

// cleared_ is set first so that a late atlas is disposed and not built with. Tweens and the timer
// stop before the objects they act on are taken down.
bool popup::clear() {
    cleared_ = true;
    stop_tween();
    util_tween_.reset();
    first_show_timer_.cancel();
    circle_hold_.release();
    remove_click_event();
    if (img_dark_) rt::juggler::main().remove_tweens(img_dark_.get());
    img_dark_ = util::clear_img(img_dark_);
    img_bg_ = util::clear_img(img_bg_);
    group_ = util::clear_sprite(group_);
    atlas_ = util::clear_atlas(atlas_);
    // With the atlas gone there is no sheet left for a later show to read back.
    sheet_aside_ = false;
    return true;
}

unsigned popup::tween_state() const { return util_tween_ ? util_tween_->state() : 0; }

}  // namespace ui::popup::gpu
