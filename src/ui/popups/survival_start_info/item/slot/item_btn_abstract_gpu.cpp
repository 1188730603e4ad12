/*
 * Common part of a slot's views: a card button, the item's picture and count, and an info button
 * that opens the shop through the owning slot. The parts are built once, on being added to the
 * stage or on the first item, whichever comes first. The picture arrives through a load callback
 * and may come after the rest, so a liveness watch ties that callback to the view's life. Derived
 * views fill in what differs through calls such as init_view and apply_info.
 */
#include "ui/popups/survival_start_info/item/slot/item_btn_abstract_gpu.h"

#include <string>

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/font/bitmap_font_gpu.h"
#include "logic/item/item_info_manager.h"
#include "logic/util/util_image.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popups/survival_start_info/item/slot/btn_slot_gpu.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_start_info::item::slot {

namespace {
using ui::util::gpu::util;
constexpr double CARD_SIZE = 114;
}  // namespace

item_btn_abstract_gpu::item_btn_abstract_gpu(std::shared_ptr<rt::texture> in_card,
                                             std::shared_ptr<rt::texture> in_card_use,
                                             std::shared_ptr<rt::texture> in_info,
                                             std::shared_ptr<rt::texture> in_check, std::weak_ptr<btn_slot_gpu> in_owner)
    : card_(std::move(in_card)),
      card_use_(std::move(in_card_use)),
      info_(std::move(in_info)),
      check_(std::move(in_check)),
      owner_(std::move(in_owner)) {
    // Building waits until after construction, because self needs a shared owner and the derived
    // part of the view does not exist yet in this constructor.
    added_listener_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) { ensure_built(); });
}

// Ends the watches handed to picture loads, so a callback that comes later does not touch the
// destroyed view.
item_btn_abstract_gpu::~item_btn_abstract_gpu() { life_.end(); }

void item_btn_abstract_gpu::ensure_built() {
    added_listener_.reset();
    // The card button doubles as the mark that the view is built. Without a card texture nothing
    // is made, and the next set_info tries again.
    if (btn_card_ || !card_texture()) return;
    btn_card_ = util::init_btn_using_texture(self<rt::container>(), card_texture(), nullptr,
                                             [this](rt::event&) { on_click_card(); }, 0, CARD_Y, true);
    btn_card_->set_width(CARD_SIZE);
    btn_card_->set_height(CARD_SIZE);
    // A card that does not react keeps its full look.
    btn_card_->set_alpha_when_disabled(1);
    // Runs between the card and the count, so children it appends lie above the card and below the
    // count and info button.
    init_view();
    const auto number_font = common_lib::font::bitmap_font_gpu::getInstance().get_number_font();
    txt_count_ = util::init_text(self<rt::container>(), 65, 86, 33, 29, 28, 0xFFFFFF,
                                 number_font ? number_font->face() : "",
                                 rt::h_align::right, rt::v_align::center);
    if (info_) {
        btn_info_ = util::init_btn_using_texture(self<rt::container>(), info_, nullptr,
                                                 [this](rt::event&) { on_click_info(); }, 75, -5);
        // The info button springs instead of shrinking while held.
        btn_info_->set_scale_when_down(1);
    }
}

bool item_btn_abstract_gpu::set_info(logic::item::item_info_data* in_info) {
    if (!in_info) return false;
    ensure_built();
    if (txt_count_) txt_count_->set_text(std::to_string(in_info->count()));
    // The callback holds a bare this, so it carries the watch along and checks it before using the
    // view.
    rt::liveness_watch alive = life_.watch();
    common_lib::file_loader::file_loader::getInstance().load_img(
        logic::item::item_info_manager::getInstance().get_file_path(in_info->index()),
        [this, alive](const std::string&, const rt::bitmap& in_bitmap) {
            if (alive) on_loaded(in_bitmap);
        },
        true);
    // Does not depend on the picture: it is called even when the load gives nothing.
    apply_info(*in_info);
    return true;
}

void item_btn_abstract_gpu::on_loaded(const rt::bitmap& in_bitmap) {
    // A load that gives nothing leaves the picture as it was.
    if (in_bitmap.empty()) return;
    auto texture = rt::texture::from_bitmap(in_bitmap);
    // A later picture only swaps the texture; size, place and any grey filter stay as set for the
    // first one.
    if (img_item_) {
        img_item_->set_texture(texture);
        return;
    }
    img_item_ = util::init_img_using_texture(self<rt::container>(), texture, PICTURE_X, PICTURE_Y, picture_order());
    img_item_->set_width(PICTURE_SIZE);
    img_item_->set_height(PICTURE_SIZE);
    if (is_grey()) img_item_->set_filter(logic::util::util_image::make_gray_filter_gpu());
}

void item_btn_abstract_gpu::click_sound() { sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON); }

void item_btn_abstract_gpu::on_click_info() {
    if (btn_info_) ui::tween::tween_button_manager::getInstance().add(btn_info_);
    click_sound();
    // The owner is held weakly, so once the slot is gone a press only springs and sounds.
    if (auto slot = owner()) slot->buy_item();
}

void item_btn_abstract_gpu::show() { set_visible(true); }

void item_btn_abstract_gpu::hide() {
    if (tween_) tween_->stop();
    set_position(0, 0);
    set_visible(false);
}

// A flip in two halves: the width goes from 1 to 0 at full height, then back from 0 to 1, which
// takes twice FLIP_SECONDS. The second half starts from the first one's end callback on the same
// tween.
bool item_btn_abstract_gpu::play_ani() {
    if (!tween_) tween_ = std::make_unique<ui::tween::tween_scale>();
    set_position(0, 0);
    // An earlier flip may have been stopped halfway by hide, so the scale is put back before
    // starting.
    set_scale(1);
    tween_->start(self<rt::container>(), 1, 1, 0, 1, FLIP_SECONDS, rt::transition::linear, [this] {
        set_position(0, 0);
        tween_->start(self<rt::container>(), 0, 1, 1, 1, FLIP_SECONDS, rt::transition::linear,
                      [this] { set_position(0, 0); });
    });
    return true;
}

bool item_btn_abstract_gpu::clear() {
    // Comes first, so that a picture arriving after the clear does not put a new image into the
    // emptied view.
    life_.end();
    added_listener_.reset();
    // Stopped before it is destroyed, since its end callbacks use this view and the tween itself.
    if (tween_) tween_->stop();
    tween_.reset();
    img_item_ = util::clear_img(img_item_);
    btn_card_ = util::clear_btn(btn_card_);
    btn_info_ = util::clear_btn(btn_info_);
    txt_count_ = util::clear_text(txt_count_);
    // Gives up only this view's share; the slot's other views hold the same textures.
    card_ = card_use_ = info_ = check_ = nullptr;
    owner_.reset();
    return true;
}

}  // namespace ui::popups::survival_start_info::item::slot
