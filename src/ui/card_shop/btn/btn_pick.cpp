/*
 * Ties one shop product to a face, a caption, a price and a tag, and turns a tap into the confirm
 * question. The two make functions choose card type, goods and caption together and run init,
 * which ends in a first refresh. refresh remembers whether the price it showed carried a bonus or
 * a sale; on_tap compares that with a new reading before open_question sends the card type along.
 */
#include "ui/card_shop/btn/btn_pick.h"

#include "common_lib/font/font_finder.h"
#include "logic/card/card_enum.h"
#include "logic/event/event_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/shop_item_data_manager.h"
#include "logic/shop/shop_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::card_shop::btn {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::lang::lang_enum;
using logic::shop::shop_enum;
// On the 172 x 150 face: the label at the top, the currency and the price
// below it, the sale badge under the price.
constexpr shop::price_view::look LOOK{9, 83, 40, 40, 2, 50, 83, 113, 39, 30, 0xFFFFFF, 70, 118, 0.8};
}  // namespace

btn_pick::btn_pick(std::uint32_t in_card_type, logic::shop::goods_id in_goods, std::int32_t in_label)
    : card_type_(in_card_type), goods_(in_goods), label_(in_label) {}

std::shared_ptr<btn_pick> btn_pick::make_normal(const std::shared_ptr<rt::texture>& in_face) {
    auto made = std::make_shared<btn_pick>(logic::card::card_enum::CARD_TYPE_NORMAL, shop_enum::TYPE_PICK_CARD_NORMAL,
                                           lang_enum::TXT_PICK_NORMAL);
    // init asks for self, so the button must already be owned by a shared_ptr; hence it cannot be
    // part of the constructor.
    made->init(in_face);
    return made;
}

std::shared_ptr<btn_pick> btn_pick::make_rare(const std::shared_ptr<rt::texture>& in_face) {
    auto made = std::make_shared<btn_pick>(logic::card::card_enum::CARD_TYPE_RARE, shop_enum::TYPE_PICK_CARD_RARE,
                                           lang_enum::TXT_PICK_RARE);
    made->init(in_face);
    return made;
}

void btn_pick::init(const std::shared_ptr<rt::texture>& in_face) {
    auto me = self<rt::container>();
    std::weak_ptr<btn_pick> weak = self<btn_pick>();
    // This object holds the button and the button holds the handler: a strong pointer in it would
    // close a ring and keep both alive.
    btn_ = gpu_util::init_btn_using_texture(me, in_face, nullptr, [weak](rt::event&) {
        if (auto me_now = weak.lock()) me_now->on_tap();
    });
    const auto& fonts = common_lib::font::font_finder::getInstance();
    // The caption's box is centred on the face's width: 4 + 164 + 4 = 172.
    txt_label_ = gpu_util::init_text(me, 4, 41, 164, 34, 26, 0xFFFFFF, fonts.title_font_gpu(), rt::h_align::center,
                                     rt::v_align::center);
    txt_label_->set_text(logic::lang::text_of(label_));
    txt_label_->set_touchable(false);
    price_ = std::make_shared<shop::price_view>(LOOK);
    add_child(price_);
    // White on the lit face: the face's deepened rim keeps both read.
    const auto rim = ui::util::gpu::caption_rim::face_of(in_face);
    ui::util::gpu::caption_rim::apply(*txt_label_, rim);
    ui::util::gpu::caption_rim::apply(*price_->price_text(), rim);
    tag_ = std::make_shared<sale_frame::sale_tag>();
    tag_->set_position(-3, -1);
    tag_->set_touchable(false);
    add_child(tag_);
    // Comes last, because refresh checks price_ but uses tag_ unchecked: both must exist by now.
    refresh();
}

bool btn_pick::refresh() {
    const logic::shop::shop_item_data* goods = logic::shop::shop_item_data_manager::getInstance().get_data(goods_);
    const auto cost = logic::shop::shop_manager::getInstance().calc_product_cost_info(goods_);
    // The check stands before the first write, so after a failure the tag, the price and both
    // flags still belong to the same earlier reading.
    if (!goods || !cost || !price_) return false;
    tag_->set_tag(goods->label_type());
    is_bonus_ = 0 < cost->add_offset();
    is_sale_ = 0 < cost->sale_offset();
    price_->set_info(&*cost);
    return true;
}

void btn_pick::on_tap() {
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    ui::tween::tween_button_manager::getInstance().add(self<rt::display_object>());
    // The flags are copied before refresh overwrites them. With a sale on show was_sale is true;
    // if the new reading has a sale offset of 0, is_sale_ turns false and the expired popup comes
    // first. The next tap finds both false and goes straight to the question. A promotion that has
    // begun in the meantime does not hold the tap up.
    const bool was_bonus = is_bonus_;
    const bool was_sale = is_sale_;
    refresh();
    if ((was_bonus && !is_bonus_) || (was_sale && !is_sale_)) {
        std::weak_ptr<btn_pick> weak = self<btn_pick>();
        // The question is opened from the popup's callback, by which time the button already shows
        // the new price.
        logic::event::event_manager::getInstance().show_expired_popup([weak] {
            if (auto me = weak.lock()) me->open_question();
        });
        return;
    }
    open_question();
}

void btn_pick::open_question() const {
    ui::popup::gpu::popup_manager::getInstance().show(ui::popup::gpu::popup_enums::POPUP_CARD_PICK_CONFIRM,
                                                      rt::payload(static_cast<std::uint64_t>(card_type_)));
}

void btn_pick::clear() {
    if (price_) price_->clear();
    price_ = gpu_util::clear_sprite(price_);
    if (tag_) tag_->clear();
    tag_ = gpu_util::clear_sprite(tag_);
    txt_label_ = gpu_util::clear_text(txt_label_);
    btn_ = gpu_util::clear_btn(btn_);
    card_type_ = 0;
    goods_ = shop_enum::TYPE_NONE;
}

}  // namespace ui::card_shop::btn
