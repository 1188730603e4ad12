#include "ui/card_shop/list.h"

#include <algorithm>

#include "common_lib/file_loader/file_loader_one_by_one.h"
#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/card/card_info_manager.h"
#include "logic/card/card_manager.h"
#include "logic/card/local_data.h"
#include "runtime/display/touch.h"
#include "ui/util/gpu/util.h"

namespace ui::card_shop {

namespace {
using gpu_util = ui::util::gpu::util;
}

item::item(tap_fn in_tap) : tap_(std::move(in_tap)) {}

void item::init(const std::shared_ptr<rt::texture>& in_new_texture) {
    auto me = self<rt::container>();
    std::weak_ptr<item> weak = self<item>();
    frame_ = std::make_shared<card_frame::mid::card_frame>([weak] {
        auto me_now = weak.lock();
        if (me_now && me_now->tap_) me_now->tap_(me_now->card_);
    });
    frame_->init();
    frame_->set_position(FRAME_X, 0);
    add_child(frame_);
    // The name stands in the face's own strip (the face's label is hidden).
    using face = card_frame::mid::card_frame;
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_name_ = gpu_util::init_text(me, FRAME_X + face::LABEL_X, face::LABEL_Y, face::LABEL_WIDTH, face::LABEL_HEIGHT, 18,
                                    0x4A2C1A, fonts.string_font_gpu(), rt::h_align::center, rt::v_align::center);
    txt_name_->set_touchable(false);
    img_use_ = gpu_util::init_img_using_texture(me, common_lib::image::image_manager::getInstance().get_texture_from_atlas(
                                                        common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME,
                                                        "card_small/use"),
                                                USE_X, USE_Y);
    if (img_use_) img_use_->set_touchable(false);
    img_new_ = gpu_util::init_img_using_texture(me, in_new_texture, NEW_X, NEW_Y);
    if (img_new_) img_new_->set_touchable(false);
}

void item::set_card(std::uint32_t in_card) {
    card_ = in_card;
    refresh();
}

void item::refresh() {
    const logic::card::card_data* card = logic::card::local_data::getInstance().get_data_using_index(card_);
    if (!frame_ || !card) return;
    frame_->set_info_using_data(card, true);
    frame_->hide_label();
    txt_name_->set_text(card->name());
    if (img_use_) img_use_->set_visible(logic::card::card_manager::getInstance().already_equip(card_));
    if (img_new_) img_new_->set_visible(card->is_new());
}

void item::clear() {
    tap_ = nullptr;
    if (frame_) frame_->clear();
    frame_ = gpu_util::clear_sprite(frame_);
    txt_name_ = gpu_util::clear_text(txt_name_);
    img_use_ = gpu_util::clear_img(img_use_, false);
    img_new_ = gpu_util::clear_img(img_new_, false);
}

list::list(tap_fn in_tap) : tap_(std::move(in_tap)) {}

void list::init(const std::shared_ptr<rt::texture>& in_new_texture) {
    new_texture_ = in_new_texture;
    set_clip_rect(rt::rect{0, 0, WIDTH, HEIGHT});
    // A full-size catch so a drag between tiles still scrolls.
    auto catcher = gpu_util::init_img_using_texture(self<rt::container>(),
                                                    common_lib::image::image_manager::getInstance().get_texture(
                                                        gpu_util::BG_WHITE, false),
                                                    0, 0, 0);
    if (catcher) {
        catcher->set_width(WIDTH);
        catcher->set_height(HEIGHT);
        catcher->set_alpha(0.01);
        catcher->set_touchable(true);
    }
    content_ = std::make_shared<rt::container>();
    add_child(content_);
    touch_listener_ = add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) { on_touch(in_event); });
}

void list::make(bool in_show_have) {
    show_have_ = in_show_have;
    common_lib::file_loader::file_loader_one_by_one::getInstance().reset();
    set_scroll(0);
    auto& infos = logic::card::card_info_manager::getInstance();
    shown_ = 0;
    for (const logic::card::card_data& card : logic::card::local_data::getInstance().data()) {
        if (in_show_have && 0 == infos.get_count(card.index())) continue;
        if (items_.size() <= shown_) {
            std::weak_ptr<list> weak = self<list>();
            auto made = std::make_shared<item>([weak](std::uint32_t in_card) {
                auto me = weak.lock();
                if (me && me->enable_click() && me->tap_) me->tap_(in_card);
            });
            made->init(new_texture_);
            content_->add_child(made);
            items_.push_back(made);
        }
        const auto& tile = items_[shown_];
        tile->set_position(FIRST_X + static_cast<double>(shown_ / ROWS) * item::WIDTH,
                           static_cast<double>(shown_ % ROWS) * ROW_PITCH);
        tile->set_visible(true);
        tile->set_card(card.index());
        ++shown_;
    }
    for (std::size_t i = shown_; i < items_.size(); ++i) items_[i]->set_visible(false);
}

void list::refresh() {
    common_lib::file_loader::file_loader_one_by_one::getInstance().reset();
    for (std::size_t i = 0; i < shown_; ++i) items_[i]->refresh();
}

double list::max_scroll() const {
    const std::size_t columns = (shown_ + ROWS - 1) / ROWS;
    return std::max(0.0, FIRST_X * 2 + static_cast<double>(columns) * item::WIDTH - WIDTH);
}

void list::set_scroll(double in_x) {
    if (content_) content_->set_x(-std::clamp(in_x, 0.0, max_scroll()));
}

void list::on_touch(rt::event& in_event) {
    const rt::touch* touch = rt::get_touch(in_event, this);
    if (!touch) return;
    const double x = touch->location_in(this).x;
    switch (touch->phase) {
        case rt::touch_phase::began:
            dragged_ = false;
            drag_start_x_ = x;
            drag_start_scroll_ = scroll();
            break;
        case rt::touch_phase::moved:
            if (DRAG_SLOP < std::abs(x - drag_start_x_)) dragged_ = true;
            if (dragged_) set_scroll(drag_start_scroll_ - (x - drag_start_x_));
            break;
        default:
            break;
    }
}

void list::clear() {
    touch_listener_.reset();
    for (auto& tile : items_) {
        tile->clear();
        tile = gpu_util::clear_sprite(tile);
    }
    items_.clear();
    content_ = gpu_util::clear_sprite(content_);
    tap_ = nullptr;
}

}  // namespace ui::card_shop
