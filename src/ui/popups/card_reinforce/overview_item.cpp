/*
 * Builds one slot in layers, a blank card with a big number and a caption, then a card face on
 * top, and switches it between empty and filled. set_card alone changes that state, keeping card_,
 * the face's visibility and the number's visibility in step; init ends by calling it with -1 so
 * the slot starts empty. A tap on the face checks card_ before it hands target_ to the owner's
 * callback.
 */
#include "ui/popups/card_reinforce/overview_item.h"

#include "common_lib/font/font_finder.h"
#include "logic/card/local_data.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::card_reinforce {

namespace {
using gpu_util = ui::util::gpu::util;
using face_t = card_frame::mid::card_frame;
constexpr double BLANK_GRID = 24;
// The caption starts 4 under the blank, at 181 + 4 = 185.
constexpr double CAPTION_Y = overview_item::BLANK_HEIGHT + 4, CAPTION_HEIGHT = 30;
}  // namespace

overview_item::overview_item(std::uint32_t in_target, std::int64_t in_count, tap_fn in_tap)
    : target_(in_target), count_(in_count), tap_(std::move(in_tap)) {}

void overview_item::init(const std::shared_ptr<rt::texture>& in_blank, const std::string& in_caption) {
    auto me = self<rt::container>();
    if (in_blank)
        img_blank_ = gpu_util::init_scale9_img(me, in_blank, 0, 0, BLANK_WIDTH, BLANK_HEIGHT, BLANK_GRID, BLANK_GRID,
                                               in_blank->width() - BLANK_GRID, in_blank->height() - BLANK_GRID);
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_number_ = gpu_util::init_text(me, 0, 0, BLANK_WIDTH, BLANK_HEIGHT, NUMBER_SIZE, 0xFFFFFF, fonts.title_font_gpu(),
                                      rt::h_align::center, rt::v_align::center);
    txt_number_->set_text(std::to_string(target_));
    txt_number_->set_touchable(false);
    // The caption box reaches 20 past the blank on both sides (134 + 40 = 174 wide from x -20), so
    // a longer text stays centred under it.
    txt_caption_ = gpu_util::init_text(me, -20, CAPTION_Y, BLANK_WIDTH + 40, CAPTION_HEIGHT, CAPTION_SIZE, CAPTION_COLOR,
                                       fonts.string_font_gpu(), rt::h_align::center, rt::v_align::center);
    txt_caption_->set_text(in_caption);
    txt_caption_->set_touchable(false);
    // White on the wood under the slot: the game's warm rim keeps it read.
    ui::util::gpu::caption_rim::apply(*txt_caption_, ui::util::gpu::caption_rim::OVER_PICTURE);
    std::weak_ptr<overview_item> weak = self<overview_item>();
    // The slot owns the face and the face keeps this closure, so a strong pointer here would be a
    // cycle that never frees either.
    face_ = std::make_shared<face_t>([weak] {
        auto slot = weak.lock();
        if (!slot || -1 == slot->card_) return;
        sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_CARD_EQUIP);
        if (slot->tap_) slot->tap_(slot->target_);
    });
    face_->set_position((BLANK_WIDTH - face_t::IMG_WIDTH) / 2, (BLANK_HEIGHT - face_t::IMG_HEIGHT) / 2);
    add_child(face_);
    face_->init();
    set_card(-1);
}

bool overview_item::set_card(std::int64_t in_card) {
    // Without a face, before init or after clear, the call changes nothing, card_ included.
    if (!face_) return false;
    const logic::card::card_data* row = 0 > in_card ? nullptr : logic::card::local_data::getInstance().get_data_using_index(in_card);
    // An index without a row is stored as -1, so card() and the tap check see an empty slot rather
    // than a card that is not shown.
    card_ = row ? in_card : -1;
    face_->set_visible(row != nullptr);
    // The slot's number marks it while empty; a card in it covers the place.
    if (txt_number_) txt_number_->set_visible(row == nullptr);
    if (!row) {
        face_->reset();
        return false;
    }
    // Shown at once, not queued behind the grid's pictures.
    face_->set_info_using_data(row, false, count_);
    face_->hide_label();
    return true;
}

void overview_item::clear() {
    // Dropping the callback also releases whatever the owner captured in it.
    tap_ = nullptr;
    if (face_) face_->clear();
    face_ = gpu_util::clear_sprite(face_);
    img_blank_ = gpu_util::clear_scale9_img(img_blank_);
    txt_number_ = gpu_util::clear_text(txt_number_);
    txt_caption_ = gpu_util::clear_text(txt_caption_);
}

}  // namespace ui::popups::card_reinforce
