/*
 * Holds the world being played, the wall texture that goes with it and the count of requests to
 * hide the world map. The current world is found by walking the map from its root through finished
 * worlds, and choosing it also refreshes the wall. Unlocking checks the price first, then either
 * asks the server or, offline, waits for a timer and takes the price itself. Both ways end in
 * unlock_success, which records the unlock, saves it and announces it.
 */
#include "logic/world/world_manager.h"

#include <memory>
#include <set>

#include "common_lib/event/common_event.h"
#include "common_lib/owner/owners.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/Session.h"
#include "logic/all_world/local_data.h"
#include "logic/enums.h"
#include "logic/game/game_manager.h"
#include "logic/shop/shop_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/user/user_data.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/local_data.h"
#include "logic/world/world_connect_manager.h"
#include "runtime/core/loop.h"
#include "runtime/display/display_object.h"
#include "runtime/io/local_store.h"

namespace logic::world {

namespace {

constexpr const char* WALL_C1 = "tile/etc/tile_wall_c1";
constexpr const char* WALL_SURV1 = "tile/etc/tile_surv1";
constexpr const char* WALL_SURV2 = "tile/etc/tile_surv2";

// The shop's entry goods of world levels 2 to 4 cost this many rubies: more
// in the Android build (which desktop builds are) than elsewhere.
constexpr std::int32_t FIRST_ENTRY_GOODS_LEVEL = 2;
constexpr std::int32_t LAST_ENTRY_GOODS_LEVEL = 4;
constexpr std::uint32_t ENTRY_GOODS_RUBY_ANDROID = 10;
constexpr std::uint32_t ENTRY_GOODS_RUBY_OTHER = 4;

data::world_data* world_row(std::int32_t in_world_index) {
    if (0 > in_world_index) return nullptr;
    return local_data::getInstance().get_data_using_index(static_cast<std::uint32_t>(in_world_index));
}

// A missing stage counts as having no star, so a world without a root or boss stage never counts
// as finished and the walk goes no further than it.
bool has_star(const connection_data* in_stage) {
    return in_stage && 0 <= in_stage->index() &&
           stage_data::info::stage_info_manager::getInstance().is_clear_stage_using_index(
               static_cast<std::uint32_t>(in_stage->index()));
}

// The walk of refresh_current_world from one world on; none when that
// world is missing or locked. A world met twice ends the walk there.
const connection_data* furthest_open_world(const connection_data* in_node,
                                           std::set<const connection_data*>& io_visited) {
    // Null here makes the caller answer with its own node. If A leads to B and B back to A, the
    // second visit to A gives null and the result is B.
    if (!io_visited.insert(in_node).second) return nullptr;
    const data::world_data* world = world_row(in_node->index());
    // The row is checked first, because did_unlock makes a record for any index it is given and a
    // negative one would be cast to a huge key.
    if (!world || !info::world_info_manager::getInstance().did_unlock(static_cast<std::uint32_t>(in_node->index())))
        return nullptr;
    if (!has_star(world->root_stage()) || !has_star(world->boss_stage())) return in_node;
    // Only the first following world is tried; other branches of the map are not walked.
    const connection_data* next = in_node->first_next();
    if (!next) return in_node;
    const connection_data* further = furthest_open_world(next, io_visited);
    // When the next world is locked or has no row, this finished one remains the furthest.
    return further ? further : in_node;
}

}  // namespace

world_manager& world_manager::getInstance() {
    return common_lib::owner::account().get<world_manager>(
        [] { return std::unique_ptr<world_manager>(new world_manager(guard{})); });
}

bool world_manager::reset() {
    const connection_data* root = all_world::local_data::getInstance().data().root_world();
    set_current_world_info(root ? root->index() : 0);
    return true;
}

bool world_manager::set_current_world_info(std::int32_t in_world_index) {
    // Becomes null when the table has no such row. The wall is refreshed afterwards because it is
    // chosen from the new world's level.
    current_world_ = world_row(in_world_index);
    refresh_wall_texture_name();
    return true;
}

bool world_manager::refresh_current_world() {
    const connection_data* root = all_world::local_data::getInstance().data().root_world();
    std::set<const connection_data*> visited;
    const connection_data* result = root ? furthest_open_world(root, visited) : nullptr;
    // Even when no open world is found, a current world is still chosen, at index 0; only the
    // returned false tells the difference.
    set_current_world_info(result ? result->index() : 0);
    return nullptr != result;
}

connection_data* world_manager::get_world_connect_data(std::int32_t in_world_index) const {
    return all_world::local_data::getInstance().data().get_connect_data_using_index(in_world_index);
}

data::world_data* world_manager::get_world_data_using_stage_level(std::uint32_t in_stage_level) const {
    const auto* record = stage_data::info::stage_info_manager::getInstance().get_data_using_level(in_stage_level, 0);
    if (!record) return nullptr;
    // Goes from the stage's level to its index, then asks each world on the map whether it holds
    // that stage. The first one that does wins, and a table row that is not on the map is not
    // considered.
    for (const auto& node : all_world::local_data::getInstance().data().connect_data().nodes()) {
        data::world_data* world = world_row(node->index());
        if (world && world->is_exist_stage(static_cast<std::int32_t>(record->index()))) return world;
    }
    return nullptr;
}

bool world_manager::refresh_wall_texture_name() {
    // Without a current world the level is -1, which falls to the default wall.
    switch (current_world_level()) {
        case 2: wall_texture_name_ = "tile/etc/tile_wall_c2"; break;
        case 3: wall_texture_name_ = "tile/etc/tile_wall_c3"; break;
        case 4: wall_texture_name_ = "tile/etc/tile_wall_c4"; break;
        case 5: wall_texture_name_ = "tile/etc/tile_wall_c5"; break;
        case 6: {
            const stage_data::data::stage_data* stage = stage_data::stage_data_manager::getInstance().current_stage();
            // The wall at this level depends on the stage, so without a current stage the previous
            // name is kept and false is returned.
            if (!stage) return false;
            wall_texture_name_ =
                stage_data::stage_data_manager::getInstance().is_boss_stage(stage->index()) ? WALL_SURV2 : WALL_SURV1;
            break;
        }
        case 7: wall_texture_name_ = "tile/etc/tile_wall_c7"; break;
        case 8: wall_texture_name_ = "tile/etc/tile_wall_c8"; break;
        default: wall_texture_name_ = WALL_C1; break;
    }
    return true;
}

bool world_manager::refresh_survival_wall_texture_name(std::uint32_t in_survival_level) {
    // Looks at the given level only, not at the current world. Level 0 and those above 5 share the
    // last wall. The name lasts until another of these setters runs, such as through
    // set_current_world_info.
    switch (in_survival_level) {
        case 1: wall_texture_name_ = WALL_C1; break;
        case 2: wall_texture_name_ = "tile/etc/tile_wall_c2"; break;
        case 3: wall_texture_name_ = "tile/etc/tile_wall_c3"; break;
        case 4: wall_texture_name_ = "tile/etc/tile_wall_c4"; break;
        case 5: wall_texture_name_ = WALL_SURV1; break;
        default: wall_texture_name_ = WALL_SURV2; break;
    }
    return true;
}

bool world_manager::set_fever_wall_texture_name() {
    static constexpr const char* FEVER_WALLS[] = {"tile/etc/tile_wall_f1", "tile/etc/tile_wall_f2",
                                                  "tile/etc/tile_wall_f3", "tile/etc/tile_wall_f4"};
    // The count is left one past the wall just used, so it must be wrapped before the array is
    // read. Starting from 0, five calls give f1, f2, f3, f4 and f1 again.
    if (fever_wall_count_ >= std::size(FEVER_WALLS)) fever_wall_count_ = 0;
    wall_texture_name_ = FEVER_WALLS[fever_wall_count_];
    ++fever_wall_count_;
    return true;
}

std::optional<std::uint32_t> world_manager::force_unlock_price(std::int32_t in_world_level) {
    // Levels 1 and 5 have no price, and send_unlock_world then refuses to force them.
    if (FIRST_ENTRY_GOODS_LEVEL > in_world_level || LAST_ENTRY_GOODS_LEVEL < in_world_level) return std::nullopt;
    return enums::is_android() ? ENTRY_GOODS_RUBY_ANDROID : ENTRY_GOODS_RUBY_OTHER;
}

// True means only that the unlock was started; its outcome comes later. A false return has sent
// and scheduled nothing, and in_on_failed is not called for it, so the caller must deal with that
// case itself.
bool world_manager::send_unlock_world(std::int32_t in_world_index, std::int32_t in_world_level, bool in_is_force,
                                      unlock_failed_fn in_on_failed) {
    const data::world_data* world = world_row(in_world_index);
    if (!world) return false;
    user::user_data& user = user::user_data::getInstance();
    std::uint32_t price = 0;
    if (in_is_force) {
        const std::optional<std::uint32_t> ruby_price = force_unlock_price(in_world_level);
        if (!ruby_price) return false;
        price = *ruby_price;
    } else {
        // Only this price comes from the table row, which the server's price answer may have
        // changed; the forced price is fixed in code.
        price = world->need_gold();
    }
    // Logged in, this check takes nothing from the balance: the request goes out, and the user's
    // figures are asked for again after an ok.
    if ((in_is_force ? user.ruby() : user.gold()) < price) {
        show_shortage_popup(in_is_force);
        return false;
    }
    if (Session::getInstance().did_login()) {
        world_connect_manager::getInstance().send_unlock_world_req(in_world_level, in_is_force,
                                                                   std::move(in_on_failed));
        return true;
    }
    // Offline nothing is taken unless the world can be unlocked.
    if (0 > in_world_level ||
        !info::world_info_manager::getInstance().get_data_using_level(static_cast<std::uint32_t>(in_world_level)))
        return false;
    // The price is captured now, so a change to the table row during the delay does not alter what
    // is charged.
    offline_unlock_timer_ = rt::loop::current().call_after_ms(
        OFFLINE_UNLOCK_DELAY_MS, [this, in_world_level, in_is_force, price, on_failed = std::move(in_on_failed)] {
            if (!finish_offline_unlock(in_world_level, in_is_force, price) && on_failed) on_failed();
        });
    return true;
}

bool world_manager::finish_offline_unlock(std::int32_t in_world_level, bool in_is_force, std::uint32_t in_price) {
    user::user_data& user = user::user_data::getInstance();
    const double owned = in_is_force ? user.ruby() : user.gold();
    // Checked again because the balance may have changed during the delay: with a price of 10 and
    // 12 rubies at the request but 4 now, nothing is taken and the world stays locked.
    if (owned < in_price ||
        !info::world_info_manager::getInstance().get_data_using_level(static_cast<std::uint32_t>(in_world_level)))
        return false;
    // The price and the unlock reach the disk together.
    rt::local_store::group together;
    // The group above must be open before the balance changes and lasts until the return, so it
    // also covers the save inside unlock_success.
    if (in_is_force)
        user.set_ruby(owned - in_price);
    else
        user.set_gold(owned - in_price);
    return unlock_success(in_world_level);
}

// The shortage message's only button leads on into the shop.
void world_manager::show_shortage_popup(bool in_is_force) {
    const shop::shop_manager& shop = shop::shop_manager::getInstance();
    if (in_is_force)
        shop.show_ruby_shortage_popup();
    else
        shop.show_gold_shortage_popup();
}

bool world_manager::unlock_success(std::int32_t in_world_level) {
    if (0 > in_world_level ||
        !info::world_info_manager::getInstance().set_unlock(static_cast<std::uint32_t>(in_world_level), true, true))
        return false;
    // Sent after set_unlock has changed and saved the record, so listeners already find the world
    // open.
    game::game_manager::getInstance().dispatch_event(EVENT_UNLOCK_WORLD);
    return true;
}

bool world_manager::can_reach_worldmap_scene() const {
    // The order matters: the scene function is tested before it is called, and it is called only
    // while the world screen is the current one. A first layer that exists is taken as the sign
    // that the scene is up.
    const auto& screens = common_lib::stage::stage_manager::getInstance();
    return screens && common_lib::stage::stage_enum::ID_WORLD == screens->current_stage_id() && worldmap_scene_ &&
           worldmap_scene_(SCENE_FIRST_HIDDEN);
}

bool world_manager::hide_worldmap_obj() {
    // Counted even when the scene cannot be reached, so that each later show still has its match.
    // With two hides and two shows the count runs 1, 2, 1, 0: the first call hides and the last
    // one shows.
    ++hide_count_;
    if (1 != hide_count_ || !can_reach_worldmap_scene()) return false;
    for (unsigned layer = SCENE_FIRST_HIDDEN; SCENE_MAX > layer; ++layer) {
        rt::display_object* container = worldmap_scene_(layer);
        if (!container || !container->visible()) return false;
        container->set_visible(false);
    }
    return true;
}

bool world_manager::show_worldmap_obj() {
    --hide_count_;
    if (0 != hide_count_) {
        // A show without a hide brings the count to -1; put back to 0, it lets the next hide reach
        // 1 and take effect.
        if (0 > hide_count_) hide_count_ = 0;
        return false;
    }
    if (!can_reach_worldmap_scene()) return false;
    for (unsigned layer = SCENE_FIRST_HIDDEN; SCENE_MAX > layer; ++layer)
        if (rt::display_object* container = worldmap_scene_(layer)) container->set_visible(true);
    return true;
}

bool world_manager::dispatch_receive_world_reward(std::int32_t in_world_level) {
    rt::payload_record record{{"level", in_world_level}};
    common_lib::event::common_event event(EVENT_RECEIVE_WORLD_REWARD, std::move(record));
    // Dispatched on this manager, so listeners must register here; the unlock event goes through
    // the game manager instead.
    dispatch(event);
    return true;
}

std::int32_t world_manager::current_world_level() const {
    if (!current_world_) return -1;
    // The level is read from the progress record, not the table row, and asking makes the record
    // if there was none.
    return info::world_info_manager::getInstance().get_level(current_world_->index());
}

}  // namespace logic::world
