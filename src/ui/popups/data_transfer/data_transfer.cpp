/*
 * Builds a dark popup with a fixed text, a percentage line and a gauge, and moves the last two
 * while data arrives. Two sources drive it: a repeating timer started in init_contents steps the
 * dots, and a game-bus listener added in show raises the percentage. Both just change a counter
 * and call refresh, which writes the counters to the screen. clear stops both sources and sets the
 * counters back to zero.
 */
#include "ui/popups/data_transfer/data_transfer.h"

#include <algorithm>
#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "runtime/core/loop.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::data_transfer {

namespace {
using ui::util::gpu::util;

constexpr const char* ATLAS_FOLDER = "popups/data_transfer/";
constexpr const char* DESCRIPTION = "数据的继承\n请您稍等片刻";
constexpr double DESC_HEIGHT = 110;
constexpr double PERCENT_Y = 120;
constexpr double PERCENT_HEIGHT = 50;
constexpr double GAUGE_Y = 200;
constexpr double TEXT_SIZE = 34;
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;

std::string body_font() { return common_lib::font::font_finder::getInstance().string_font_gpu(); }
}  // namespace

data_transfer::data_transfer() : popup(true, true, DARK_ALPHA) { set_removed_when_hidden(); }

data_transfer::~data_transfer() = default;

void data_transfer::init() {
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas(ATLAS_FOLDER);
}

void data_transfer::init_contents() {
    init_group();
    txt_desc_ = util::init_text(group_, 0, 0, GROUP_WIDTH, DESC_HEIGHT, TEXT_SIZE, TEXT_COLOR, body_font(),
                                rt::h_align::center, rt::v_align::center);
    txt_desc_->set_text(DESCRIPTION);
    txt_percent_ = util::init_text(group_, 0, PERCENT_Y, GROUP_WIDTH, PERCENT_HEIGHT, TEXT_SIZE, TEXT_COLOR,
                                   body_font(), rt::h_align::center, rt::v_align::center);
    img_gauge_bg_ = util::init_img(group_, atlas_, "frame");
    if (img_gauge_bg_) img_gauge_bg_->set_position((GROUP_WIDTH - img_gauge_bg_->width()) / 2, GAUGE_Y);
    // Without the atlas or its gauge texture the popup still works with the percentage line alone,
    // so later code tests gauge_ before using it.
    if (auto texture = atlas_ ? atlas_->get_texture("gauge") : nullptr) {
        gauge_ = std::make_shared<rt::gauge_image>(texture);
        gauge_->set_ratio(0);
        group_->add_child(gauge_);
        // Centres the gauge on its frame: a frame 400 wide at x 75 with a gauge 380 wide puts the
        // gauge at 75 + 10 = 85.
        if (img_gauge_bg_)
            gauge_->set_position(img_gauge_bg_->x() + (img_gauge_bg_->width() - gauge_->width()) / 2,
                                 img_gauge_bg_->y() + (img_gauge_bg_->height() - gauge_->height()) / 2);
    }
    // The timer holds a weak pointer, so it does not keep the popup alive, and a tick after its
    // end does nothing.
    std::weak_ptr<data_transfer> me = self<data_transfer>();
    timer_ = rt::loop::current().call_every_ms(DOT_INTERVAL_MS, [me] {
        if (auto self = me.lock()) self->on_tick();
    });
    refresh();
    complete_init();
}

bool data_transfer::set_group_rect() {
    group_width_ = GROUP_WIDTH;
    group_height_ = GROUP_HEIGHT;
    return true;
}

bool data_transfer::show(const rt::payload& in_obj) {
    if (!popup::show(in_obj)) return false;
    // The upload closes it, not the player.
    remove_click_event();
    std::weak_ptr<data_transfer> me = self<data_transfer>();
    part_listener_ = logic::game::game_bus::getInstance().add_listener(
        logic::game::game_enum::EVENT_DATA_TRANSFER_RECEIVED_PART, [me](rt::event&) {
            if (auto self = me.lock()) self->on_received_part();
        });
    // Brings the line and the gauge up to the current counters; refresh tests both pointers, so
    // the call does no harm if they are not built.
    refresh();
    return true;
}

// The count runs 0, 1, 2, 3 and back to 0, so one round takes four ticks, or 1200 ms.
void data_transfer::on_tick() {
    if (++dot_count_ > MAX_DOTS) dot_count_ = 0;
    refresh();
}

void data_transfer::on_received_part() {
    // Thirty parts reach 90; the next would make 93 and is held at 90, so the line does not
    // promise an end that has not come.
    percent_ = std::clamp(percent_ + PERCENT_PER_PART, 0, MAX_PERCENT);
    refresh();
}

void data_transfer::refresh() {
    // With percent_ 45 and two dots the line reads "45%.." and the gauge ratio is 0.45.
    if (txt_percent_) txt_percent_->set_text(std::to_string(percent_) + "%" + std::string(dot_count_, '.'));
    if (gauge_) gauge_->set_ratio(std::clamp(percent_ * 0.01, 0.0, 1.0));
}

bool data_transfer::clear() {
    // The timer and the listener go first, so that neither calls refresh while the display objects
    // are being released.
    timer_ = {};
    part_listener_.reset();
    percent_ = 0;
    dot_count_ = 0;
    txt_desc_ = util::clear_text(txt_desc_);
    txt_percent_ = util::clear_text(txt_percent_);
    img_gauge_bg_ = util::clear_img(img_gauge_bg_, false);
    if (gauge_) gauge_->remove_from_parent();
    gauge_ = nullptr;
    return popup::clear();
}

}  // namespace ui::popups::data_transfer
