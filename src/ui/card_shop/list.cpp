/*
 * Fills a draggable strip with card tiles, column by column, from the local card data. make()
 * decides which cards appear and reuses the tiles of earlier calls, creating more only when they
 * run out, while refresh() redraws the tiles in use without choosing again. A tap goes from a
 * tile's frame to the tile, which adds its card index, then to the list, which passes it on only
 * if the strip allows clicks. init() comes before make(), since new tiles take the texture it
 * stores.
 */
#include "ui/card_shop/list.h"


#include "common_lib/file_loader/file_loader_one_by_one.h"
#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/card/card_info_manager.h"
#include "logic/card/card_manager.h"
#include "logic/card/local_data.h"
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
        // card_ is read when the tap happens, not when the callback is made, so a reused tile
        // reports the card it shows now.
        if (me_now && me_now->tap_) me_now->tap_(me_now->card_);
    });
    frame_->init();
    frame_->set_position(28, 0);
    add_child(frame_);
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_name_ = gpu_util::init_text(me, 28, 175, 129, 25, 18, 0x4A2C1A, fonts.string_font_gpu(), rt::h_align::center,
                                    rt::v_align::center);
    txt_name_->set_touchable(false);
    img_use_ = gpu_util::init_img_using_texture(me, common_lib::image::image_manager::getInstance().get_texture_from_atlas(
                                                        common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME,
                                                        "card_small/use"),
                                                108, 140);
    if (img_use_) img_use_->set_touchable(false);
    img_new_ = gpu_util::init_img_using_texture(me, in_new_texture, 20, 111);
    if (img_new_) img_new_->set_touchable(false);
}

void item::set_card(std::uint32_t in_card) {
    card_ = in_card;
    refresh();
}

void item::refresh() {
    const logic::card::card_data* card = logic::card::local_data::getInstance().get_data_using_index(card_);
    // With no data for the index the tile keeps its earlier look.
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

list::list(tap_fn in_tap) : drag_strip(WIDTH, HEIGHT, DRAG_SLOP), tap_(std::move(in_tap)) {}

void list::init(const std::shared_ptr<rt::texture>& in_new_texture) {
    new_texture_ = in_new_texture;
    drag_strip::init();
}

// Starts over from the left edge, since the old scroll place means nothing for a different set of
// cards.
void list::make(bool in_show_have) {
    show_have_ = in_show_have;
    common_lib::file_loader::file_loader_one_by_one::getInstance().reset();
    set_scroll(0);
    auto& infos = logic::card::card_info_manager::getInstance();
    shown_ = 0;
    for (const logic::card::card_data& card : logic::card::local_data::getInstance().data()) {
        // A skipped card does not advance shown_, so the cards that are left close up without
        // gaps.
        if (in_show_have && 0 == infos.get_count(card.index())) continue;
        // With 8 tiles from before and 10 cards to show, only the last two pass this test and are
        // created.
        if (items_.size() <= shown_) {
            std::weak_ptr<list> weak = self<list>();
            auto made = std::make_shared<item>([weak](std::uint32_t in_card) {
                auto me = weak.lock();
                if (me && me->enable_click() && me->tap_) me->tap_(in_card);
            });
            made->init(new_texture_);
            content()->add_child(made);
            items_.push_back(made);
        }
        const auto& tile = items_[shown_];
        // Fills downwards, then to the right: were ROWS 2, the sixth card (shown_ 5) would stand
        // in column 5 / 2 = 2, row 5 % 2 = 1. The division must stay in integers, before the cast,
        // or tiles would land between columns.
        tile->set_position(FIRST_X + static_cast<double>(shown_ / ROWS) * item::WIDTH,
                           static_cast<double>(shown_ % ROWS) * ROW_PITCH);
        tile->set_visible(true);
        tile->set_card(card.index());
        ++shown_;
    }
    // Tiles left over from a longer list are hidden, not destroyed, and wait for a later make().
    for (std::size_t i = shown_; i < items_.size(); ++i) items_[i]->set_visible(false);
    // Rounds up so a part-filled column counts whole: with ROWS 2, 5 cards give (5 + 1) / 2 = 3
    // columns. An empty list leaves just the two margins.
    set_extent(FIRST_X * 2 + static_cast<double>((shown_ + ROWS - 1) / ROWS) * item::WIDTH);
}

// Keeps the scroll place and the choice of cards; when a card has to enter or leave the have list,
// make() is needed.
void list::refresh() {
    common_lib::file_loader::file_loader_one_by_one::getInstance().reset();
    for (std::size_t i = 0; i < shown_; ++i) items_[i]->refresh();
}

void list::clear() {
    // The tiles sit in the strip's content, so they are taken down before the strip itself.
    for (auto& tile : items_) {
        tile->clear();
        tile = gpu_util::clear_sprite(tile);
    }
    items_.clear();
    clear_strip();
    tap_ = nullptr;
}

}  // namespace ui::card_shop
