/*
 * Creates the loading overlays on first use, hands out holds for the circle and the tips screen,
 * and switches touches on the lower layers. A show takes its hold first, then starts the overlay
 * only if it is down or fading out. When the last hold ends, the counter calls back here to hide
 * the overlay, and the end of that hide works out the touch state again. The curtain uses no holds
 * and has no part in the touch state.
 */
#include "loading/loading_manager.h"

#include <memory>

#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/owner/owners.h"
#include "common_lib/stage/stage_manager.h"
#include "runtime/app/app.h"
#include "runtime/core/loop.h"

namespace loading {

namespace {
using common_lib::layer::layer_enum;
using common_lib::layer::gpu::layer_manager;

bool on_login_screen() {
    using common_lib::stage::stage_enum;
    return stage_enum::ID_LOGIN == common_lib::stage::stage_manager::getInstance()->current_stage_id();
}
}  // namespace

loading_manager::loading_manager(guard)
    : circle_holds_([this](bool in_animate) { on_circle_free(in_animate); }),
      tuto_holds_([this](bool in_animate) { on_tuto_free(in_animate); }) {}

loading_manager::~loading_manager() = default;

loading_manager& loading_manager::getInstance() {
    return common_lib::owner::application().get<loading_manager>(
        [] { return std::unique_ptr<loading_manager>(new loading_manager(guard{})); });
}

loading_hold loading_manager::show_circle(bool in_force) {
    if (!in_force && on_login_screen()) return {};
    // The tips screen stays visible until its fade-out ends, so the circle is refused during that
    // fade too.
    if (tuto_ && tuto_->visible()) return {};
    if (!circle_) {
        circle_ = std::make_shared<loading_circle>();
        layer_manager::getInstance()->add_obj(layer_enum::LAYER_LOADING, circle_);
        circle_->hide(false, nullptr);
    }
    loading_hold hold = circle_holds_.acquire();
    // A further claim on a circle that is fully up only raises the count; its show is not started
    // again.
    if (!circle_->blocking() || circle_->fading_out()) circle_->show();
    update_touch();
    return hold;
}

void loading_manager::on_circle_free(bool in_animate) {
    if (!circle_) return;
    // Without a running app nothing advances a fade.
    circle_->hide(in_animate && rt::app::current(), [this] { update_touch(); });
}

void loading_manager::show_curtain(bool in_animate, std::function<void()> in_callback, double in_duration,
                                   std::weak_ptr<void> in_owner) {
    if (!curtain_) {
        curtain_ = std::make_shared<loading_curtain>();
        layer_manager::getInstance()->add_obj(layer_enum::LAYER_LOADING, curtain_, 0);
    }
    curtain_->show(in_animate, std::move(in_callback), in_duration, std::move(in_owner));
}

bool loading_manager::hide_curtain(bool in_animate) { return curtain_ && curtain_->hide(in_animate); }

loading_hold loading_manager::show_tuto() {
    if (on_login_screen()) return {};
    if (!tuto_) {
        tuto_ = std::make_shared<loading_tuto::loading_tuto>();
        layer_manager::getInstance()->add_obj(layer_enum::LAYER_LOADING_TUTO, tuto_);
        tuto_->hide(false, nullptr);
    }
    loading_hold hold = tuto_holds_.acquire();
    // blocking() stays true during a fade-out, so a new card is drawn only for a screen that is
    // fully down. A fading one is called back with the card it already has.
    if (!tuto_->blocking()) tuto_->show(draw_tip_card());
    else if (tuto_->fading_out()) tuto_->show(tuto_->item_card() ? tuto_->item_card()->card_index() : -1);
    update_touch();
    return hold;
}

void loading_manager::on_tuto_free(bool in_animate) {
    if (!tuto_) return;
    // Touches are updated from the end callback because blocking() is still true while the fade
    // runs; an update made right after this call would leave them off.
    tuto_->hide(in_animate && rt::app::current(), [this] { update_touch(); });
}

int loading_manager::draw_tip_card() const {
    const std::vector<int> cards = tip_cards_ ? tip_cards_() : std::vector<int>{};
    if (cards.empty()) return loading_tuto::loading_tuto_card::CARD_BACK;
    // The draw picks a position in the list, not a card: with cards {12, 15, 20}, a draw of 1
    // gives card 15.
    return cards[static_cast<std::size_t>(rt::loop::current().rng().next_int(static_cast<int>(cards.size())))];
}

void loading_manager::update_touch() const {
    // Both overlays are checked each time, so the end of one cannot give touches back while the
    // other is up. One not made yet counts as not blocking.
    const bool blocked = (circle_ && circle_->blocking()) || (tuto_ && tuto_->blocking());
    layer_manager::getInstance()->set_lower_touchable(!blocked);
}

}  // namespace loading
