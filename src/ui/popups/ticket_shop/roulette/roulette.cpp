/*
 * Joins the turning wheel to its fixed pointer and turns the wheel's stop into a popup and an
 * event. spin passes the slot number to the circle together with a callback; when that runs,
 * on_stopped looks the slot up in the local prize table and reports the outcome. After clear the
 * circle is gone, so neither spin nor set_info may be called.
 */
#include "ui/popups/ticket_shop/roulette/roulette.h"

#include "logic/game/game_manager.h"
#include "logic/ticket_shop/local_data.h"

namespace ui::popups::ticket_shop::roulette {

namespace {
// The pointer stands over the wheel's top, its tip in the rim.
constexpr double POINTER_DIP = 40;
constexpr double WHEEL_RADIUS = 260;
}  // namespace

roulette::roulette(const std::shared_ptr<rt::texture_atlas>& in_atlas)
    : circle_(std::make_shared<circle>(in_atlas ? in_atlas->get_texture("circle") : nullptr)) {
    add_child(circle_);
    if (auto arrow = in_atlas ? in_atlas->get_texture("arrow") : nullptr) {
        img_arrow_ = std::make_shared<rt::image>(arrow);
        // With an arrow 80 units high the top lies at -260 - 80 + 40 = -300 and the tip at -220,
        // which is 40 units inside the rim.
        img_arrow_->set_position(-img_arrow_->width() / 2, -WHEEL_RADIUS - img_arrow_->height() + POINTER_DIP);
        add_child(img_arrow_);
    }
}

bool roulette::spin(std::int32_t in_index) {
    // The callback goes to the circle, which this object owns, so it holds a weak pointer: it
    // neither keeps the roulette alive nor touches one that has gone during the spin.
    std::weak_ptr<roulette> me = self<roulette>();
    return circle_->spin(in_index, [me](std::int32_t in_stopped) {
        if (auto wheel = me.lock()) wheel->on_stopped(in_stopped);
    });
}

void roulette::on_stopped(std::int32_t in_index) {
    if (!logic::ticket_shop::local_data::getInstance().get_data_using_index(in_index)) {
        raise(spin_complete_event{false});
        return;
    }
    // The prize popup is asked for before the event is raised, so listeners hear of the end of the
    // spin after that request.
    logic::game::game_manager::getInstance().show_popup(POPUP_TICKET_SHOP_REWARD, rt::payload(in_index));
    raise(spin_complete_event{true});
}

bool roulette::set_info() { return circle_->set_info(); }

void roulette::clear() {
    if (circle_) circle_->clear();
    remove_children();
    circle_.reset();
    img_arrow_.reset();
}

}  // namespace ui::popups::ticket_shop::roulette
