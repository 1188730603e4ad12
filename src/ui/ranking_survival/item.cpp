/*
 * Builds and draws one row of the ranking strip from a position in its list. The list hands over a
 * payload with an index; the row looks it up, keeps its own copy of the ranking info, builds its
 * parts on first use and then draws. Drawing is refused while the owning strip flings, so a row
 * taken in mid-fling keeps its info and is drawn by the list's later refresh.
 */
#include "ui/ranking_survival/item.h"

#include "common_lib/font/font_finder.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/user/user_data.h"
#include "ui/ranking_survival/list.h"
#include "ui/ranking_survival/ranking_survival.h"
#include "ui/util/gpu/util.h"

namespace ui::ranking_survival {

namespace {
using ui::util::gpu::util;

// Columns inside the 633 units of the row: rank 10 to 90, picture 96 to 176, name 190 to 410,
// score 410 to 610.
constexpr double RANK_X = 10, RANK_WIDTH = 80;
constexpr double PIC_X = 96, PIC_Y = 6, PIC_SIZE = 80;
constexpr double NAME_X = 190, NAME_WIDTH = 220;
constexpr double SCORE_X = 410, SCORE_WIDTH = 200;
constexpr double ARROW_X = 30, ARROW_Y = 58;
constexpr unsigned RANK_SIZE = 34, NAME_SIZE = 24, SCORE_SIZE = 28;
constexpr std::uint32_t RANK_COLOR = 0x7D1B24;
constexpr std::uint32_t NAME_COLOR = 0x5A3520;
constexpr std::uint32_t SCORE_COLOR = 0xC2561B;
constexpr std::int64_t SET_COUNT = 5;
}  // namespace

item::item(list* in_list) : list_(in_list) {}

void item::init() {
    // The parts are built once; later calls from set_info reuse them.
    if (layer_) return;
    layer_ = std::make_shared<rt::container>();
    img_bg_ = util::init_img_using_texture(layer_, util::common_texture("survival/item_bg"));
    if (img_bg_) {
        img_bg_->set_width(WIDTH);
        img_bg_->set_height(HEIGHT);
    }
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_rank_ = util::init_text(layer_, RANK_X, 0, RANK_WIDTH, HEIGHT, RANK_SIZE, RANK_COLOR, fonts.number_font_gpu(),
                                rt::h_align::center, rt::v_align::center);
    txt_name_ = util::init_text(layer_, NAME_X, 0, NAME_WIDTH, HEIGHT, NAME_SIZE, NAME_COLOR, fonts.string_font_gpu(),
                                rt::h_align::left, rt::v_align::center);
    txt_score_ = util::init_text(layer_, SCORE_X, 0, SCORE_WIDTH, HEIGHT, SCORE_SIZE, SCORE_COLOR,
                                 fonts.number_font_gpu(), rt::h_align::right, rt::v_align::center);
    for (const auto& text : {txt_rank_, txt_name_, txt_score_}) text->set_touchable(false);
    arrow_ = std::make_shared<arrow>();
    arrow_->set_position(ARROW_X, ARROW_Y);
    layer_->add_child(arrow_);
    // The texts start hidden, so a row that cannot draw yet shows its bare background.
    reset();
}

bool item::set_info(const rt::payload& in_info) {
    if (!in_info.is_number() || !list_) return false;
    // A negative position becomes a huge index here, which the list answers with null.
    const logic::score::ranking_info* row = list_->row(static_cast<std::size_t>(in_info.as_int()));
    if (!row) return false;
    // A copy, because the list replaces its rows on the next make.
    info_ = *row;
    init();
    return refresh();
}

bool item::is_mine() const { return info_ && info_->uid() == logic::user::user_data::getInstance().uid(); }

bool item::refresh() {
    if (!layer_ || !info_) return false;
    // The strip sets this flag when a fling starts and drops it before it asks for the redraw.
    if (list_ && list_->owner() && list_->owner()->is_strong_auto_move()) return false;
    show_rank(info_->rank());
    show_score(info_->score());
    show_name(info_->name(), info_->uid());
    for (const auto& text : {txt_rank_, txt_name_, txt_score_}) text->set_visible(true);
    // The old face goes first, so a redrawn row never holds two, and a set outside 0 to 4 leaves
    // none.
    if (img_pic_) img_pic_ = util::clear_img(img_pic_, false);
    const std::int64_t set = info_->full_set_index();
    if (0 <= set && set < SET_COUNT) {
        img_pic_ = util::init_img_using_texture(
            layer_, logic::dress_room::full_set::full_set_manager::getInstance().get_face_texture(set), PIC_X, PIC_Y);
        if (img_pic_) {
            img_pic_->set_width(PIC_SIZE);
            img_pic_->set_height(PIC_SIZE);
        }
    }
    const bool mine = is_mine();
    if (img_bg_)
        img_bg_->set_texture(util::common_texture(mine ? "survival/item_bg_me" : "survival/item_bg"));
    // Signed, so that a fall stays negative: from 12 to 9 gains 3 and shows the mark, from 9 to 12
    // gives -3 and hides it.
    const std::int64_t gained = static_cast<std::int64_t>(info_->prev_rank()) - static_cast<std::int64_t>(info_->rank());
    if (mine && 0 < gained)
        arrow_->show(static_cast<std::uint32_t>(gained));
    else
        arrow_->hide();
    return true;
}

// Empties the look but keeps info_ and the built parts, so refresh can draw the row again. False
// before the parts exist.
bool item::reset() {
    if (!layer_) return false;
    for (const auto& text : {txt_rank_, txt_name_, txt_score_})
        if (text) text->set_visible(false);
    if (img_pic_) img_pic_ = util::clear_img(img_pic_, false);
    if (arrow_) arrow_->hide();
    return true;
}

bool item::clear() {
    if (arrow_) arrow_->clear();
    arrow_ = util::clear_sprite(arrow_);
    img_pic_ = util::clear_img(img_pic_, false);
    info_.reset();
    // With no list, a later set_info returns false.
    list_ = nullptr;
    return clear_parts();
}

}  // namespace ui::ranking_survival
