/*
 * Builds one map for each world reachable in the world graph, stacks them into a single tall strip
 * and scrolls it. Building starts when the object joins the stage; each map's report counts
 * loading_map_count_ down, and the last one fixes the positions and the scroll range and tells the
 * owner. From then on refresh() finds the stage to play and sets the play marker, the falling
 * stars, the heroine and the scroll from it, or takes her to the next world's gate once the boss
 * stage holds stars. update() runs the glide and the culling, and clear() takes everything down
 * once.
 */
#include "stages/world/worldmap/worldmap.h"

#include <cmath>
#include <set>

#include "logic/all_world/local_data.h"
#include "logic/enums.h"
#include "logic/friend/friend_connect_manager.h"
#include "logic/friend/friend_manager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/local_data.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/world_manager.h"
#include "obj/character/runaway/zizi.h"
#include "runtime/core/loop.h"
#include "runtime/display/display_object.h"
#include "runtime/display/touch.h"
#include "stages/game/effect/pop_effect.h"
#include "stages/world/stage_world.h"
#include "stages/world/world_start_story.h"
#include "stages/world/worldmap/character.h"
#include "stages/world/worldmap/map/deco/chaser.h"
#include "stages/world/worldmap/map/gate/gate.h"
#include "stages/world/worldmap/map/map_abstract.h"
#include "stages/world/worldmap/map/map_factory.h"
#include "stages/world/worldmap/scene/scene.h"
#include "stages/world/worldmap/scene/scene_enum.h"
#include "stages/world/worldmap/stage_btn/play_stage.h"
#include "stages/world/worldmap/stage_btn/stage_btn.h"
#include "stages/world/worldmap/util/util_scroll.h"
#include "ui/figure/friend/companion.h"
#include "ui/figure/friend/friend_list.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"

namespace stages::world::worldmap {

using logic::enums;
using scene::scene_enum;

worldmap::worldmap(stage_world* in_owner) : owner_(in_owner) {
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        added_.reset();
        init();
    });
}

worldmap::~worldmap() { clear(); }

// scene_ has to come first, because the marker, the heroine, her companions and the effect are all
// added to its layers.
void worldmap::init() {
    set_scale(1);
    scene_ = std::make_shared<scene::scene>();
    add_child(scene_);
    factory_ = std::make_unique<map::map_factory>();
    build_maps();
    play_stage_btn_ = std::make_shared<stage_btn::play_stage>();
    scene_->add_child(scene_enum::SCENE_PLAY_STAGE_BTN, play_stage_btn_);
    character_ = std::make_shared<character>(this);
    scene_->add_child(scene_enum::SCENE_CHARACTER, character_);
    // Her companions stand in her layer, above her; hidden until the map
    // puts them somewhere.
    friend_list_ = std::make_shared<ui::figure::friend_::friend_list>();
    friend_list_->hide();
    scene_->add_child(scene_enum::SCENE_CHARACTER, friend_list_);
    pop_effect_ = std::make_shared<stages::game::effect::pop_effect>();
    scene_->add_child(scene_enum::SCENE_TOP, pop_effect_);
    util_scroll_ = std::make_unique<util::util_scroll>(self<rt::container>());
    world3_gate_pos_y_ = enums::HEIGHT - WORLD3_GATE_OFFSET;
    bg_loading_count_ = 0;
    // Tables from which no map can be made must not leave the screen
    // waiting for a report that never comes.
    if (0 == loading_map_count_) {
        // Put off through the loop so that the owner is not called from within init().
        // complete_load_worldmap() cannot stand in here, since it returns false at a count of 0.
        // The handle is kept so that clear() can cancel the call.
        no_map_report_ = rt::loop::current().call_after_ms(0, [this] {
            if (owner_) owner_->complete_load_worldmap();
        });
    }
}

void worldmap::build_maps() {
    const logic::all_world::all_world_data& graph = logic::all_world::local_data::getInstance().data();
    logic::world::connection_data* root = graph.root_world();
    // Without a root world the graph cannot be walked; a table that still has rows gets the map of
    // world 0 alone.
    if (!root) {
        if (graph.connect_data().size() > 0) build_map(0);
        return;
    }
    // Depth first from the root, each world once, so two paths to a world
    // or a circle in the data cannot make a second map or an endless walk.
    std::set<const logic::world::connection_data*> visited;
    std::vector<logic::world::connection_data*> stack{root};
    while (!stack.empty()) {
        logic::world::connection_data* node = stack.back();
        stack.pop_back();
        if (!visited.insert(node).second) continue;
        build_map(node->index());
        const auto& next = node->next_vec();
        // Pushed in reverse so that the first successor is popped first: for successors A and B
        // the stack gets B, then A, and A with all that follows it is built before B. This order
        // matters beyond the walk, as refresh_map_pos() stacks the maps in the order of map_vec_.
        for (auto it = next.rbegin(); next.rend() != it; ++it) stack.push_back(*it);
    }
}

// A negative index, a level of 0 or less, or a world the factory makes nothing for adds no map and
// no count, so no report is waited for. The count rises only after make() has returned, so a map
// must report later than its own making.
void worldmap::build_map(std::int32_t in_world_index) {
    if (0 > in_world_index) return;
    const std::int32_t level = logic::world::info::world_info_manager::getInstance().get_level(in_world_index);
    if (0 >= level) return;
    std::unique_ptr<map::map_abstract> made = factory_->make(this, in_world_index, static_cast<std::uint32_t>(level));
    if (!made) return;
    ++loading_map_count_;
    map_vec_.push_back(std::move(made));
}

// To be called once for each map made. With three maps the first two calls return false and the
// third does the work and returns true; a call beyond that finds the count at 0 and changes
// nothing.
bool worldmap::complete_load_worldmap() {
    if (0 == loading_map_count_) return false;
    if (0 < --loading_map_count_) return false;
    // On a phone too slow to have built every piece by now, the rest now.
    build_steps_.finish();
    total_height_ = refresh_map_pos();
    if (util_scroll_) {
        // At y 0 the strip's bottom is in view; moving it down by its height less one screen
        // brings its top into view. The range is known only now, as it needs the height of every
        // map.
        util_scroll_->set_max_y(total_height_ - enums::HEIGHT);
        util_scroll_->set_min_y(0);
    }
    if (owner_) owner_->complete_load_worldmap();
    return true;
}

// A piece may run well after this call, at the latest with the last map's report, so what it
// captures must live until then or until clear() empties the queue.
void worldmap::build_later(std::function<void()> in_piece) { build_steps_.add(std::move(in_piece)); }

// Each map is told the summed height of those before it: maps 3000 and 2500 high get 0 and 3000,
// and the total returned is 5500. The background is placed before the objects.
double worldmap::refresh_map_pos() {
    double total = 0;
    for (const auto& each : map_vec_) {
        each->refresh_bg_pos(total);
        each->refresh_obj_pos();
        total += each->height();
    }
    return total;
}

void worldmap::add_event() {
    start_scroll();
    touch_ = add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) { on_touch(in_event); });
    // The true marks the refresh as following an unlock, which makes it ask for the world's
    // opening story and is passed on to the heroine's move.
    unlock_ = logic::game::game_bus::getInstance().add_listener(logic::game::game_enum::EVENT_UNLOCK_WORLD,
                                                                [this](rt::event&) { refresh(true); });
}

// A glide under way is not ended here, only the listening; stop_scroll() ends both.
void worldmap::remove_event() {
    if (util_scroll_) util_scroll_->remove_event();
    scroll_stop_.reset();
    listening_scroll_ = false;
    touch_.reset();
    unlock_.reset();
}

void worldmap::start_scroll() {
    if (!util_scroll_) return;
    util_scroll_->add_event();
    // May be called again while already listening: the check keeps a second listener from being
    // added, which would cull twice for one stop.
    if (!scroll_stop_.active())
        scroll_stop_ = util_scroll_->add_listener(util::util_scroll::EVENT_STOP, [this](rt::event& in_event) {
            on_scroll_stop(in_event.data["data"].as_bool());
        });
    // Tells refresh_pos() whether a clamp's stop event will reach on_scroll_stop().
    listening_scroll_ = true;
}

void worldmap::stop_scroll() {
    if (!util_scroll_) return;
    // Ends the glide too, which update() would otherwise carry on without any touch listener. It
    // raises no EVENT_STOP, so no culling comes from it.
    util_scroll_->stop();
    util_scroll_->remove_event();
    scroll_stop_.reset();
    listening_scroll_ = false;
}

// The value is false for a plain tap, which has not moved the map and needs no culling.
void worldmap::on_scroll_stop(bool in_value) {
    if (in_value) force_culling();
}

// A touch that ends without scrolling folds the friends' faces of the
// maps whose buttons are shown.
void worldmap::on_touch(rt::event& in_event) {
    if (!rt::get_touch(in_event, this, rt::touch_phase::ended) || is_moving_scroll()) return;
    const auto root = logic::game::game_manager::getInstance().gpu_root();
    if (root && !root->touchable()) return;
    for (const auto& each : map_vec_) each->fold_friend_list();
}

// Does nothing until the friends' stages have arrived. Every map is reset before the first face is
// added, and each friend goes to the first map that accepts him; one that no map accepts is left
// out. The result tells only whether there are friends, not whether a face was placed.
bool worldmap::refresh_friend_challenge_stage() {
    if (!logic::friend_::friend_connect_manager::getInstance().did_get_friends_stage_ans()) return false;
    for (const auto& each : map_vec_) each->reset_friend_info();
    const auto& friends = logic::friend_::friend_manager::getInstance().get_installed_friends();
    for (const logic::friend_::friend_data& each : friends)
        for (const auto& map : map_vec_)
            if (map->add_friend_info(&each)) break;
    return !friends.empty();
}

bool worldmap::is_moving_scroll() const { return util_scroll_ && util_scroll_->is_moving(); }

void worldmap::update(double in_seconds) {
    // Adding a movement to NaN gives NaN again, so a lost y would never recover by scrolling. It
    // is set anew from the heroine's place, and the glide waits for the next frame.
    if (std::isnan(x()) || std::isnan(y())) {
        refresh_pos();
        return;
    }
    // While she walks the glide is held, not dropped: its velocity stays and it goes on once she
    // stands.
    if (util_scroll_ && !(character_ && character_->is_moving())) util_scroll_->update(in_seconds);
    frame_culling();
    // Stored after the culling, so that frame_culling() still finds the earlier y in prev_y_.
    prev_y_ = y();
    has_prev_y_ = true;
}

// Scrolls so that the heroine stands at WORLDMAP_Y_OFFSET in the parent's frame: with her at y
// -3000 the map's y becomes the offset plus 3000. Near either end of the strip the range wins and
// she stands off that line.
bool worldmap::refresh_pos() {
    if (!character_) return false;
    set_y(WORLDMAP_Y_OFFSET - character_->y());
    prev_y_ = y();
    has_prev_y_ = true;
    const bool clamped = util_scroll_ && util_scroll_->check_out_of_region();
    // A clamp raised the stop that culls, unless nobody listened.
    if (!clamped || !listening_scroll_) force_culling();
    return true;
}

// The order is needed: the challenge stage sets current_stage_btn_, the heroine's place is read
// from that button, and the scroll is read from her place.
void worldmap::refresh(bool in_just_unlocked) {
    for (const auto& each : map_vec_) each->refresh();
    refresh_challenge_stage();
    refresh_character_pos(in_just_unlocked);
    refresh_pos();
}

// Moves the previous index on first, since play_star_fall() needs both ends of the step. A
// negative index means there is no stage to play and only hides the marker; an index without a row
// or a button returns early and leaves the current button as it was.
void worldmap::refresh_challenge_stage() {
    using logic::stage_data::stage_data_manager;
    prev_challenge_stage_index_ = current_challenge_stage_index_;
    current_challenge_stage_index_ = stage_data_manager::getInstance().challenge_stage_index();
    if (0 > current_challenge_stage_index_) {
        if (play_stage_btn_) play_stage_btn_->hide();
        return;
    }
    auto* row = logic::stage_data::local_data::getInstance().get_data_using_index(
        static_cast<std::uint32_t>(current_challenge_stage_index_));
    if (!row) return;
    stage_data_manager::getInstance().set_current_stage(row);
    play_star_fall();
    std::shared_ptr<stage_btn::stage_btn> button = get_stage_btn(current_challenge_stage_index_);
    if (!button) return;
    set_current_stage_btn(button);
    // Stars on the challenge stage itself mean it has been played already, so the marker has
    // nothing to point at.
    if (0 < logic::stage_data::info::stage_info_manager::getInstance().get_star(
                static_cast<std::uint32_t>(current_challenge_stage_index_))) {
        // A marker left by an earlier refresh must not stay on a stage
        // that is no longer the one to play.
        if (play_stage_btn_) play_stage_btn_->hide();
        return;
    }
    if (!play_stage_btn_) return;
    const logic::util::position pos = button->world_pos();
    play_stage_btn_->set_position(pos.x - PLAY_MARKER_OFFSET, pos.y - PLAY_MARKER_OFFSET);
    play_stage_btn_->set_info(button->level(), false);
    // Held weakly so that the marker's callback does not keep the button alive after its map is
    // cleared; a tap then does nothing.
    std::weak_ptr<stage_btn::stage_btn> weak = button;
    play_stage_btn_->show([weak] {
        if (auto target = weak.lock()) target->click_btn();
    });
    button->hide_star();
}

// Follows the first successors from the previous challenge stage up to, but not including, the
// current one. With 4 before, 7 now and a chain 4, 5, 6, 7, the figures of 4, 5 and 6 are hidden
// at once and land after 0, 1 and 2 times STAR_FALL_STEP_MS. On the first refresh the previous
// index is -1 and nothing falls.
void worldmap::play_star_fall() {
    if (-1 == prev_challenge_stage_index_ || prev_challenge_stage_index_ == current_challenge_stage_index_) return;
    const logic::world::data::world_data* world = logic::world::world_manager::getInstance().current_world();
    if (!world) return;
    logic::world::connection_data* node = world->get_connect_data_using_index(prev_challenge_stage_index_);
    // The previous stage may not belong to the current world; the walk then begins at this world's
    // root stage.
    if (!node) node = world->root_stage();
    std::set<const logic::world::connection_data*> visited;
    double delay = 0;
    // visited ends the walk if the data runs in a circle, and a null successor ends it at the last
    // stage.
    while (node && visited.insert(node).second && node->index() != current_challenge_stage_index_) {
        std::shared_ptr<stage_btn::stage_btn> button = get_stage_btn(node->index());
        if (!button) break;
        button->hide_star();
        std::weak_ptr<stage_btn::stage_btn> weak = button;
        star_fall_timers_.push_back(rt::loop::current().call_after_ms(delay, [weak] {
            if (auto target = weak.lock()) target->play_star_fall_ani();
        }));
        delay += STAR_FALL_STEP_MS;
        node = node->first_next();
    }
}

// The gate has the first say: when refresh_next_world_door() returns true, the stage button no
// longer decides where she stands.
void worldmap::refresh_character_pos(bool in_just_unlocked) {
    if (refresh_next_world_door()) return;
    if (!current_stage_btn_) return;
    // A world just unlocked asks for its opening story before she sets off;
    // world 3's places her itself, before the gate, so she stays there.
    if (in_just_unlocked && ask_world_start_story() && 3 == logic::world::world_manager::getInstance().current_world_level())
        return;
    // She stands up and to the right of the button: one at (200, -1000) puts her at (250, -1050).
    // Her companions are shown only before a gate, so they are hidden here.
    const logic::util::position pos = current_stage_btn_->world_pos();
    set_character_pos(pos.x + stage_btn::stage_btn::CHARACTER_POS_OFFSET_X,
                      pos.y + stage_btn::stage_btn::CHARACTER_POS_OFFSET_Y, false, in_just_unlocked);
    set_visible_friend_list(false);
}

bool worldmap::set_character_pos(double in_x, double in_y, bool in_direct, bool in_just_unlocked) {
    if (!character_) return false;
    if (character_->x() == in_x && character_->y() == in_y) return false;
    // A position of (0, 0) is taken as not yet placed. She is then put there with the direct flag
    // whatever the caller asked, so the first placing does not start from the map's origin.
    if (0 == character_->x() && 0 == character_->y()) return character_->set_pos(in_x, in_y, true);
    return character_->set_pos(in_x, in_y, in_direct, in_just_unlocked);
}

// Gives the waiting places before the gate into world in_level, or nothing when there is no map of
// the world below it. y grows downward, so the fixed places for levels 2 to 4 are counted up from
// the screen height.
std::optional<worldmap::gate_place> worldmap::gate_place_of(std::int32_t in_level) const {
    const double h = enums::HEIGHT;
    const double g = world3_gate_pos_y_;
    switch (in_level) {
        case 2: return gate_place{420, h - 2070, 345, h - 1930, 505, h - 1950};
        case 3: return gate_place{295, g, 295, g + 120, 305, g + 225};
        case 4: return gate_place{400, h - 7310, 410, h - 7180, 380, h - 7070};
        default: break;
    }
    // Later worlds follow our own maps, which are taller than the table of
    // the first four assumes: the heroine waits just below the top edge of
    // the last world she can reach.
    const map::map_abstract* below = get_map_using_world_level(in_level - 1);
    // One level past the last map is allowed, because she can also wait at the end of the last
    // world. With a top edge at -9000 the three places are (330, -8800), (230, -8710) and (440,
    // -8690).
    if (!below || in_level > static_cast<std::int32_t>(map::map_factory::MAX_WORLD_LEVEL) + 1) return std::nullopt;
    const double top = below->top_y();
    return gate_place{330, top + 200, 230, top + 290, 440, top + 310};
}

// Does nothing for a level without a place, so she and her companions stay as they are.
void worldmap::place_before_gate(std::int32_t in_level) {
    const std::optional<gate_place> place = gate_place_of(in_level);
    if (!place) return;
    set_character_pos(place->x, place->y);
    if (!friend_list_) return;
    friend_list_->set_item_pos(ui::figure::friend_::friend_list::TYPE_COOK, place->cook_x, place->cook_y);
    friend_list_->set_item_pos(ui::figure::friend_::friend_list::TYPE_LOCK_KILLER, place->killer_x, place->killer_y);
    set_visible_friend_list(true);
}

bool worldmap::set_visible_friend_list(bool in_visible) {
    if (!friend_list_) return true;
    if (in_visible) {
        friend_list_->show();
        friend_list_->set_view(true);
    } else {
        friend_list_->hide();
    }
    return true;
}

// Made on first use and then reused; null while there is no scene_ to hold it. The pointer stays
// owned by the map and must not be kept past clear_zizi().
obj::character::runaway::zizi* worldmap::init_zizi() {
    if (!zizi_ && scene_) {
        zizi_ = std::make_shared<obj::character::runaway::zizi>();
        scene_->add_child(scene_enum::SCENE_CHARACTER, zizi_);
    }
    return zizi_.get();
}

bool worldmap::clear_zizi() {
    if (!zizi_) return false;
    zizi_->clear();
    zizi_->remove_from_parent();
    zizi_.reset();
    return true;
}

// Applies only when the challenge stage is a boss stage that already holds stars. True means the
// gate has settled the matter and she is not to be sent to the stage button; false hands the
// choice back to refresh_character_pos().
bool worldmap::refresh_next_world_door() {
    using logic::stage_data::stage_data_manager;
    if (0 > current_challenge_stage_index_) return false;
    if (!stage_data_manager::getInstance().is_boss_stage(current_challenge_stage_index_)) return false;
    auto* row = logic::stage_data::local_data::getInstance().get_data_using_index(
        static_cast<std::uint32_t>(current_challenge_stage_index_));
    if (!row) return false;
    if (0 == logic::stage_data::info::stage_info_manager::getInstance().get_star(
                 static_cast<std::uint32_t>(current_challenge_stage_index_)))
        return false;
    if (!logic::world::world_manager::getInstance().current_world()) return false;
    const std::int32_t next_level = logic::world::world_manager::getInstance().current_world_level() + 1;
    const std::int32_t next_index =
        logic::world::info::world_info_manager::getInstance().get_index(static_cast<std::uint32_t>(next_level));
    // No world is listed for the next level: she waits at the end of this one, and no gate is
    // touched or book shown.
    if (0 > next_index) {
        place_before_gate(next_level);
        return true;
    }
    map::map_abstract* next_map = get_map_using_world_index(next_index);
    map::gate::gate* next_gate = next_map ? next_map->gate() : nullptr;
    // A listed world without a map or a gate returns false, so she goes to the stage button
    // instead.
    if (!next_gate) return false;
    // Once the world is unlocked the gate opens and her place is left as it is.
    if (logic::world::info::world_info_manager::getInstance().did_unlock(static_cast<std::uint32_t>(next_index))) {
        next_gate->open();
        return true;
    }
    next_gate->close(true);
    place_before_gate(next_level);
    // The way into the second world waits until the card story has been told.
    const bool story_pending = 2 == next_level && !logic::help::help_manager::getInstance().is_exist(
                                                      logic::help::help_enum::TYPE_STORY_CARD_COMPOSE);
    if (!story_pending)
        ui::popup::gpu::popup_manager::getInstance().show(ui::popup::gpu::popup_enums::POPUP_BOOK_COVER,
                                                          rt::payload(next_index));
    return true;
}

bool worldmap::auto_move_chaser() {
    const auto* world = logic::world::world_manager::getInstance().current_world();
    if (!world) return false;
    map::map_abstract* found = get_map_using_world_index(world->index());
    if (!found || !found->chaser()) return false;
    found->chaser()->show();
    return true;
}

// The marker is visible only while the challenge stage still lacks stars, so this opens nothing
// for a stage already played.
bool worldmap::show_challenge_stage_info_popup() {
    if (!play_stage_btn_ || !play_stage_btn_->visible()) return false;
    return play_stage_btn_->show_stage_info_popup();
}

// Asks the maps in turn and takes the first button found; null when no map holds the stage, which
// callers have to check.
std::shared_ptr<stage_btn::stage_btn> worldmap::get_stage_btn(std::int32_t in_stage_index) const {
    for (const auto& each : map_vec_)
        if (auto button = each->get_stage_btn(in_stage_index)) return button;
    return nullptr;
}

map::map_abstract* worldmap::get_map_using_world_index(std::int32_t in_world_index) const {
    for (const auto& each : map_vec_)
        if (each->world_index() == in_world_index) return each.get();
    return nullptr;
}

map::map_abstract* worldmap::get_map_using_world_level(std::int32_t in_world_level) const {
    for (const auto& each : map_vec_)
        if (each->world_level() == in_world_level) return each.get();
    return nullptr;
}

std::uint32_t worldmap::get_total_level() const {
    std::uint32_t total = 0;
    for (const auto& each : map_vec_) total += each->last_level();
    return total;
}

void worldmap::set_current_stage_btn(const std::shared_ptr<stage_btn::stage_btn>& in_button) {
    if (!in_button || in_button == current_stage_btn_) return;
    // hide_star() may have taken the figure off the button while it carried the marker, so it gets
    // the look for its stars back before it is let go.
    if (current_stage_btn_) current_stage_btn_->refresh_btn_type();
    current_stage_btn_ = in_button;
}

void worldmap::show() {
    if (character_) character_->init_character();
    for (const auto& each : map_vec_) each->show_obj();
    set_visible(true);
}

void worldmap::hide() {
    if (character_) character_->clear_character();
    // show() does not bring the marker back; the next refresh does, if its stage still has to be
    // played.
    if (play_stage_btn_) play_stage_btn_->hide();
    for (const auto& each : map_vec_) each->hide_obj(true);
    set_visible(false);
}

// Runs once: the destructor calls it again after an explicit clear, and cleared_ turns that call
// away.
void worldmap::clear() {
    if (cleared_) return;
    cleared_ = true;
    // Listeners, queued pieces and timers go first, so that none of them calls into parts that are
    // already gone.
    remove_event();
    build_steps_.clear();
    no_map_report_.cancel();
    star_fall_timers_.clear();
    for (const auto& each : map_vec_) each->clear();
    map_vec_.clear();
    if (character_) {
        character_->clear();
        character_->remove_from_parent();
        character_.reset();
    }
    if (friend_list_) {
        friend_list_->clear();
        friend_list_->remove_from_parent();
        friend_list_.reset();
    }
    clear_zizi();
    if (play_stage_btn_) {
        play_stage_btn_->clear();
        play_stage_btn_->remove_from_parent();
        play_stage_btn_.reset();
    }
    if (pop_effect_) pop_effect_->remove_from_parent();
    pop_effect_.reset();
    if (util_scroll_) util_scroll_->clear();
    util_scroll_.reset();
    // The scene goes after the parts that stand in its layers have been cleared and taken out.
    if (scene_) {
        scene_->clear();
        scene_->remove_from_parent();
        scene_.reset();
    }
    prev_challenge_stage_index_ = -1;
    current_challenge_stage_index_ = -1;
    prev_y_ = -1;
    has_prev_y_ = false;
    prev_map_bg_info_vec_.clear();
    bg_loading_count_ = 0;
    loading_map_count_ = 0;
    world3_gate_pos_y_ = 0;
    current_stage_btn_.reset();
    factory_.reset();
    // The owner is held as a plain pointer, so it is dropped to keep later calls from reaching it.
    owner_ = nullptr;
}

}  // namespace stages::world::worldmap
