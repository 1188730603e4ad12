/*
 * Ties the ranking list to its scrolling and holds the fling flag that the rows read back through
 * their list. init_list must come first: until then make returns false and add_event does nothing.
 * The scroller's strong-fling event drives on_strong_auto_move, which sets the flag and refills
 * the rows.
 */
#include "ui/popups/survival_ready/ranking/ranking.h"

#include "common_lib/file_loader/file_loader_one_by_one.h"
#include "logic/Session.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_ready::ranking {

namespace {
using gpu_util = ui::util::gpu::util;
constexpr std::uint32_t LIST_BG_COLOR = 0xFFFFFF;
}  // namespace

ranking::ranking() = default;

void ranking::init_list() {
    if (list_) return;
    auto area = gpu_util::make_list_bg(self<rt::container>(), 0, 0, LIST_WIDTH, LIST_HEIGHT, LIST_BG_ALPHA, LIST_BG_COLOR);
    list_ = std::make_shared<list>(area, this);
    scroll_ = std::make_shared<ui::gpu::decorator::scrollv_decorator>(list_);
}

bool ranking::make(std::uint32_t in_tab) {
    if (!logic::Session::getInstance().did_login() || !list_) return false;
    return list_->make(in_tab);
}

void ranking::add_event() {
    if (!scroll_) return;
    scroll_->add_event();
    // The handler holds a bare this; the subscription is kept so that remove_event can end it.
    fling_sub_ = scroll_->add_listener(ui::gpu::decorator::scroll_decorator::EVENT_STRONG_AUTO_MOVE, [this](rt::event& in_event) {
        on_strong_auto_move(in_event.data["is_start"].as_bool(), in_event.data["need_refresh"].as_bool());
    });
}

void ranking::remove_event() {
    if (scroll_) scroll_->remove_event();
    fling_sub_.reset();
}

void ranking::on_strong_auto_move(bool in_is_start, bool in_need_refresh) {
    // Set before the refresh below: rows refuse to fill while the flag is true, so at a fling's
    // end it must already be false.
    is_strong_auto_move_ = in_is_start;
    if (in_is_start) common_lib::file_loader::file_loader_one_by_one::getInstance().reset();
    if (in_need_refresh && list_) list_->refresh();
}

bool ranking::clear() {
    // Events go first, then the scroller, then the list it wraps. With list_ null, init_list can
    // build anew.
    remove_event();
    if (scroll_) scroll_->clear();
    scroll_.reset();
    if (list_) list_->clear();
    list_.reset();
    is_strong_auto_move_ = false;
    return true;
}

}  // namespace ui::popups::survival_ready::ranking
