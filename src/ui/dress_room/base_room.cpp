/*
 * Holds the building steps, placement, slide and teardown that the room screens share. The
 * elements are children of group_, whose origin is the background's top left corner: roof, chains
 * and title lie at negative y, and title_height() carries that part into the group's offset, its
 * height and the hit test. The steps depend on one another: init_chain() goes before init_bg(),
 * which places the right chains, while init_img() and init_btn_close() go after it because they
 * use the background's width. A step left out leaves its member null, so showing, hiding and event
 * methods test each pointer.
 */
#include "ui/dress_room/base_room.h"

#include "common_lib/image/image_manager.h"
#include "ui/tween/tween_move.h"
#include "ui/tween/tween_scale_brief.h"
#include "ui/util/gpu/util.h"
#include "ui/util/skeleton/util.h"

namespace ui::dress_room {

namespace {
using common_lib::image::image_manager;
using ui::util::gpu::util;
namespace skeleton = ui::util::skeleton;

// The roof figures' skeletons stand with their feet about 150 below their
// origin; on the roof they are shown smaller than the heroine, feet on the
// room's top edge, between the chains.
constexpr double ROOF_FIGURE_SCALE = 0.65;
// This is 97.5, so the lock-killer's origin lies at 4 - 97.5 = -93.5 and its feet come to about 4,
// just below the room's top edge.
constexpr double ROOF_FIGURE_FEET = 150 * ROOF_FIGURE_SCALE;
constexpr double LOCK_KILLER_ROTATION_DEG = -10;
constexpr double LOCK_KILLER_X = 318, LOCK_KILLER_Y = 4 - ROOF_FIGURE_FEET;
constexpr double ROOF_COOK_Y = 2 - ROOF_FIGURE_FEET;
constexpr double LIGHT_X = 160, LIGHT_Y = 180;
constexpr double CHAIN_INSET = 40, CHAIN_GAP = 36;
// The chains' ends hide behind the title and the room.
constexpr double CHAIN_TUCK = 8;

std::shared_ptr<rt::texture> texture_of(const char* in_atlas, const char* in_name) {
    return image_manager::getInstance().get_texture_from_atlas(in_atlas, in_name);
}
}  // namespace

base_room::base_room(bool in_need_bg, bool in_use_tween, double in_bg_alpha)
    : popup(in_need_bg, in_use_tween, in_bg_alpha) {}

base_room::~base_room() = default;

void base_room::init_roof_deco() {
    deco_lock_killer_ = skeleton::util::init_deco(group_, "skeleton_anim/pet/lock_killer_front", "lock_killer_front",
                                                  LOCK_KILLER_X, LOCK_KILLER_Y, false, ROOF_FIGURE_SCALE,
                                                  ROOF_FIGURE_SCALE);
    if (deco_lock_killer_) deco_lock_killer_->set_rotation(LOCK_KILLER_ROTATION_DEG);
    roof_cook_ = std::make_shared<ui::dress_room::roof_cook>();
    roof_cook_->set_scale(ROOF_FIGURE_SCALE);
    roof_cook_->set_y(ROOF_COOK_Y);
    group_->add_child(roof_cook_);
    roof_cook_->init();
}

void base_room::init_chain() {
    auto chain = texture_of(image_manager::TEXTURE_ATLAS_OUTGAME, "popup/chain");
    // Without the picture all four chain pointers stay null, and init_bg() passes over the right
    // pair.
    if (!chain) return;
    auto make = [&](double in_x) {
        // The y is -112 - 8 = -120, so a chain's upper end reaches 8 above the title's lower edge
        // at -112.
        return util::init_img_using_texture(group_, chain, in_x, -ROOF_HEIGHT - CHAIN_TUCK);
    };
    // They hang from the title down to the room's top, over the roof; the
    // right ones are placed once the background's width is known.
    img_chain_left1_ = make(CHAIN_INSET);
    img_chain_left2_ = make(CHAIN_INSET + CHAIN_GAP);
    img_chain_right1_ = make(0);
    img_chain_right2_ = make(0);
}

void base_room::init_bg() {
    img_bg_ = util::init_img(group_, atlas_, "bg");
    if (!img_bg_) return;
    util::set_big_scale(img_bg_.get());
    // The width is read after the scaling, because chains, title and close button are placed by
    // the size shown.
    const double width = img_bg_->width();
    // This mirrors the left pair. In a room 600 wide with chains 20 wide, the right ones stand at
    // 504 and 540, and the outer one ends at 560, 40 from the edge.
    if (img_chain_right1_) img_chain_right1_->set_x(width - CHAIN_INSET - CHAIN_GAP - img_chain_right1_->width());
    if (img_chain_right2_) img_chain_right2_->set_x(width - CHAIN_INSET - img_chain_right2_->width());
    if (roof_cook_) roof_cook_->set_y(ROOF_COOK_Y);
}

void base_room::init_img(const char* in_plate) {
    img_title_ = util::init_img_using_texture(group_, texture_of(image_manager::TEXTURE_ATLAS_COMMON, in_plate));
    // The shared atlases hold their pictures at the size they are shown.
    if (!img_title_) return;
    // A title 300 wide in a room 600 wide stands at x 150; without a background the title's own
    // width is taken, which puts it at 0.
    const double width = img_bg_ ? img_bg_->width() : img_title_->width();
    // Above the roof, where the cook and the lock-killer stand.
    img_title_->set_position((width - img_title_->width()) / 2, -ROOF_HEIGHT - img_title_->height());
}

void base_room::init_deco() {
    deco_ = std::make_shared<deco::deco>();
    group_->add_child(deco_);
}

void base_room::init_light() {
    deco_light_ = skeleton::util::init_deco(group_, "skeleton_anim/game_result/light2", "light", LIGHT_X, LIGHT_Y, true);
}

void base_room::init_btn_close() {
    // The room owns the button, so the tap callback holds the room weakly; a strong pointer would
    // keep the two alive through each other.
    std::weak_ptr<base_room> me = self<base_room>();
    btn_close_ = util::init_btn_using_texture(
        group_, texture_of(image_manager::TEXTURE_ATLAS_COMMON, "btn/btn_close2"), nullptr,
        [me](rt::event&) {
            if (auto room = me.lock()) room->onClickClose();
        },
        0, 0, true);
    set_back_button(btn_close_);
    if (!btn_close_) return;
    const double width = img_bg_ ? img_bg_->width() : 0;
    // The button sticks out of the room's corner, its right edge 10 beyond the room's and its top
    // 10 above it.
    btn_close_->set_position(width - btn_close_->width() + 10, -10);
}

void base_room::init_character(const std::shared_ptr<rt::texture>& in_tex_write,
                               const std::shared_ptr<rt::texture>& in_tex_heart, bool in_is_use_crown) {
    // The bubble's picture is required: without it no character is made, and character_ stays
    // null.
    auto bubble = texture_of(image_manager::TEXTURE_ATLAS_COMMON, "etc/bubble");
    if (!bubble) return;
    character_ = std::make_shared<ui::dress_room::character>(bubble, in_tex_write, in_tex_heart, in_is_use_crown, 0);
    character_->set_position(CHARACTER_X, CHARACTER_Y);
    group_->add_child(character_);
    character_->init();
}

// The roof counts even without a title: a plate 80 high gives 192, no plate gives 112. With that
// plate group_offset_y() comes to -292.
double base_room::title_height() const { return (img_title_ ? img_title_->height() : 0) + ROOF_HEIGHT; }

double base_room::group_offset_y() const { return -title_height() - 100; }

bool base_room::init_tween() {
    // The group takes its place first: the slide ends there.
    refresh_pos(group_offset_x(), group_offset_y());
    // False also answers a second call, which keeps the tween made by the first.
    if (!use_tween_ || !group_ || util_tween_) return false;
    const ui::tween::tween_move::position rest{group_->x(), group_->y()};
    // group_height_ must have its value from set_group_rect() by now. A background 500 high with a
    // title_height() of 192 gives 692; with the group at y -692 the room's lower edge lies at
    // -192, so the whole room is above the screen.
    const ui::tween::tween_move::position above{group_->x(), -group_height_};
    // The first pair of positions drops the room in; the second is the same path reversed, for
    // leaving.
    util_tween_ = std::make_shared<ui::tween::tween_move>(group_, TWEEN_DURATION, above, rest, rt::transition::ease_out_back,
                                                          rest, above, rt::transition::ease_in_back);
    return true;
}

bool base_room::set_group_rect() {
    // Without a background there is nothing to measure, and the former width and height stay.
    if (!img_bg_) return false;
    group_width_ = img_bg_->width();
    group_height_ = img_bg_->height() + title_height();
    return true;
}

bool base_room::is_inside(double in_x, double in_y) const {
    if (!group_) return false;
    // group_->y() is the room's top, so title and roof are reached by going up from there. With y
    // 300, a title_height() of 192 and a height of 692, the area runs from 108 to 800, both edges
    // included.
    const double top = group_->y() - title_height();
    return group_->x() <= in_x && in_x <= group_->x() + group_width_ && top <= in_y && in_y <= top + group_height_;
}

void base_room::onClickClose() { close_by(btn_close_); }

void base_room::pop_in_stat(const std::shared_ptr<rt::display_object>& in_stat) {
    // Without a panel the bubble is not called up from here either, since show_ui() runs in the
    // tween's callback.
    if (!in_stat) return;
    in_stat->set_visible(true);
    std::weak_ptr<base_room> me = self<base_room>();
    ui::tween::tween_scale_brief::play_tween(in_stat, STAT_POP_DURATION, 0, 0, 1, false, [me](const auto&) {
        // The tween can outlast the room, and clear() can drop the character while it runs, so
        // both are checked at this point.
        auto room = me.lock();
        if (room && room->character_) room->character_->show_ui();
    });
}

// Each element is tested by itself, because a subclass calls only the building steps it needs.
bool base_room::show_deco_ui() {
    if (deco_light_) deco_light_->show();
    if (deco_) deco_->show();
    if (roof_cook_) roof_cook_->show();
    if (deco_lock_killer_) deco_lock_killer_->show();
    return true;
}

bool base_room::hide_deco_ui() {
    if (deco_light_) deco_light_->hide();
    if (deco_) deco_->hide();
    if (roof_cook_) roof_cook_->hide();
    if (deco_lock_killer_) deco_lock_killer_->hide();
    return true;
}

// Just the character and the cook have events to switch; the other decorations are only shown and
// hidden.
void base_room::add_event() {
    if (character_) character_->add_event();
    if (roof_cook_) roof_cook_->add_event();
}

void base_room::remove_event() {
    if (character_) character_->remove_event();
    if (roof_cook_) roof_cook_->remove_event();
}

bool base_room::clear() {
    // The loop runs over the members' addresses, so that each result is stored in the member
    // itself and not in a copy.
    for (auto* chain : {&img_chain_left1_, &img_chain_left2_, &img_chain_right1_, &img_chain_right2_})
        *chain = util::clear_img(*chain, false);
    img_title_ = util::clear_img(img_title_, false);
    btn_close_ = util::clear_btn(btn_close_);
    deco_lock_killer_ = skeleton::util::clear_deco(deco_lock_killer_);
    deco_light_ = skeleton::util::clear_deco(deco_light_);
    // The cook, the furnishing and the character are each cleared, taken out of the group and then
    // released. The pointers are null afterwards, so a second clear() passes them by.
    if (roof_cook_) {
        roof_cook_->clear();
        roof_cook_->remove_from_parent();
    }
    roof_cook_.reset();
    if (deco_) {
        deco_->clear();
        deco_->remove_from_parent();
    }
    deco_.reset();
    if (character_) {
        character_->clear();
        character_->remove_from_parent();
    }
    character_.reset();
    // The background is the subclass atlas's picture: the atlas goes with the popup base.
    return popup::clear();
}

}  // namespace ui::dress_room
