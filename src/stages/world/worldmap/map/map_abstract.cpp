/*
 * Builds one world's map and keeps it in step with the scrolling view. init() creates the layers
 * and fills them through hooks that each world overrides, while the stage buttons are queued with
 * the owner for later frames. refresh_bg_pos() turns the height below the map into its edges, and
 * the tile placement, layer movement and position tests all read those edges, so it has to run
 * before them. Background tiles take their own path: set_visible_bg() asks for a picture and
 * on_bg_loaded() puts it in the scene if it is still wanted. clear() drops the pieces and the
 * owner, which turns later callbacks into no-ops.
 */
#include "stages/world/worldmap/map/map_abstract.h"

#include <cmath>

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/image/image_manager.h"
#include "conf.h"
#include "logic/all_world/all_world_enum.h"
#include "logic/enums.h"
#include "logic/world/info/world_info_manager.h"
#include "runtime/core/loop.h"
#include "runtime/display/texture.h"
#include "stages/world/worldmap/map/deco/chaser.h"
#include "stages/world/worldmap/map/deco/deco.h"
#include "stages/world/worldmap/map/gate/gate.h"
#include "stages/world/worldmap/scene/scene.h"
#include "stages/world/worldmap/scene/scene_enum.h"
#include "stages/world/worldmap/stage_btn/btn_list.h"
#include "stages/world/worldmap/stage_btn/stage_btn.h"
#include "stages/world/worldmap/worldmap.h"

namespace stages::world::worldmap::map {

using scene::scene_enum;

namespace {
// Share of the map's height, at each end, that counts as culling zone: a map of two tiles is 2048
// high and gets 204.8 at the top and at the bottom.
constexpr double CULLING_MARGIN = 0.1;
constexpr double BG_SCALE = 2;
}  // namespace

// The height is computed from the member, not from the parameter, which has been moved from by
// then. This works because loading_img_filename_vec_ is declared before height_ and is therefore
// initialized first.
map_abstract::map_abstract(worldmap* in_owner, std::int32_t in_world_index, std::int32_t in_world_level,
                           std::vector<std::string> in_tile_names)
    : owner_(in_owner),
      world_index_(in_world_index),
      world_level_(in_world_level),
      loading_img_filename_vec_(std::move(in_tile_names)),
      height_(static_cast<double>(loading_img_filename_vec_.size()) * A_IMG_BG_HEIGHT) {}

map_abstract::~map_abstract() { *alive_ = false; }

// The layers must come first, since the gate, decoration and chaser hooks add their pieces to
// them.
void map_abstract::init() {
    init_layer();
    init_gate();
    init_deco();
    // The list takes an unsigned index, so a negative world index is raised to 0 rather than
    // wrapping to a huge number.
    stage_btns_ = std::make_shared<stage_btn::btn_list>(this, static_cast<std::uint32_t>(std::max(0, world_index_)));
    if (owner_ && owner_->scene()) owner_->scene()->add_child(scene_enum::SCENE_STAGE_BTN, stage_btns_);
    // The buttons, their level sheet, then their parts and levels drawn are
    // the map's heaviest pieces: each is built in a frame of its own, after
    // the maps made before.
    std::weak_ptr<stage_btn::btn_list> buttons = stage_btns_;
    // The queued steps hold the list weakly: if the map is cleared and the list released before
    // their turn, they do nothing.
    const auto build_buttons = [buttons] {
        if (auto list = buttons.lock()) list->build();
    };
    const auto prepare_buttons = [buttons] {
        if (auto list = buttons.lock()) list->prepare();
    };
    if (owner_) {
        owner_->build_later(build_buttons);
        owner_->build_later(prepare_buttons);
    } else {
        // Without an owner there is no queue, so the list is built at once and the prepare step is
        // left out.
        build_buttons();
    }
    init_chaser();
    std::weak_ptr<bool> alive = alive_;
    // The handle is kept so that clear() can cancel the report. The owner is tested when the timer
    // fires, because clear() sets it to null.
    load_report_ = rt::loop::current().call_after_ms(LOAD_REPORT_MS, [this, alive] {
        if (alive.lock() && owner_) owner_->complete_load_worldmap();
    });
}

// The five containers share one scene slot, so only the order in which they are added tells them
// apart: friends first, chaser last.
void map_abstract::init_layer() {
    friend_layer_ = init_layer_internal(scene_enum::SCENE_FRIEND_LIST);
    reward_layer_ = init_layer_internal(scene_enum::SCENE_FRIEND_LIST);
    gate_layer_ = init_layer_internal(scene_enum::SCENE_FRIEND_LIST);
    deco_layer_ = init_layer_internal(scene_enum::SCENE_FRIEND_LIST);
    chaser_layer_ = init_layer_internal(scene_enum::SCENE_FRIEND_LIST);
}

// The layer is returned even when there is no scene to attach it to, so the hooks can still add
// children to it.
std::shared_ptr<rt::container> map_abstract::init_layer_internal(unsigned in_scene_layer) {
    auto layer = std::make_shared<rt::container>();
    if (owner_ && owner_->scene()) owner_->scene()->add_child(in_scene_layer, layer);
    return layer;
}

bool map_abstract::init_chaser_internal(const std::string& in_file, const std::string& in_armature) {
    chaser_ = std::make_shared<deco::chaser>(in_file, in_armature);
    chaser_layer_->add_child(chaser_);
    chaser_->init();
    return true;
}

// A null gate, or a map without its gate layer, leaves the map as it was. The gate is placed and
// attached before its init() runs.
void map_abstract::set_gate(std::shared_ptr<gate::gate> in_gate, double in_x, double in_y) {
    if (!in_gate || !gate_layer_) return;
    gate_ = std::move(in_gate);
    gate_->set_position(in_x, in_y);
    gate_layer_->add_child(gate_);
    gate_->init();
}

bool map_abstract::make_deco(const std::string& in_file, const std::string& in_armature, double in_x, double in_y,
                             bool in_touch_bounce, double in_scale_x, const std::string& in_part_name,
                             const std::string& in_part_texture) {
    auto made = std::make_shared<deco::deco>(in_file, in_armature, in_touch_bounce, in_part_name, in_part_texture);
    // A decoration that fails to initialize is dropped here, before it reaches the layer or
    // deco_vec_.
    if (!made->init()) return false;
    made->set_position(in_x, in_y);
    made->set_scale_x(in_scale_x);
    deco_layer_->add_child(made);
    deco_vec_.push_back(made);
    return true;
}

std::shared_ptr<rt::image> map_abstract::make_img(rt::container* in_layer, const std::string& in_texture, double in_x,
                                                  double in_y, double in_scale) {
    auto texture = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
        common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME, in_texture);
    if (!texture || !in_layer) return nullptr;
    auto picture = std::make_shared<rt::image>(texture);
    picture->set_position(in_x, in_y);
    picture->set_scale(in_scale);
    in_layer->add_child(picture);
    return picture;
}

// Takes the pointer by reference so that the caller's own member is emptied. The result is null in
// every case, and a layer already empty is accepted.
std::shared_ptr<rt::container> map_abstract::clear_layer(std::shared_ptr<rt::container>& io_layer) {
    if (io_layer) {
        io_layer->remove_children(true);
        io_layer->remove_from_parent();
    }
    io_layer.reset();
    return nullptr;
}

void map_abstract::move_layer(const std::shared_ptr<rt::container>& in_layer) const {
    if (in_layer) in_layer->set_y(start_pos_y_);
}

// Smaller y is higher on the screen. For a map of two tiles with 1024 below it, the layers shift
// by -1024, the bottom edge is HEIGHT - 1024 and the top edge HEIGHT - 3072; the culling lines lie
// 204.8 inside those edges.
bool map_abstract::refresh_bg_pos(double in_height_below) {
    start_pos_y_ = -in_height_below;
    top_y_ = logic::enums::HEIGHT - (in_height_below + height_);
    bottom_y_ = logic::enums::HEIGHT - in_height_below;
    const double margin = height_ * CULLING_MARGIN;
    top_culling_y_ = top_y_ + margin;
    bottom_culling_y_ = bottom_y_ - margin;
    return true;
}

// Applies the offset left by the last refresh_bg_pos(). Tiles already in the scene are not moved
// here.
bool map_abstract::refresh_obj_pos() {
    move_layer(stage_btns_);
    for (const auto* layer : {&friend_layer_, &reward_layer_, &deco_layer_, &gate_layer_}) move_layer(*layer);
    if (chaser_) move_layer(chaser_layer_);
    return true;
}

bool map_abstract::refresh() {
    if (stage_btns_) stage_btns_->refresh();
    // The book is shown only by the world map's next-world rule.
    if (gate_ && 0 <= world_index_) {
        if (logic::world::info::world_info_manager::getInstance().did_unlock(static_cast<std::uint32_t>(world_index_)))
            gate_->open();
        else gate_->close(false);
    }
    return true;
}

bool map_abstract::fold_friend_list() {
    if (!stage_btns_ || !stage_btns_->visible()) return false;
    return stage_btns_->fold_friend_info();
}

bool map_abstract::reset_friend_info() { return stage_btns_ && stage_btns_->reset_friend_info(); }

bool map_abstract::add_friend_info(const logic::friend_::friend_data* in_data) {
    return stage_btns_ && stage_btns_->add_friend_info(in_data);
}

bool map_abstract::show_obj() {
    if (stage_btns_) stage_btns_->show();
    for (const auto* layer : {&friend_layer_, &reward_layer_, &gate_layer_, &deco_layer_, &chaser_layer_})
        if (*layer) (*layer)->set_visible(true);
    for (const auto& each : deco_vec_) each->show();
    if (chaser_) chaser_->show();
    // The gate has the last word on its visibility: a tombstone that is open, for example, ignores
    // this call and stays hidden.
    if (gate_) gate_->show();
    return true;
}

bool map_abstract::hide_obj(bool in_hide_btn) {
    if (stage_btns_) stage_btns_->hide(in_hide_btn);
    for (const auto* layer : {&friend_layer_, &reward_layer_, &gate_layer_, &deco_layer_, &chaser_layer_})
        if (*layer) (*layer)->set_visible(false);
    for (const auto& each : deco_vec_) each->hide();
    if (chaser_) chaser_->hide();
    if (gate_) gate_->hide();
    return true;
}

std::string map_abstract::bg_url(unsigned in_index) const {
    if (in_index >= loading_img_filename_vec_.size()) return "";
    return conf::cdnurl() + logic::enums::IMG_BASE_PATH + "worldmap/bg/" +
           logic::all_world::all_world_enum::get_img_path(world_level_) + loading_img_filename_vec_[in_index] + ".jpg";
}

// Showing answers true when the tile is held or on its way; hiding answers true only when a held
// tile was removed. Hiding disposes of the picture, so showing that tile again means loading it
// again.
bool map_abstract::set_visible_bg(bool in_visible, unsigned in_index) {
    const auto held = img_bg_dic_.find(in_index);
    if (!in_visible) {
        // A tile still loading is no longer wanted: its picture is dropped
        // when it comes.
        loading_bg_.erase(in_index);
        if (img_bg_dic_.end() == held) return false;
        held->second->remove_from_parent();
        held->second->dispose_with(true);
        img_bg_dic_.erase(held);
        return true;
    }
    if (img_bg_dic_.end() != held) {
        held->second->set_visible(true);
        return true;
    }
    // Indexes past the tile list or from MAX_BG_TILES up are refused, so a map draws at most tiles
    // 0 to 4.
    if (in_index >= loading_img_filename_vec_.size() || in_index >= MAX_BG_TILES) return false;
    // The index is recorded before the request, so the callback finds it however soon it comes. A
    // tile already on its way is not asked for twice. If it was hidden and wanted again meanwhile,
    // two requests are out: the first arrival takes the entry and the second is dropped.
    if (!loading_bg_.insert(in_index).second) return true;
    if (owner_) owner_->add_bg_loading_count();
    std::weak_ptr<bool> alive = alive_;
    common_lib::file_loader::file_loader::getInstance().load_img(
        bg_url(in_index),
        [this, alive, in_index](const std::string&, const rt::bitmap& in_bitmap) {
            if (alive.lock()) on_bg_loaded(in_index, in_bitmap);
        },
        true);
    return true;
}

// The loading count goes down before the early returns, so a failed or unwanted picture also
// counts as finished. An empty bitmap still uses up the loading entry, which lets a later
// set_visible_bg() ask again.
void map_abstract::on_bg_loaded(unsigned in_index, const rt::bitmap& in_bitmap) {
    if (owner_) owner_->sub_bg_loading_count();
    // Left the view while it loaded, or the map was cleared: nothing stays.
    if (!loading_bg_.erase(in_index) || in_bitmap.empty() || !owner_ || !owner_->scene()) return;
    if (img_bg_dic_.count(in_index)) return;
    auto picture = std::make_shared<rt::image>(rt::texture::from_bitmap(rt::bitmap(in_bitmap)));
    // Tiles stack upwards from the bottom edge. With bottom_y_ at 1280, tile 0 is placed at 256
    // and tile 1 at -768.
    picture->set_position(0, bottom_y_ - A_IMG_BG_HEIGHT * (in_index + 1));
    // The tiles are JPEG pictures, which have no transparency to blend.
    picture->set_blending(false);
    picture->set_scale(BG_SCALE);
    img_bg_dic_[in_index] = picture;
    owner_->scene()->add_child(scene_enum::SCENE_BG, picture);
}

// The fraction is cut off towards zero first, so 1280.7 still counts as inside a map whose bottom
// edge is 1280. Both edges belong to the map.
bool map_abstract::is_inside(double in_y) const {
    const double y = std::trunc(in_y);
    return top_y_ <= y && y <= bottom_y_;
}

std::optional<util::map_bg_info> map_abstract::find_bg_info(double in_y) const {
    if (!is_inside(in_y)) return std::nullopt;
    // The search runs from the bottom tile up and both ends of a tile are inclusive, so a y
    // exactly on a seam goes to the lower tile.
    for (unsigned i = 0; i < loading_img_filename_vec_.size(); ++i) {
        const double low = bottom_y_ - A_IMG_BG_HEIGHT * i;
        if (bottom_y_ - A_IMG_BG_HEIGHT * (i + 1) <= in_y && in_y <= low)
            return util::map_bg_info(world_level_, static_cast<int>(i));
    }
    // Reached when only the truncation in is_inside() let the position in: 1280.7 passes there but
    // lies below tile 0, which ends at 1280.
    return std::nullopt;
}

// Each range includes its upper end and excludes its lower one. For a map from 0 to 2048, y 100 is
// top culling, 204.8 is already normal, 1843.2 starts bottom culling, and 2048 is out of the
// region although is_inside() accepts it.
unsigned map_abstract::calc_pos_y_state(double in_y) const {
    if (in_y < top_y_) return POS_Y_STATE_OUT_OF_REGION;
    if (in_y < top_culling_y_) return POS_Y_STATE_TOP_CULLING;
    if (in_y < bottom_culling_y_) return POS_Y_STATE_NORMAL;
    if (in_y < bottom_y_) return POS_Y_STATE_BTM_CULLING;
    return POS_Y_STATE_OUT_OF_REGION;
}

std::shared_ptr<stage_btn::stage_btn> map_abstract::get_stage_btn(std::int32_t in_stage_index) const {
    return stage_btns_ ? stage_btns_->get_btn(in_stage_index) : nullptr;
}

std::uint32_t map_abstract::last_level() const { return stage_btns_ ? stage_btns_->last_level() : 0; }

// The pieces are cleared and detached one by one before the layers that hold them are emptied.
// With the tile names gone, set_visible_bg() refuses further requests, and with loading_bg_ empty,
// pictures still on their way are dropped.
bool map_abstract::clear() {
    load_report_.cancel();
    for (auto& [index, picture] : img_bg_dic_) {
        picture->remove_from_parent();
        picture->dispose_with(true);
    }
    img_bg_dic_.clear();
    loading_bg_.clear();
    for (const auto& each : deco_vec_) {
        each->clear();
        each->remove_from_parent();
    }
    deco_vec_.clear();
    if (stage_btns_) {
        stage_btns_->clear();
        stage_btns_->remove_from_parent();
        stage_btns_.reset();
    }
    if (chaser_) {
        chaser_->clear();
        chaser_->remove_from_parent();
        chaser_.reset();
    }
    if (gate_) {
        gate_->clear();
        gate_->remove_from_parent();
        gate_.reset();
    }
    // Iterates over the addresses of the members, so clear_layer() resets the members themselves
    // and not copies.
    for (auto* layer : {&friend_layer_, &reward_layer_, &gate_layer_, &deco_layer_, &chaser_layer_}) clear_layer(*layer);
    loading_img_filename_vec_.clear();
    owner_ = nullptr;
    world_index_ = -1;
    world_level_ = -1;
    start_pos_y_ = -1;
    return true;
}

}  // namespace stages::world::worldmap::map
