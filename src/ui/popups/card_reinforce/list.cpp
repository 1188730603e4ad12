/*
 * Fills the grid with tiles for one grade and keeps the two chosen cards. Tiles are pooled: make
 * reuses those it has, adds more when a grade needs them and hides the rest, so only the first
 * shown_ entries of items_ hold cards. The choices are stored in the list as card indices and not
 * in the tiles, and each tile asks for its target when it redraws. A tap travels from the tile's
 * face through on_click to list::tap, which changes a target, repaints the tile and then calls the
 * popup's on_choice rule.
 */
#include "ui/popups/card_reinforce/list.h"

#include <algorithm>

#include "common_lib/file_loader/file_loader_one_by_one.h"
#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/card/card_manager.h"
#include "ui/card_shop/lesson_rect.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::card_reinforce {

namespace {
using gpu_util = ui::util::gpu::util;
using face_t = card_frame::mid::card_frame;
constexpr double FRAME_X = (item::WIDTH - face_t::IMG_WIDTH) / 2;
constexpr double FRAME_Y = 4;
// Right under the face: the row below (at the grid's fixed pitch of 204)
// lays its card's shadow and grade badge from 202 down.
constexpr double NAME_Y = FRAME_Y + face_t::IMG_HEIGHT, NAME_HEIGHT = 26;
// The check mark stands on the face's right edge under its copy count.
constexpr double CHECK_Y = FRAME_Y + 30;
constexpr double TAG_X = (item::WIDTH - reinforce_target::WIDTH) / 2;
// Over the face's empty name band, so the name under the face stays readable.
constexpr double TAG_Y = FRAME_Y + 124;

std::shared_ptr<rt::texture> outgame(const char* in_name) {
    return common_lib::image::image_manager::getInstance().get_texture_from_atlas(
        common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME, in_name);
}
}  // namespace

// The tile keeps a plain pointer to its list and uses it in refresh and on_click, so the list must
// outlive any use of the tile.
item::item(list& in_owner) : owner_(&in_owner) {}

void item::init(const std::shared_ptr<rt::texture_atlas>& in_atlas, reinforce_target::label_fn in_label) {
    auto me = self<rt::container>();
    std::weak_ptr<item> weak = self<item>();
    // The face is owned by the tile, so its callback holds the tile weakly to avoid a cycle.
    frame_ = std::make_shared<face_t>([weak] {
        if (auto tile = weak.lock()) tile->on_click();
    });
    frame_->set_position(FRAME_X, FRAME_Y);
    add_child(frame_);
    frame_->init();
    img_use_ = gpu_util::init_img_using_texture(me, outgame("card_small/use"), FRAME_X + 70, FRAME_Y + 140);
    // The badge lies over the face and must not take the touch meant for it; the name and check
    // mark are set the same way.
    if (img_use_) img_use_->set_touchable(false);
    txt_name_ = gpu_util::init_text(me, 0, NAME_Y, WIDTH, NAME_HEIGHT, 20, 0x4A2C1A,
                                    common_lib::font::font_finder::getInstance().string_font_gpu(), rt::h_align::center,
                                    rt::v_align::center);
    txt_name_->set_touchable(false);
    tag_ = std::make_shared<reinforce_target>(std::move(in_label));
    tag_->set_position(TAG_X, TAG_Y);
    add_child(tag_);
    tag_->init(in_atlas ? in_atlas->get_texture("bg_layer") : nullptr);
    img_check_ = gpu_util::init_img_using_texture(me, outgame("card/check"), FRAME_X + face_t::IMG_WIDTH - 30, CHECK_Y);
    if (img_check_) img_check_->set_touchable(false);
    // A new tile starts empty, with its badge, tag and check mark hidden, until set_info gives it
    // a card.
    reset();
}

// Keeps the pointer and not a copy, so the card's data must stay in place until reset, clear or
// another set_info. A null card leaves the old one showing.
bool item::set_info(const logic::card::card_data* in_card) {
    if (!in_card) return false;
    card_data_ = in_card;
    refresh();
    return true;
}

std::int32_t item::card_index() const { return card_data_ ? static_cast<std::int32_t>(card_data_->index()) : -1; }

void item::refresh() {
    if (!card_data_ || !frame_) return;
    frame_->set_info_using_data(card_data_, true);
    frame_->hide_label();
    txt_name_->set_text(card_data_->name());
    if (img_use_) img_use_->set_visible(logic::card::card_manager::getInstance().already_equip(card_index()));
    // The target comes from the list, so a tile reused for another grade shows the right tag, and
    // a card chosen earlier gets its tag back when its grade returns.
    const std::int32_t target = owner_->get_target_index(card_index());
    if (-1 == target) unselect();
    else select(target);
    refresh_enable();
}

void item::refresh_enable() {
    // With no rule given, the card is enabled.
    if (card_data_ && frame_) frame_->set_enabled(!owner_->rules_.enabled || owner_->rules_.enabled(*this));
}

void item::select(std::int32_t in_target) {
    if (tag_) tag_->show(in_target);
    if (img_check_) img_check_->set_visible(true);
}

void item::unselect() {
    if (tag_) tag_->hide();
    if (img_check_) img_check_->set_visible(false);
}

// Empties the tile but keeps its parts for the next make; clear is what takes the parts down.
void item::reset() {
    card_data_ = nullptr;
    if (frame_) frame_->reset();
    if (txt_name_) txt_name_->set_text("");
    if (img_use_) img_use_->set_visible(false);
    unselect();
}

void item::on_click() {
    // An empty tile ignores the tap, and so does one where the touch turned out to be a drag.
    if (card_data_ && owner_->enable_click_list()) owner_->tap(*this);
}

void item::clear() {
    if (frame_) frame_->clear();
    frame_ = gpu_util::clear_sprite(frame_);
    txt_name_ = gpu_util::clear_text(txt_name_);
    img_use_ = gpu_util::clear_img(img_use_, false);
    if (tag_) tag_->clear();
    tag_ = gpu_util::clear_sprite(tag_);
    img_check_ = gpu_util::clear_img(img_check_, false);
    card_data_ = nullptr;
}

list::list(std::shared_ptr<rt::texture_atlas> in_atlas, reinforce_target::label_fn in_label, rules in_rules)
    : drag_strip(AREA_WIDTH, AREA_HEIGHT, DRAG_SLOP),
      atlas_(std::move(in_atlas)), label_(std::move(in_label)), rules_(std::move(in_rules)) {}

void list::init() { drag_strip::init(); }

void list::make(std::uint32_t in_grade) {
    // Empties the shared picture queue before the new tiles are filled; done afterwards, it would
    // drop the pictures they had just asked for.
    common_lib::file_loader::file_loader_one_by_one::getInstance().reset();
    for (std::size_t i = 0; i < shown_; ++i) items_[i]->reset();
    shown_ = 0;
    for (const logic::card::card_data* card : logic::card::card_manager::getInstance().get_data_vec_using_grade(in_grade)) {
        // The pool is never shorter than shown_, so a tile pushed here lands exactly at index
        // shown_.
        if (items_.size() <= shown_) {
            auto made = std::make_shared<item>(*this);
            content()->add_child(made);
            made->init(atlas_, label_);
            items_.push_back(made);
        }
        items_[shown_]->set_visible(true);
        items_[shown_]->set_info(card);
        ++shown_;
    }
    // The columns stand centred in the area: the few of a grade with one
    // or two columns of cards, else the three in view.
    const std::size_t columns = (shown_ + ROWS - 1) / ROWS;
    // Five cards make (5 + 1) / 2 = 3 columns and start at (657 - 642) / 2 = 7.5; two cards make
    // one column and start at 221.5.
    const double first_x =
        (AREA_WIDTH - static_cast<double>(std::min<std::size_t>(columns, COLUMNS_IN_VIEW)) * item::WIDTH) / 2;
    // Card 3 goes to column 1, row 1: one tile width of 214 to the right of first_x, at a height
    // of 6 + 216 = 222.
    for (std::size_t i = 0; i < shown_; ++i)
        items_[i]->set_position(first_x + static_cast<double>(i / ROWS) * item::WIDTH,
                                FIRST_Y + static_cast<double>(i % ROWS) * ROW_PITCH);
    for (std::size_t i = shown_; i < items_.size(); ++i) items_[i]->set_visible(false);
    // The same margin stands on both sides, so up to three columns, or none, give exactly the
    // area's 657 and nothing to scroll; four give 15 + 856 = 871.
    set_extent(first_x * 2 + static_cast<double>(columns) * item::WIDTH);
    set_scroll(0);
}

void list::refresh() {
    common_lib::file_loader::file_loader_one_by_one::getInstance().reset();
    for (std::size_t i = 0; i < shown_; ++i) items_[i]->refresh();
}

void list::refresh_enable() {
    for (std::size_t i = 0; i < shown_; ++i) items_[i]->refresh_enable();
}

// Target 1 is filled first even when target 2 is already taken. When both are taken nothing
// changes and on_choice is not called.
bool list::select(std::int32_t in_card) {
    if (0 > in_card) return false;
    if (-1 == target1_) target1_ = in_card;
    else if (-1 == target2_) target2_ = in_card;
    else return false;
    show_choice(in_card, true);
    return true;
}

// The other choice keeps its place: with 5 and 8 chosen, taking back 5 leaves 8 as target 2, and
// the next card becomes target 1.
bool list::unselect(std::int32_t in_card) {
    if (0 > in_card) return false;
    if (target1_ == in_card) target1_ = -1;
    else if (target2_ == in_card) target2_ = -1;
    else return false;
    show_choice(in_card, false);
    return true;
}

// Called after the target has changed. A card of another grade has no tile here, yet on_choice
// must still run, since the overview can take back such a card.
void list::show_choice(std::int32_t in_card, bool in_chosen) {
    for (std::size_t i = 0; i < shown_; ++i) {
        const std::int32_t target = get_target_index(in_card);
        if (items_[i]->card_index() != in_card) continue;
        if (-1 == target) items_[i]->unselect();
        else items_[i]->select(target);
    }
    if (rules_.on_choice) rules_.on_choice(in_chosen);
}

std::int32_t list::get_target_index(std::int32_t in_card) const {
    // An empty target is stored as -1, so without this test the index of an empty tile would count
    // as chosen.
    if (0 > in_card) return -1;
    if (target1_ == in_card) return 1;
    if (target2_ == in_card) return 2;
    return -1;
}

void list::tap(item& in_item) {
    if (rules_.on_tap_sound) rules_.on_tap_sound();
    const std::int32_t card = in_item.card_index();
    // The test for an existing choice comes first, so a card already chosen goes to unselect and a
    // tap cannot put it in both targets.
    if (-1 != get_target_index(card)) unselect(card);
    else select(card);
}

rt::payload list::make_rect_obj(std::size_t in_index) const {
    if (in_index >= shown_) return {};
    // The card itself: the tile also holds its hidden choice tag, wider than
    // the card, and the grade badge stands out of the card's corner.
    const auto& face = items_[in_index]->frame();
    // The face as a whole serves only when it has no back to measure.
    if (const auto& card = face->back()) return card_shop::lesson_rect(*card);
    return card_shop::lesson_rect(*face);
}

// The picture queue is shared: the card shop redraws its own list as this
// popup starts to hide, so emptying the queue here, at the end of the fade,
// would drop the shop's pictures. Each tile's frame cancels its own.
void list::clear() {
    for (auto& tile : items_) {
        tile->clear();
        tile = gpu_util::clear_sprite(tile);
    }
    items_.clear();
    shown_ = 0;
    clear_strip();
    target1_ = target2_ = -1;
    // Drops the popup's callbacks; show_choice, tap and refresh_enable test each one before the
    // call and so pass over them from here on.
    rules_ = {};
    label_ = nullptr;
    atlas_ = nullptr;
}

}  // namespace ui::popups::card_reinforce
