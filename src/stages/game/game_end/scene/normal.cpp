/*
 * Stages the usual ending from parts made once, when the scene first goes on stage, and from a few
 * slots that are refilled as the ending goes on. Show resets the scene to its plain state, so it
 * comes before set_reward, show_obstacle and the other calls that add to it. Reward decorations
 * share one slot and reward pictures another, and filling a slot first empties it. The picture,
 * the decoration and the card-shop icon each have a fade of their own, which has to stop when its
 * target is replaced or removed.
 */
#include "stages/game/game_end/scene/normal.h"

#include <utility>

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/image/image_manager.h"
#include "logic/reward/reward_enum.h"
#include "logic/tile/tile_enum.h"
#include "obj/tile/util_tile.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"
#include "stages/game/game_end/obj/fail_emotion.h"
#include "stages/game/game_end/obj/gift_box.h"
#include "stages/game/game_end/obj/obstacle.h"
#include "stages/game/game_end/scene/world_deco.h"
#include "ui/gpu/decoration.h"
#include "ui/util/gpu/util.h"
#include "ui/util/skeleton/util.h"

namespace stages::game::game_end::scene {

namespace {

using deco_util = ui::util::skeleton::util;
using gpu_util = ui::util::gpu::util;

// The reward decorations the story endings stage, each at its one place.
struct reward_deco {
    const char* file;
    const char* armature;
    double x;
    double y;
};

constexpr reward_deco FROG{"skeleton_anim/card_shop/card_shop_frog", "card_shop_frog", 370, 520};
// Takes the place of FROG.y, which is 520, after a failed run.
constexpr double FROG_Y_FAIL = 500;
constexpr reward_deco ALLEN{"skeleton_anim/worldmap/obj/worldmap_devu", "worldmap_devu", 330, 450};
constexpr reward_deco FLOWERPOT{"skeleton_anim/worldmap/world5/flowerpot", "flowerpot", 370, 620};
constexpr reward_deco FLOWER{"skeleton_anim/worldmap/world6/flower", "flower", 460, 330};
constexpr reward_deco TOM{"skeleton_anim/worldmap/world7/tom", "tom", 315, 400};
constexpr reward_deco CHARLIE{"skeleton_anim/worldmap/world7/charlie", "charlie", 340, 400};
// The pumpkins and the witch stand on the same point as Charlie; the single decoration slot holds
// one of them at a time.
constexpr reward_deco PUMPKIN1{"skeleton_anim/worldmap/world8/pumpkins_1", "pumpkins_1", 340, 400};
constexpr reward_deco PUMPKIN2{"skeleton_anim/worldmap/world8/pumpkins_2", "pumpkins_2", 340, 400};
constexpr reward_deco PUMPKIN3{"skeleton_anim/worldmap/world8/pumpkins_3", "pumpkins_3", 340, 400};
constexpr reward_deco WITCH{"skeleton_anim/worldmap/world8/witch", "witch", 340, 400};
constexpr const char* TOM_BONE_HEART_WARM = "heart_warm";
constexpr const char* TOM_BONE_HEART_COLD = "heart_cold";
constexpr const char* CARD_SHOP_ICON_FILE = "skeleton_anim/worldmap/hud/card_icon";
constexpr const char* CARD_SHOP_ICON_ARMATURE = "card_icon";
constexpr double CARD_SHOP_ICON_X = 330;
constexpr double CARD_SHOP_ICON_Y = 390;

}  // namespace

normal::normal() {
    // The light, gift box, locks and fail mark wait for the first time on stage, so until then
    // their getters give null or an empty list. Dropping the subscription keeps a second time on
    // stage from making them twice.
    added_listener_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        added_listener_.reset();
        init();
    });
}

normal::~normal() { clear(); }

void normal::init() {
    auto me = self<rt::container>();
    img_light_ = gpu_util::init_img(me, common_lib::image::image_manager::getInstance().get_atlas(ATLAS), TEXTURE_LIGHT);
    // Stored at a quarter of its size.
    if (img_light_) gpu_util::set_big_big_scale(img_light_.get());

    gift_box_ = std::make_shared<obj::gift_box>();
    gift_box_->set_x(GIFT_BOX_X);
    add_child(gift_box_);

    for (const int col : {2, 3, 4}) {
        auto lock = std::make_shared<obj::obstacle>(::logic::tile::tile_enum::TILE_LOCK);
        // The outer tiles move towards the middle one: +20 for column 2, 0 for column 3, -20 for
        // column 4.
        const double inset = 2 == col ? OBSTACLE_INSET : (4 == col ? -OBSTACLE_INSET : 0);
        lock->set_position(::obj::tile::util_tile::calc_tile_list_pos_x(col) + inset, OBSTACLE_Y);
        add_child(lock);
        obstacle_vec_.push_back(lock);
    }

    fail_emotion_ = std::make_shared<obj::fail_emotion>();
    add_child(fail_emotion_);
    // Shown before the parts were made: they take the shown state.
    if (visible()) show();
}

// Brings back the start state but keeps reward_data_. Called after set_reward, it would hide the
// gift box or remove the decoration just made.
void normal::show() {
    set_visible(true);
    for (const auto& lock : obstacle_vec_) lock->set_visible(false);
    if (fail_emotion_) fail_emotion_->hide();
    for (const auto& deco : deco_vec_) deco->show();
    if (gift_box_) gift_box_->hide();
    remove_img_reward();
    if (deco_reward_tween_) deco_reward_tween_->stop();
    deco_reward_ = deco_util::clear_deco(deco_reward_);
    remove_deco_card_shop_icon();
}

// The gift box, reward decoration and icon stay made and vanish with the scene. The reward picture
// is removed, which also cancels one that is still loading.
void normal::hide() {
    set_visible(false);
    for (const auto& deco : deco_vec_) deco->hide();
    remove_img_reward();
}

// Works before the scene has been on stage, because the decorations hang on the scene itself. The
// old set goes first, so setting the same world again rebuilds it instead of doubling it.
bool normal::set_world(std::uint32_t in_world_level) {
    clear_world_deco();
    auto me = self<rt::container>();
    for (const world_deco::placed& each : world_deco::of_world(in_world_level)) {
        auto deco = deco_util::init_deco(me, each.file, each.armature, each.x, each.y, false, each.scale, each.scale,
                                         each.bone, each.texture);
        deco->set_touchable(false);
        deco_vec_.push_back(deco);
    }
    return true;
}

void normal::clear_world_deco() {
    for (auto& deco : deco_vec_) deco = deco_util::clear_deco(deco);
    deco_vec_.clear();
}

bool normal::set_visible_light(bool in_is_visible) {
    if (!img_light_) return false;
    img_light_->set_visible(in_is_visible);
    return true;
}

bool normal::show_obstacle() {
    for (const auto& lock : obstacle_vec_) lock->set_visible(true);
    return true;
}

bool normal::show_fail_emotion(double in_hero_x, double in_hero_y) {
    if (!fail_emotion_) return false;
    fail_emotion_->show(in_hero_x, in_hero_y);
    return true;
}

bool normal::set_reward(std::optional<logic::reward::reward_data> in_data, bool in_is_success_result,
                        bool in_is_playing_tuto) {
    // Stored before the box is looked for, so reward_data() has the reward even when there is no
    // box yet and the result is false. The argument is moved from here, so the checks below read
    // the member.
    reward_data_ = std::move(in_data);
    if (!gift_box_) return false;
    if (!reward_data_) {
        gift_box_->hide();
        return false;
    }
    // Two reward types show a decoration in place of the box. The others use the box itself: gold
    // and shown, or mint and hidden during the tutorial.
    if (logic::reward::reward_enum::TYPE_OPEN_SURVIVAL_MODE == reward_data_->type()) {
        gift_box_->hide();
        return init_deco_allen();
    }
    if (logic::reward::reward_enum::TYPE_OPEN_CARD_SHOP == reward_data_->type()) {
        gift_box_->hide();
        return init_deco_frog(in_is_success_result);
    }
    // After a success the box stands at y 680; after a failure it is at 500, above the lock tiles
    // at 665.
    gift_box_->set_y(in_is_success_result ? GIFT_BOX_Y_SUCCESS : GIFT_BOX_Y_FAIL);
    if (in_is_playing_tuto) {
        // A later state lets it fall in.
        gift_box_->set_mint();
        gift_box_->hide();
    } else {
        gift_box_->set_gold();
        gift_box_->show(obj::gift_box::ANI_NORMAL);
    }
    return true;
}

// True means only that loading has been asked for. The box is hidden at once, and if the file
// yields no picture nothing takes its place.
bool normal::show_reward(const std::string& in_path, double in_x, double in_y, bool in_need_refresh_size) {
    if (in_path.empty() || !gift_box_) return false;
    gift_box_->hide();
    remove_img_reward();
    // Kept in members because the picture is made later, in the loader's answer. One set is
    // enough: a newer request makes older answers count for nothing.
    temp_img_x_ = in_x;
    temp_img_y_ = in_y;
    temp_img_need_refresh_size_ = in_need_refresh_size;
    // Renewed before the watch is taken; the other way round, the new request would cancel itself.
    reward_load_life_.renew();
    common_lib::file_loader::file_loader::getInstance().load_img(
        in_path,
        [this, watch = reward_load_life_.watch()](const std::string&, const rt::bitmap& in_bitmap) {
            // The life is also renewed in clear, before the gift box is released, so an answer
            // that passes this test still finds the box whose place it may need.
            if (!watch || in_bitmap.empty()) return;
            make_img_reward(rt::texture::from_bitmap(in_bitmap));
        },
        true);
    return true;
}

bool normal::show_reward_using_texture(const std::shared_ptr<rt::texture>& in_tex, double in_x, double in_y,
                                       bool in_need_refresh_size) {
    if (!in_tex || !gift_box_) return false;
    gift_box_->hide();
    // This matters even with the texture at hand: it cancels a file picture still on its way,
    // which would otherwise replace this one when it arrived.
    remove_img_reward();
    temp_img_x_ = in_x;
    temp_img_y_ = in_y;
    temp_img_need_refresh_size_ = in_need_refresh_size;
    make_img_reward(in_tex);
    return true;
}

void normal::make_img_reward(const std::shared_ptr<rt::texture>& in_tex) {
    // Both values must be 0 to mean the box; (0, 120) is taken as a real position. The box still
    // gives its place while hidden.
    const bool at_box = 0 == temp_img_x_ && 0 == temp_img_y_;
    const double x = at_box ? gift_box_->x() : temp_img_x_;
    const double y = at_box ? gift_box_->y() : temp_img_y_;
    img_reward_ = gpu_util::init_img_using_texture(self<rt::container>(), in_tex, x, y);
    if (!img_reward_) return;
    const double width = img_reward_->width();
    // When fitting is asked for, a picture 250 wide gets scale 100 / 250 = 0.4 and one 50 wide
    // gets 2, so small ones grow. The width test keeps an empty picture from dividing by zero.
    img_reward_->set_scale(temp_img_need_refresh_size_ && width > 0 ? REWARD_FIT_WIDTH / width : 1);
    set_visible_img_reward(true, true);
}

void normal::remove_img_reward() {
    // A picture still loading for the old reward is not wanted any more.
    reward_load_life_.renew();
    if (img_reward_tween_) img_reward_tween_->stop();
    img_reward_ = gpu_util::clear_img(img_reward_, false);
}

bool normal::set_visible_img_reward(bool in_is_visible, bool in_need_ani) {
    if (!img_reward_) return false;
    if (img_reward_tween_) img_reward_tween_->stop();
    if (!in_need_ani) {
        // A fade stopped just above may have left the picture half transparent.
        img_reward_->set_alpha(1);
        img_reward_->set_visible(in_is_visible);
        return true;
    }
    // Visible in both directions, since a fade-out has to be seen. Afterwards the picture is still
    // there with alpha 0, until remove_img_reward takes it away.
    img_reward_->set_visible(true);
    img_reward_tween_ = fade(img_reward_, in_is_visible ? 1 : 0);
    return true;
}

// The main juggler drives the tween, so it runs on without the scene. The caller keeps the
// returned tween to stop it before the target is replaced or removed.
std::shared_ptr<rt::tween> normal::fade(const std::shared_ptr<rt::display_object>& in_target, double in_to) {
    auto tween = std::make_shared<rt::tween>();
    tween->reset(in_target, FADE_SECONDS, rt::transition::linear);
    tween->animate(rt::props::alpha(in_target), in_to);
    rt::juggler::main().add(tween);
    return tween;
}

bool normal::hide_deco_reward() {
    if (!deco_reward_) return false;
    if (deco_reward_tween_) deco_reward_tween_->stop();
    deco_reward_tween_ = fade(deco_reward_, 0);
    // Held weakly, so that the tween's callback does not keep the decoration alive.
    std::weak_ptr<ui::gpu::decoration> fading = deco_reward_;
    deco_reward_tween_->on_complete([this, fading] {
        auto deco = fading.lock();
        // If the slot was refilled in the meantime, the end of the old fade must not remove the
        // new decoration.
        if (!deco || deco != deco_reward_) return;
        deco_reward_ = deco_util::clear_deco(deco_reward_);
    });
    return true;
}

bool normal::init_deco_card_shop_icon() {
    remove_deco_card_shop_icon();
    deco_card_shop_icon_ = deco_util::init_deco(self<rt::container>(), CARD_SHOP_ICON_FILE, CARD_SHOP_ICON_ARMATURE,
                                                CARD_SHOP_ICON_X, CARD_SHOP_ICON_Y, false);
    // Set to 0 first, so that the fade brings the icon in from nothing over one second.
    deco_card_shop_icon_->set_alpha(0);
    card_shop_icon_tween_ = fade(deco_card_shop_icon_, 1);
    return true;
}

void normal::remove_deco_card_shop_icon() {
    if (card_shop_icon_tween_) card_shop_icon_tween_->stop();
    deco_card_shop_icon_ = deco_util::clear_deco(deco_card_shop_icon_);
}

// The reward decorations from the frog to the witch come through here, so staging one removes the
// one before, together with its fade. The card-shop icon has its own slot and can stand beside
// them.
std::shared_ptr<ui::gpu::decoration> normal::make_deco_reward(const std::string& in_file,
                                                              const std::string& in_armature, double in_x, double in_y,
                                                              bool in_is_visible) {
    if (deco_reward_tween_) deco_reward_tween_->stop();
    deco_util::clear_deco(deco_reward_);
    deco_reward_ = deco_util::init_deco(self<rt::container>(), in_file, in_armature, in_x, in_y, false);
    deco_reward_->set_visible(in_is_visible);
    return deco_reward_;
}

bool normal::init_deco_frog(bool in_is_success_result) {
    make_deco_reward(FROG.file, FROG.armature, FROG.x, in_is_success_result ? FROG.y : FROG_Y_FAIL, true);
    return true;
}

bool normal::init_deco_allen() {
    // Hidden until a story scene reveals it.
    make_deco_reward(ALLEN.file, ALLEN.armature, ALLEN.x, ALLEN.y, false);
    return true;
}

bool normal::init_deco_flowerpot() {
    make_deco_reward(FLOWERPOT.file, FLOWERPOT.armature, FLOWERPOT.x, FLOWERPOT.y, true);
    return true;
}

bool normal::init_deco_flower() {
    make_deco_reward(FLOWER.file, FLOWER.armature, FLOWER.x, FLOWER.y, true);
    return true;
}

bool normal::init_deco_tom(bool in_is_visible) {
    auto tom = make_deco_reward(TOM.file, TOM.armature, TOM.x, TOM.y, in_is_visible);
    // His heart is cold until the story warms it.
    std::weak_ptr<ui::gpu::decoration> weak = tom;
    auto set_heart = [weak] {
        if (auto deco = weak.lock()) {
            deco->set_visible_bone(TOM_BONE_HEART_WARM, false);
            deco->set_visible_bone(TOM_BONE_HEART_COLD, true);
        }
    };
    // The hearts are switched at once if the armature is already there, else when EVENT_LOADED
    // reports it. Waiting for the event alone could miss one that has passed.
    if (tom->armature_set() && tom->armature_set()->armature())
        set_heart();
    else
        tom->keep_listener(tom->add_listener(ui::gpu::decoration::EVENT_LOADED, [set_heart](rt::event&) { set_heart(); }));
    return true;
}

bool normal::init_deco_charlie() {
    make_deco_reward(CHARLIE.file, CHARLIE.armature, CHARLIE.x, CHARLIE.y, true);
    return true;
}

// Made invisible, as are the other two pumpkins and the witch; a caller reveals it through
// deco_reward().
bool normal::init_deco_pumpkin1() {
    make_deco_reward(PUMPKIN1.file, PUMPKIN1.armature, PUMPKIN1.x, PUMPKIN1.y, false);
    return true;
}

bool normal::init_deco_pumpkin2() {
    make_deco_reward(PUMPKIN2.file, PUMPKIN2.armature, PUMPKIN2.x, PUMPKIN2.y, false);
    return true;
}

bool normal::init_deco_pumpkin3() {
    make_deco_reward(PUMPKIN3.file, PUMPKIN3.armature, PUMPKIN3.x, PUMPKIN3.y, false);
    return true;
}

bool normal::init_deco_witch() {
    make_deco_reward(WITCH.file, WITCH.armature, WITCH.x, WITCH.y, false);
    return true;
}

bool normal::clear() {
    // A scene cleared before it was ever on stage no longer makes its parts when it gets there.
    added_listener_.reset();
    reward_load_life_.renew();
    img_light_ = gpu_util::clear_img(img_light_, false);
    if (fail_emotion_) {
        fail_emotion_->clear();
        fail_emotion_->remove_from_parent();
        fail_emotion_.reset();
    }
    for (const auto& lock : obstacle_vec_) {
        lock->clear();
        lock->remove_from_parent();
    }
    obstacle_vec_.clear();
    clear_world_deco();
    remove_img_reward();
    if (deco_reward_tween_) deco_reward_tween_->stop();
    deco_reward_ = deco_util::clear_deco(deco_reward_);
    remove_deco_card_shop_icon();
    if (gift_box_) {
        gift_box_->clear();
        gift_box_->remove_from_parent();
        gift_box_.reset();
    }
    reward_data_.reset();
    return true;
}

}  // namespace stages::game::game_end::scene
