#include "stages/game/tile/tile_list.h"

#include "obj/character/hero/hero_enum.h"
#include "obj/character/hero/ihero.h"
#include "obj/tile/logic/tile_generator.h"
#include "obj/tile/tile.h"
#include "obj/tile/util_tile.h"
#include "obj/wall/wall_manager.h"
#include "runtime/core/loop.h"
#include "runtime/display/display_object.h"
#include "stages/game/effect/tile_effect.h"
#include "stages/game/game_data.h"
#include "stages/game/ibrain.h"
#include "stages/game/istage_field.h"
#include "stages/game/tile/backup_tiles.h"
#include "stages/game/tile/container/bomb_tiles.h"
#include "stages/game/tile/container/bridge_tiles.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/container/special_tiles.h"

namespace stages::game::tile {

namespace {
using obj::tile::tile_enum;
obj::tile::logic::tile_generator& generator() { return obj::tile::logic::tile_generator::getInstance(); }
}  // namespace

tile_list::tile_list(istage_field& in_owner) : owner_(&in_owner) {
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) { on_added_to_stage(); });
}

tile_list::~tile_list() = default;

void tile_list::on_added_to_stage() {
    added_.reset();
    out_of_sight_ = obj::character::hero::hero_enum::START_POS_Y + OUT_OF_SIGHT_OFFSET;
    container_special_tiles_ = std::make_unique<stages::game::tile::container::special_tiles>(*this);
    container_tiles_ = std::make_unique<stages::game::tile::container::container_tiles>(*this);
    container_bomb_tiles_ = std::make_unique<stages::game::tile::container::bomb_tiles>(*this);
    container_bridge_tiles_ = std::make_unique<stages::game::tile::container::bridge_tiles>(*this);
    backup_tiles_ = std::make_unique<tile::backup_tiles>();
}

bool tile_list::init_pool() { return generator().init_pool(*this); }

bool tile_list::clear_pool() { return generator().clear_pool(); }

void tile_list::clear_containers() {
    // Boxes first: the grid's removals would otherwise hit them one by one.
    if (container_special_tiles_) container_special_tiles_->clear_tiles();
    if (container_tiles_) container_tiles_->clear_tiles();
    if (container_bomb_tiles_) container_bomb_tiles_->clear_tiles();
    if (container_bridge_tiles_) container_bridge_tiles_->clear_tiles();
}

void tile_list::reset() {
    // The start rows of an earlier run must not land on this one.
    start_row_timers_.clear();
    util_physics_.reset();
    set_touchable(true);
    set_y(tile_enum::START_TILE_Y);
    clear_containers();
    if (backup_tiles_) backup_tiles_->reset();
}

bool tile_list::set_level(const chapter::chapter_data* in_chapter, obj::tile::tile_index in_ban_tile_index) {
    if (!in_chapter || !owner_) return false;
    util_physics_.set_velocity(*owner_, in_chapter);
    chapter_data_.set_info(in_chapter, in_ban_tile_index);
    return true;
}

bool tile_list::set_ready() {
    start_row_timers_.clear();
    for (std::uint32_t i = 0; i < tile_enum::START_ROW_COUNT; ++i)
        start_row_timers_.push_back(rt::loop::current().call_after_ms(i * START_ROW_INTERVAL_MS, [this] {
            if (make_row(-1)) do_after_make_tiles();
        }));
    return true;
}

bool tile_list::make_row(int in_hero_col) { return container_tiles_ && container_tiles_->make_tiles(in_hero_col); }

void tile_list::do_after_make_tiles() {
    find_next_wall();
    if (owner_) owner_->add_distance(1);
}

void tile_list::find_next_wall() {
    auto& walls = obj::wall::wall_manager::getInstance();
    if (0 != walls.current_type_length() || !owner_) return;
    walls.reset_current_type();
    walls.calc_appear_distance(owner_->brain().calc_current_chapter_remain_dist());
}

bool tile_list::retry(bool in_reset_y) {
    if (in_reset_y) set_y(tile_enum::RETRY_TILE_Y);
    clear_containers();
    if (backup_tiles_) {
        backup_tiles_->restore_tiles(*this);
        backup_tiles_->backup_all_tiles(this);
    }
    return true;
}

bool tile_list::set_fps(double in_fps) { return container_tiles_ && container_tiles_->set_fps(in_fps); }

bool tile_list::clear() {
    reset();
    container_tiles_.reset();
    container_special_tiles_.reset();
    container_bomb_tiles_.reset();
    container_bridge_tiles_.reset();
    backup_tiles_.reset();
    clear_pool();
    owner_ = nullptr;
    return true;
}

void tile_list::update(double in_dt) {
    double board_y = y();
    util_physics_.move(board_y, in_dt);
    set_y(board_y);
    make_tiles_if_needed();
    remove_row_if_needed();
}

void tile_list::make_tiles_if_needed() {
    if (!owner_ || !container_tiles_) return;
    // With no boss on the board a reserved end makes no more rows.
    if (owner_->game_data().is_reserved_stage_end()) return;
    const int rows = static_cast<int>(container_tiles_->length());
    if (0 == rows) {
        if (make_row(-1)) do_after_make_tiles();
        return;
    }
    const int top_y = obj::tile::util_tile::calc_real_pos_y(rows - 1, static_cast<int>(y()));
    if (top_y < tile_enum::START_TILE_Y) return;
    obj::character::hero::ihero* hero = owner_->hero();
    if (make_row(hero ? hero->current_tile_x() : -1)) do_after_make_tiles();
}

void tile_list::remove_row_if_needed() {
    if (!owner_ || !container_tiles_ || y() < out_of_sight_ || 0 == container_tiles_->length()) return;
    container_tiles_->clear_row(0, false);
    container_tiles_->remove_first_row();
    container_bridge_tiles_->clear_row(0);
    set_y(y() - tile_enum::TILE_HEIGHT);
    container_tiles_->update_tile_pos();
    container_special_tiles_->update_tile_pos();
    container_bomb_tiles_->update_tile_pos();
    container_bridge_tiles_->update_tile_pos();
    if (obj::character::hero::ihero* hero = owner_->hero()) {
        hero->update_current_tile_y();
        hero->auto_move();
    }
    if (owner_->game_data().is_reserved_stage_end()) owner_->add_distance(1);
}

bool tile_list::break_tile(const std::shared_ptr<obj::tile::tile>& in_tile, std::uint32_t in_break_type,
                           bool in_make_coin, obj::tile::tile_index in_coin_type) {
    if (!in_tile || !container_tiles_) return false;
    const obj::tile::tile_index index = in_tile->index();
    const int col = in_tile->array_pos_x();
    const int row = in_tile->array_pos_y();
    if (effect::tile_effect* effect = owner_ ? owner_->tile_effect() : nullptr) {
        if (tile_enum::TILE_LOCK == index || tile_enum::TILE_LOCK_HIDDEN == index)
            effect->make_effect(in_tile.get(), in_break_type, tile_enum::TILE_NORMAL_1, false);
        effect->make_effect(in_tile.get(), in_break_type, tile_enum::TILE_NONE, false);
    }
    container_tiles_->remove_tile(in_tile, true);
    if (tile_enum::TILE_LOCK_HIDDEN == index) {
        check_make_bread(col, row);
        return true;
    }
    if (in_make_coin) {
        container_tiles_->remove_tile_totally_by_index(col, row, false);
        container_tiles_->make_tile(col, row, in_coin_type);
    }
    return true;
}

bool tile_list::check_make_bread(int in_col, int in_row) {
    if (!container_tiles_) return false;
    if (rt::loop::current().rng().next() > chapter_data_.bread_appear_ratio()) return false;
    container_tiles_->remove_tile_totally_by_index(in_col, in_row, false);
    container_tiles_->make_tile(in_col, in_row, tile_enum::TILE_BREAD_BOX);
    return true;
}

std::size_t tile_list::tile_length() const { return container_tiles_ ? container_tiles_->length() : 0; }

bool tile_list::has_not_enable_move_tile(int in_col, int in_row) const {
    return (container_special_tiles_ && container_special_tiles_->get_tile(in_col, in_row)) ||
           (container_bridge_tiles_ && container_bridge_tiles_->get_tile(in_col, in_row));
}

bool tile_list::has_bridge(int in_col, int in_hero_row) const {
    if (!container_bridge_tiles_) return false;
    const int row = std::max(in_hero_row, 0);
    return container_bridge_tiles_->get_tile(in_col, row) || container_bridge_tiles_->get_tile(in_col, row + 1);
}

bool tile_list::remove_child(obj::tile::tile* in_tile) {
    if (!in_tile) return false;
    rt::container::remove_child(in_tile);
    return true;
}

}  // namespace stages::game::tile
