/*
 * Puts a web page over a popup frame that has a close button. show stores the address and listens
 * for the back key, onShow computes the page's area and hands it with the address to the web view
 * manager, and hide takes the view down and forgets both. The close button and the back event both
 * end in on_close.
 */
#include "ui/popups/web_container/web_container.h"

#include "common_lib/image/image_manager.h"
#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/web_view/web_view_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::web_container {

namespace {
using logic::enums;
using gpu_util = ui::util::gpu::util;

constexpr const char* COMMON_ATLAS = "common";

// Numbers and booleans are written out as text; a kind that is not listed gives an empty address.
std::string as_url(const rt::payload& in_obj) {
    switch (in_obj.type()) {
        case rt::payload::kind::text: return in_obj.as_text();
        case rt::payload::kind::boolean: return in_obj.as_bool() ? "true" : "false";
        case rt::payload::kind::int64: return std::to_string(in_obj.as_int());
        case rt::payload::kind::uint64: return std::to_string(in_obj.as_uint());
        case rt::payload::kind::real: return std::to_string(in_obj.as_real());
        default: return "";
    }
}

// A length in design units as stage pixels.
double to_stage(double in_design) { return gpu_util::convert_pos_using_ratio3(in_design * enums::RESOLUTION_RATIO); }
}  // namespace

web_container::web_container() : popup(true, true, 1) {}

web_container::~web_container() = default;

// Built at once from the shared textures; there is nothing to load.
void web_container::init() {
    gpu_util::set_origin_scale3(this);
    init_group();
    std::weak_ptr<web_container> me = self<web_container>();
    btn_close_ = gpu_util::init_btn(
        self<rt::container>(),
        common_lib::image::image_manager::getInstance().get_atlas(COMMON_ATLAS), TEXTURE_CLOSE, "",
        [me](rt::event&) {
            if (auto self = me.lock()) self->on_close();
        },
        0, 0, true);
    // Placed from the right screen edge by the button's own width, hence after the button has been
    // made.
    if (btn_close_) btn_close_->set_position(enums::WIDTH - btn_close_->width() - CLOSE_MARGIN_RIGHT, CLOSE_Y);
    set_back_button(btn_close_);
}

bool web_container::show(const rt::payload& in_obj) {
    // A null payload keeps the stored address. This has to happen before the base class shows the
    // popup, since onShow reads the address.
    if (!in_obj.is_null()) url_ = as_url(in_obj);
    const bool shown = popup::show(in_obj);
    remove_click_event();
    std::weak_ptr<web_container> me = self<web_container>();
    // Dropped in hide and in clear, so the back key stops reaching a page that has gone.
    back_listener_ = logic::game::game_bus::getInstance().add_listener(logic::game::game_enum::EVENT_TOUCH_BACK_BTN,
                                                                       [me](rt::event&) {
                                                                           if (auto self = me.lock()) self->on_close();
                                                                       });
    return shown;
}

// The web view goes over the page's area only once the frame stands.
void web_container::onShow() {
    // The margin counts on both sides: with a margin of 20, a width of 640 leaves 640 - 2 * 20 =
    // 600 units, which are then converted to stage pixels.
    const rt::rect area{to_stage(VIEW_MARGIN_X), to_stage(VIEW_MARGIN_Y), to_stage(enums::WIDTH - 2 * VIEW_MARGIN_X),
                        to_stage(enums::HEIGHT - 2 * VIEW_MARGIN_Y)};
    viewport_ = area;
    logic::web_view::web_view_manager::getInstance().show(logic::game::game_manager::getInstance().stage(), area, url_);
}

bool web_container::hide(bool in_use_tween) {
    // When the base class refuses to hide, the address, the view and the back listener all stay in
    // place.
    if (!popup::hide(in_use_tween)) return false;
    url_.clear();
    viewport_.reset();
    logic::web_view::web_view_manager::getInstance().hide();
    back_listener_.reset();
    return true;
}

// The page goes at once, without the hide animation.
void web_container::on_close() {
    // One press can arrive by the button and by the back event; a call that act_once turns down
    // does nothing.
    if (!act_once()) return;
    press(btn_close_);
    hide(false);
}

bool web_container::clear() {
    // The listener goes before the button, which on_close would press.
    back_listener_.reset();
    viewport_.reset();
    btn_close_ = gpu_util::clear_btn(btn_close_);
    return popup::clear();
}

}  // namespace ui::popups::web_container
