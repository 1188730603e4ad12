/*
 * Builds the panel once in init() and afterwards only changes what its two slots show. Each slot
 * pairs a card frame with a padlock under the same array index, and refresh() reads the worn card
 * and the unlock state from the card manager every time, so the panel keeps no copy of either. A
 * tap runs from a frame through a weak pointer back to the panel and on to the one callback given
 * at construction, which is not told which slot was hit.
 */
#include "ui/card_shop/equip/equip.h"

#include "common_lib/font/font_finder.h"
#include "logic/card/card_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/reward/reward_enum.h"
#include "logic/reward/reward_info_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/util/gpu/util.h"

namespace ui::card_shop::equip {

namespace {
using gpu_util = ui::util::gpu::util;
// The slots' frames in the panel (the screen places are (57, 279) and
// (219, 279) with the panel at (12, 212)).
constexpr double SLOT_X[2] = {45, 207};
// Both places are the screen place less the panel's own: 57 - 12 = 45 and 219 - 12 = 207 across,
// 279 - 212 = 67 down.
constexpr double SLOT_Y = 67;
constexpr double LOCK_SIZE = 56;
constexpr const char* LOCK_TEXTURE = "etc/lock";
using ui::popups::survival_start_info::item::slot::lock_small;
}  // namespace

equip::equip(tap_fn in_tap) : tap_(std::move(in_tap)) {}

void equip::init(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    auto me = self<rt::container>();
    img_bg_ = gpu_util::init_img(me, in_atlas, "equip_bg", 0, 0);
    if (img_bg_) img_bg_->set_touchable(false);
    const auto& fonts = common_lib::font::font_finder::getInstance();
    // Without the background image the title falls back to a width of 392, so it still has a box
    // to centre in.
    txt_title_ = gpu_util::init_text(me, 0, 14, img_bg_ ? img_bg_->width() : 392, 36, 26, 0x6B3A1E,
                                     fonts.title_font_gpu(), rt::h_align::center, rt::v_align::center);
    txt_title_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_EQUIP_CARD));
    txt_title_->set_touchable(false);
    // Weak because the panel owns the frames and each frame holds this callback; a shared pointer
    // here would make a cycle that keeps the panel alive.
    std::weak_ptr<equip> weak = self<equip>();
    for (std::uint32_t i = 0; i < frames_.size(); ++i) {
        frames_[i] = std::make_shared<card_frame::mid::card_frame>([weak] {
            auto me_now = weak.lock();
            if (!me_now) return;
            sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_CARD_EQUIP);
            if (me_now->tap_) me_now->tap_();
        });
        frames_[i]->init();
        frames_[i]->set_position(SLOT_X[i], SLOT_Y);
        add_child(frames_[i]);
        // A tap on the padlock says which stage opens the slot; the frame
        // around it still opens the equip popup.
        const std::uint32_t opener = 0 == i ? logic::reward::reward_enum::TYPE_OPEN_CARD_SHOP
                                            : logic::reward::reward_enum::TYPE_ADD_CARD_SLOT;
        // The stage text is fetched here once; refresh_slot() only shows or hides the padlock and
        // never rewrites it.
        locks_[i] = std::make_shared<lock_small>(
            logic::reward::reward_info_manager::getInstance().get_enable_after_cler_stage_str(opener), LOCK_SIZE,
            LOCK_SIZE, LOCK_TEXTURE);
        locks_[i]->set_position(SLOT_X[i] + (card_frame::mid::card_frame::IMG_WIDTH - LOCK_SIZE) / 2, SLOT_Y + 50);
        add_child(locks_[i]);
    }
}

void equip::refresh(std::int32_t in_slot) {
    if (0 == in_slot || 1 == in_slot) {
        refresh_slot(static_cast<std::uint32_t>(in_slot));
        return;
    }
    refresh_slot(0);
    refresh_slot(1);
}

// The face and the padlock are settled separately, so the lock follows the unlock state alone,
// whatever card the slot holds. Before init() there is no frame and the call does nothing.
void equip::refresh_slot(std::uint32_t in_slot) {
    const auto& frame = frames_[in_slot];
    if (!frame) return;
    const auto& cards = logic::card::card_manager::getInstance();
    const std::int32_t card = cards.get_equip_index(in_slot);
    // -1 means nothing is worn and is tested first, so set_info() never sees it; a card that
    // set_info() turns down also ends as the empty face.
    if (-1 == card || !frame->set_info(card, false)) frame->reset();
    const bool open = 0 == in_slot ? cards.is_enable_use_card_shop() : cards.is_enable_use_additional_slot();
    if (!locks_[in_slot]) return;
    if (open) locks_[in_slot]->hide();
    else locks_[in_slot]->show();
}

void equip::clear() {
    // Dropped first, so a tap arriving while the frames are taken down finds no callback to run.
    tap_ = nullptr;
    for (auto& frame : frames_) {
        if (frame) frame->clear();
        frame = gpu_util::clear_sprite(frame);
    }
    for (auto& lock : locks_) {
        if (lock) lock->clear();
        lock = gpu_util::clear_sprite(lock);
    }
    txt_title_ = gpu_util::clear_text(txt_title_);
    img_bg_ = gpu_util::clear_img(img_bg_, false);
}

}  // namespace ui::card_shop::equip
