/*
 * Fills one ranking row from the entry it was given. set_info stores a copy of the entry, refresh
 * builds the parts on first use and writes the entry into them, and reset hides them again while
 * keeping the entry. The row asks its list for the tab, and the list's owner whether a strong
 * fling is running, so both pointers are tested before use.
 */
#include "ui/popups/survival_ready/ranking/item.h"

#include <initializer_list>

#include "common_lib/font/font_finder.h"
#include "logic/friend/friend_manager.h"
#include "logic/user/user_data.h"
#include "ui/popups/survival_ready/ranking/list.h"
#include "ui/popups/survival_ready/survival_ready.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_ready::ranking {

namespace {
using gpu_util = ui::util::gpu::util;

constexpr double BG_SCALE = 2;
constexpr double RANK_X = 4;
constexpr double RANK_WIDTH = 70;
constexpr double RANK_SIZE = 30;
constexpr double FACE_X = 76;
constexpr double FACE_Y = 12;
constexpr double TEXT_X = 160;
constexpr double TEXT_WIDTH = 170;
constexpr double NAME_Y = 8;
// The name's line ends where this one starts, 8 + 38 = 46, and this one ends at 84, within the
// row's 93.
constexpr double SCORE_Y = 46;
constexpr double LINE_HEIGHT = 38;
constexpr double TEXT_SIZE = 24;
constexpr std::uint32_t RANK_COLOR = 0x8A5A36;
constexpr std::uint32_t NAME_COLOR = 0x4A2C1A;
constexpr std::uint32_t SCORE_COLOR = 0xE8436B;
}  // namespace

item::item(list* in_owner) : owner_(in_owner) {}

void item::init() {
    // refresh calls this each time; the parts are built once and then reused.
    if (layer_) return;
    layer_ = std::make_shared<rt::container>();
    img_bg_ = gpu_util::init_img_using_texture(layer_, gpu_util::common_texture(TEXTURE_BG));
    if (img_bg_) img_bg_->set_scale(BG_SCALE);
    init_buttons(WIDTH, HEIGHT);
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_rank_ = gpu_util::init_text(layer_, RANK_X, 0, RANK_WIDTH, HEIGHT, RANK_SIZE, RANK_COLOR, fonts.title_font_gpu(),
                                    rt::h_align::center, rt::v_align::center);
    init_face(FACE_X, FACE_Y);
    txt_name_ = gpu_util::init_text(layer_, TEXT_X, NAME_Y, TEXT_WIDTH, LINE_HEIGHT, TEXT_SIZE, NAME_COLOR,
                                    fonts.string_font_gpu(), rt::h_align::left, rt::v_align::center);
    txt_score_ = gpu_util::init_text(layer_, TEXT_X, SCORE_Y, TEXT_WIDTH, LINE_HEIGHT, TEXT_SIZE, SCORE_COLOR,
                                     fonts.string_font_gpu(), rt::h_align::center, rt::v_align::center);
}

bool item::set_info(const rt::payload& in_info) {
    auto entry = in_info.as_object<logic::score::ranking_info>();
    // A payload of another kind leaves the former entry in place.
    if (!entry) return false;
    info_ = *entry;
    return true;
}

// False as well while the row has no entry.
bool item::is_me() const { return info_ && info_->uid() == logic::user::user_data::getInstance().uid(); }

bool item::refresh() {
    if (!info_) return false;
    // Nothing is built or written during a strong fling; the list's refresh after it calls here
    // again for the rows in view.
    if (owner_ && owner_->owner() && owner_->owner()->is_strong_auto_move()) return false;
    // Must come before the writes below, as set_info alone builds no parts.
    init();
    show_rank(info_->rank());
    show_score(info_->score());
    txt_rank_->set_visible(true);
    txt_score_->set_visible(true);
    btn_home_->refresh(info_->uid());
    btn_home_->show();
    show_name(info_->name(), info_->uid());
    txt_name_->set_visible(true);
    show_face(info_->full_set_index());
    pic_->set_visible(true);
    refresh_social();
    if (img_bg_) {
        // Chosen on each refresh, because a reused row may have shown the player before and must
        // get the plain background back. A texture that is not found leaves the present one.
        if (auto texture = gpu_util::common_texture(is_me() ? TEXTURE_BG_ME : TEXTURE_BG)) img_bg_->set_texture(texture);
    }
    return true;
}

void item::refresh_social() {
    // Heart and add-friend share one spot, so each path hides the one it does not show. On the
    // friends tab the heart shows on the player's own row too.
    if (owner_ && survival_ready::TAB_FRIEND == owner_->tab()) {
        btn_heart_->refresh(info_->uid());
        btn_heart_->show();
        btn_add_friend_->hide();
        return;
    }
    btn_heart_->hide();
    if (is_me() || logic::friend_::friend_manager::getInstance().get_friend(info_->uid())) {
        btn_add_friend_->hide();
        return;
    }
    btn_add_friend_->refresh(info_->uid(), info_->name());
    btn_add_friend_->show();
}

// What belongs to the present entry goes; the add-friend button keeps its
// state (its own refresh derives it from the row's player).
bool item::reset() {
    // A row that was never filled has no parts to hide.
    if (!layer_) return true;
    for (const auto& part : std::initializer_list<std::shared_ptr<rt::display_object>>{pic_, txt_rank_, txt_name_,
                                                                                       txt_score_, btn_home_, btn_heart_})
        if (part) part->set_visible(false);
    return true;
}

bool item::clear() {
    // With the entry gone, a later refresh returns false before it touches a part.
    info_.reset();
    owner_ = nullptr;
    return clear_parts();
}

}  // namespace ui::popups::survival_ready::ranking
