/*
 * Puts the scrolling card list into a popup and ties it to the survival manager while the popup is
 * shown. init_contents builds the list and its scroller, show hooks up the scroll events and the
 * refresh subscription, and onHide undoes both but keeps the cards for the next show.
 */
#include "ui/popups/survival_level/survival_level.h"

#include "logic/enums.h"
#include "logic/survival/survival_manager.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_level {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::survival::survival_manager;
}  // namespace

survival_level::survival_level() : popup(false, true) {}

survival_level::~survival_level() = default;

void survival_level::init() {
    gpu_util::set_origin_scale3(this);
    make_atlas(PATH);
}

void survival_level::init_contents() {
    init_group();
    img_bg_ = gpu_util::init_img(group_, atlas_, "bg");
    const double width = img_bg_ ? img_bg_->width() : logic::enums::WIDTH;
    auto box = gpu_util::make_list_bg(group_, (width - LIST_WIDTH) / 2, LIST_Y, LIST_WIDTH, LIST_HEIGHT);
    list_ = std::make_shared<list>(this, box, atlas_);
    list_->fill();
    scroll_ = std::make_shared<ui::gpu::decorator::scrollh_decorator>(list_);
    complete_init();
}

// Dividing by the scale turns the screen height into the popup's own units; at scale 2 the screen
// is half as many units high.
void survival_level::complete_init() {
    popup::complete_init();
    refresh_pos(0, group_height_ - logic::enums::HEIGHT / scale_y());
}

bool survival_level::show(const rt::payload& in_obj) {
    if (!popup::show(in_obj)) return false;
    remove_click_event();
    scroll_->add_event();
    std::weak_ptr<survival_level> me = self<survival_level>();
    // The subscription holds the popup weakly. Its refresh passes false, so a manager update
    // changes the cards' states without moving the strip under the player; only the show itself
    // centres it.
    refresh_sub_ = survival_manager::getInstance().on<survival_manager::refresh_event>([me](const auto&) {
        if (auto strip = me.lock(); strip && strip->list_) strip->list_->refresh(false);
    });
    list_->refresh(true);
    return true;
}

bool survival_level::enable_click_list() const { return !scroll_ || scroll_->enable_click_list(); }

void survival_level::onHide() {
    if (scroll_) scroll_->remove_event();
    refresh_sub_.reset();
    popup::onHide();
    ui::popup::gpu::popup_manager::getInstance().remove_item(ui::popup::gpu::popup_enums::POPUP_SURVIVAL_LEVEL_DETAIL);
}

// The subscription goes first so no refresh reaches a list being cleared, then the scroller, which
// was built on the list, and the list last.
bool survival_level::clear() {
    refresh_sub_.reset();
    if (scroll_) scroll_->clear();
    scroll_.reset();
    if (list_) list_->clear();
    list_.reset();
    return popup::clear();
}

}  // namespace ui::popups::survival_level
