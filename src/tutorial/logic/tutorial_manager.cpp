/*
 * Decides when a tutorial starts, drives it step by step and takes it down again. The three
 * trigger checks turn a world and stage into a help number or directly into a type, and both ways
 * end in start, which builds the overlay and mask and shows step 0. From there show and next_step
 * move the step on until the script has no further one, and end clears the state, drops the
 * overlay and tells the game bus. A non-zero current type together with a live overlay means
 * "playing", and nearly every entry point tests that first.
 */
#include "tutorial/logic/tutorial_manager.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_enum.h"
#include "common_lib/owner/owners.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/reward/reward_data.h"
#include "logic/reward/reward_enum.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/world/data/world_data.h"
#include "logic/world/info/world_info_manager.h"
#include "runtime/core/loop.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/ui/gpu_mask.h"
#include "tutorial/ui/tutorial.h"

namespace tutorial::logic {

namespace {

using E = tutorial_enum;
using ::logic::help::help_type;

// The scripts are given once for every player, so the application keeps them.
using script_table = std::map<std::uint32_t, tutorial_manager::script_factory>;
script_table& scripts() {
    return common_lib::owner::application().get<script_table>([] { return std::make_unique<script_table>(); });
}

// One row of a story table. The level is a world level in the first three tables and a global
// stage level in STAGE_END_STORIES. The help value is a help number, not a tutorial type: world 1
// opens with help 25, while TYPE_WORLD1_START is 2, and start_story converts between them.
struct level_story {
    std::int32_t level;
    std::uint32_t help;
};

// The story that opens each world on the map.
constexpr std::array<level_story, 8> WORLD_START_STORIES{{
    {1, 25}, {2, 27}, {3, 29}, {4, 32}, {5, 50}, {6, 57}, {7, 68}, {8, 83},
}};
// The story that ends each world when its boss stage is cleared.
constexpr std::array<level_story, 8> WORLD_END_STORIES{{
    {1, 26}, {2, 28}, {3, 31}, {4, 33}, {5, 51}, {6, 63}, {7, 76}, {8, 91},
}};
// The story before the boss stage of worlds 3, 6 and 7.
constexpr std::array<level_story, 3> BOSS_READY_STORIES{{{3, 30}, {6, 62}, {7, 75}}};
// The stories of single stages, by global stage level, told on their clear.
constexpr std::array<level_story, 21> STAGE_END_STORIES{{
    {E::STAGE_WORLD5_MISS1, 52},     {E::STAGE_WORLD5_MISS2, 53},       {E::STAGE_WORLD5_MISS3, 54},
    {E::STAGE_WORLD5_MISS4, 55},     {E::STAGE_WORLD6_APPEAR_LILY, 58}, {E::STAGE_WORLD6_APPEAR_PENNY, 59},
    {E::STAGE_WORLD6_FIND_FLOWER, 60}, {E::STAGE_WORLD6_GO_NIGHTMARE, 61}, {E::STAGE_WORLD7_JACK, 69},
    {E::STAGE_WORLD7_TOM1, 70},      {E::STAGE_WORLD7_TOM2, 71},        {E::STAGE_WORLD7_TOM3, 72},
    {E::STAGE_WORLD7_TOM4, 73},      {E::STAGE_WORLD7_CHARLIE, 74},     {E::STAGE_WORLD8_ZIZI, 85},
    {E::STAGE_WORLD8_PUMPKIN1, 86},  {E::STAGE_WORLD8_PUMPKIN2, 87},    {E::STAGE_WORLD8_PUMPKIN3, 88},
    {E::STAGE_WORLD8_WITCH, 89},
}};
// Kept out of the tables because its trigger has a condition of its own: stage level 20 must also
// pass the clear test before the story is tried.
constexpr std::uint32_t HELP_CARD_COMPOSE = 95;

// Returns the help number of the first row with that level, or 0 when no row fits, which
// start_story takes as "no story". For BOSS_READY_STORIES, level 6 gives 62 and level 4 gives 0.
template <std::size_t N>
std::uint32_t help_of(const std::array<level_story, N>& in_table, std::int32_t in_level) {
    const auto found = std::find_if(in_table.begin(), in_table.end(),
                                    [in_level](const level_story& in_row) { return in_row.level == in_level; });
    return in_table.end() == found ? 0 : found->help;
}

// The world tables are keyed by level, while a world carries its index, so the index has to be
// translated before a lookup.
std::int32_t level_of(const ::logic::world::data::world_data& in_world) {
    return ::logic::world::info::world_info_manager::getInstance().get_level(in_world.index());
}

// Compares stage indexes, not stage levels. A world without a root stage gives false; is_boss
// treats a missing boss stage the same way.
bool is_root(const ::logic::world::data::world_data& in_world, std::int32_t in_stage_index) {
    return in_world.root_stage() && in_world.root_stage()->index() == in_stage_index;
}

bool is_boss(const ::logic::world::data::world_data& in_world, std::int32_t in_stage_index) {
    return in_world.boss_stage() && in_world.boss_stage()->index() == in_stage_index;
}

}  // namespace

// The instance belongs to the account owner, unlike the script table, which belongs to the
// application and so is not tied to one player. The constructor is public because make_unique has
// to reach it; the private guard type marks it as not meant for other callers.
tutorial_manager& tutorial_manager::getInstance() {
    return common_lib::owner::account().get<tutorial_manager>(
        [] { return std::make_unique<tutorial_manager>(guard{}); });
}

// A player who leaves mid-lesson takes the lesson along; nothing is told,
// but the overlay and the mask leave the screen with it.
tutorial_manager::~tutorial_manager() {
    if (tutorial_) {
        tutorial_->clear();
        tutorial_->remove_from_parent();
    }
    if (gpu_mask_) {
        gpu_mask_->clear();
        gpu_mask_->remove_from_parent();
    }
}

// A second factory for the same type replaces the first.
void tutorial_manager::add_script(std::uint32_t in_type, script_factory in_factory) {
    scripts()[in_type] = std::move(in_factory);
}

bool tutorial_manager::has_script(std::uint32_t in_type) { return scripts().contains(in_type); }

std::unique_ptr<type::type_abstract> tutorial_manager::make_script(std::uint32_t in_type, ui::tutorial& in_tutorial) {
    const auto found = scripts().find(in_type);
    if (scripts().end() == found || !found->second) return nullptr;
    return found->second(in_tutorial);
}

type::type_abstract* tutorial_manager::script() const { return tutorial_ ? tutorial_->script() : nullptr; }

bool tutorial_manager::make_overlay() {
    const auto& layers = common_lib::layer::gpu::layer_manager::getInstance();
    using common_lib::layer::layer_enum;
    // Both layers are checked before anything is built, so a failure leaves both pointers null and
    // a later start can try again.
    if (!layers->get_layer(layer_enum::LAYER_TUTORIAL) || !layers->get_layer(layer_enum::LAYER_TUTORIAL_MASK))
        return false;
    // The mask comes first because the overlay is constructed with a reference to it. For the same
    // reason the mask must not be freed while the overlay is still in use.
    gpu_mask_ = std::make_shared<ui::gpu_mask>();
    layers->add_obj(layer_enum::LAYER_TUTORIAL_MASK, gpu_mask_);
    gpu_mask_->init();
    tutorial_ = std::make_shared<ui::tutorial>(*this, *gpu_mask_);
    // Hidden before it joins the layer, so nothing appears until a step is shown.
    tutorial_->hide();
    layers->add_obj(layer_enum::LAYER_TUTORIAL, tutorial_);
    return true;
}

bool tutorial_manager::start(std::uint32_t in_type, rt::payload in_info) {
    // A running tutorial is never replaced: a second start is refused, and the caller has to end
    // the first one.
    if (E::TYPE_NONE == in_type || is_playing()) return false;
    // A type without a script would block the screen with nothing to show.
    if (!has_script(in_type)) return false;
    if (!tutorial_ && !make_overlay()) return false;
    // The type is recorded only after this succeeds, so is_playing still answers false during the
    // call, and a failure needs no more than dropping the overlay.
    if (!tutorial_->init_type(in_type, std::move(in_info))) {
        drop_overlay();
        return false;
    }
    // Set before init, because init may end the lesson. Written afterwards, these lines would
    // record a type whose overlay is already gone.
    current_type_ = in_type;
    current_step_ = 0;
    tutorial_->init();
    // The atlas may have failed at once and ended the lesson already.
    if (!is_playing()) return true;
    return show(0);
}

bool tutorial_manager::show(std::uint32_t in_step, rt::payload in_data) {
    if (!is_playing()) return false;
    // next_step counts on from here: after show(5) it goes to step 6.
    current_step_ = in_step;
    // The overlay may end the lesson inside the step: keep the mask.
    const std::shared_ptr<ui::gpu_mask> mask = gpu_mask_;
    show_now(in_step, in_data);
    mask->show();
    return true;
}

// Draws a step without touching the step counter or the mask, so a delayed step can use it when
// its timer fires.
void tutorial_manager::show_now(std::uint32_t in_step, const rt::payload& in_data) {
    if (tutorial_) tutorial_->show(in_step, in_data);
}

bool tutorial_manager::next_step(double in_delay_ms, rt::payload in_data) {
    if (!is_playing()) return false;
    // The counter moves at once, even when the picture is delayed. From step 3 with a delay of
    // 500, current_step() already gives 4 while step 3 is still on the screen, and another call in
    // that time goes on to 5.
    ++current_step_;
    // The end does not wait for the delay: once the script has no such step, the tutorial ends
    // inside this call.
    if (!tutorial_->is_playing(current_step_)) return end();
    if (0 >= in_delay_ms) {
        show_now(current_step_, in_data);
        return true;
    }
    // The timer belongs to this tutorial: end cancels it, so it never shows
    // a step of a lesson that is over or of the one after it.
    const std::uint32_t step = current_step_;
    step_timers_.push_back(rt::loop::current().call_after_ms(in_delay_ms, [this, step, data = std::move(in_data)] {
        if (is_playing()) show_now(step, data);
    }));
    return true;
}

bool tutorial_manager::end() {
    if (!tutorial_) return false;
    // With the type back at 0, is_playing is false for whatever runs during the teardown, so show
    // and next_step called from there do nothing.
    current_type_ = 0;
    current_step_ = 0;
    // What belongs to this lesson goes before anyone hears of its end, so a
    // listener that starts the next one starts it clean.
    step_timers_.clear();
    tile_swap_info_vec_.reset();
    tile_highlight_info_.reset();
    drop_overlay();
    ::logic::game::game_bus::dispatch_event(::logic::game::game_enum::EVENT_TOTURIAL_END);
    return true;
}

void tutorial_manager::drop_overlay() {
    // Moving the pointers out first leaves the members null before clear runs, so a nested call to
    // end returns false instead of tearing down twice.
    std::shared_ptr<ui::tutorial> overlay = std::move(tutorial_);
    std::shared_ptr<ui::gpu_mask> mask = std::move(gpu_mask_);
    if (overlay) {
        overlay->clear();
        overlay->remove_from_parent();
    }
    if (mask) {
        mask->clear();
        mask->remove_from_parent();
    }
    // The lesson often ends inside one of its own steps, or in a touch on
    // the mask: what runs them is freed once that call is over.
    rt::loop::current().post([overlay = std::move(overlay), mask = std::move(mask)] {});
}

// Raised whether or not a tutorial runs, and without changing the step. Listeners added through
// listen_state_change receive it, as both use the same event type.
void tutorial_manager::dispatch_state_change_event(std::uint32_t in_state) {
    raise(::logic::help::tutorial_state_change{in_state});
}

rt::subscription tutorial_manager::listen_state_change(
    std::function<void(const ::logic::help::tutorial_state_change&)> in_fn) {
    return on<::logic::help::tutorial_state_change>(std::move(in_fn));
}

bool tutorial_manager::is_playing(std::uint32_t in_type) const {
    if (E::TYPE_NONE == current_type_ || !tutorial_) return false;
    // With type 0 a running tutorial of whatever type counts; otherwise the type must match.
    return E::TYPE_NONE == in_type || current_type_ == in_type;
}

bool tutorial_manager::is_playing_game_tuto() const {
    return is_playing(E::TYPE_WORLD1_START) || is_playing(E::TYPE_MOVE_COUNT);
}

// The script is asked about current_step_, so while a delayed step is pending the answer is
// already that of the coming step. is_teaching_match works the same way.
bool tutorial_manager::is_waiting_for_screen() const {
    return is_playing() && script() && script()->waits_for_screen(current_step_);
}

bool tutorial_manager::is_teaching_match() const {
    return is_playing() && script() && script()->teaches_match(current_step_);
}

bool tutorial_manager::is_playing_drag_tuto() const { return is_playing(E::TYPE_MOVE_COUNT); }

bool tutorial_manager::is_tile_swap_info_right(std::uint32_t in_tile_x, std::uint32_t in_tile_y,
                                               std::uint32_t in_move_dir) const {
    // No list and an empty list both give false, just like a wrong move. Otherwise one matching
    // guide is enough.
    if (!tile_swap_info_vec_) return false;
    return std::any_of(tile_swap_info_vec_->begin(), tile_swap_info_vec_->end(),
                       [&](const tile_swap_guide_data& in_guide) {
                           return in_guide.is_right(in_tile_x, in_tile_y, in_move_dir);
                       });
}

bool tutorial_manager::is_tile_highlight_info_right(std::uint32_t in_tile_x, std::uint32_t in_tile_y) const {
    if (!tile_highlight_info_) return false;
    return tile_highlight_info_->first == in_tile_x && tile_highlight_info_->second == static_cast<std::int32_t>(in_tile_y);
}

void tutorial_manager::set_swap_info(const std::vector<tile_swap_guide_data>& in_guides) {
    if (!tile_swap_info_vec_) tile_swap_info_vec_.emplace();
    // Adds to the guides already there: two guides followed by one more leave three allowed moves.
    // Call reset_swap_info first to replace them.
    tile_swap_info_vec_->insert(tile_swap_info_vec_->end(), in_guides.begin(), in_guides.end());
}

void tutorial_manager::reset_swap_info() {
    if (tile_swap_info_vec_) tile_swap_info_vec_->clear();
}

bool tutorial_manager::set_highlight_info(std::uint32_t in_tile_x, std::int32_t in_tile_y) {
    tile_highlight_info_ = std::make_pair(in_tile_x, in_tile_y);
    return true;
}

bool tutorial_manager::reset_highlight_info() {
    if (!tile_highlight_info_) return false;
    tile_highlight_info_ = std::make_pair(0u, 0);
    return true;
}

bool tutorial_manager::start_story(std::uint32_t in_help_type) {
    if (0 == in_help_type) return false;
    const help_type help{in_help_type};
    // A set flag means the story has been told. With the flag unset, start can still refuse, for
    // example while another tutorial runs.
    if (::logic::help::help_manager::getInstance().is_exist(help)) return false;
    return start(::logic::help::help_enum::convert_to_tuto_type(help));
}

bool tutorial_manager::check_start_story_when_world_start(const ::logic::world::data::world_data* in_world,
                                                          std::int32_t in_stage_index, std::int32_t in_stage_lv) {
    if (!in_world || -1 == in_stage_index) return false;
    // Tested before the root stage. Once level 20 is cleared this branch settles the answer, so if
    // help 95 is already set the result is false and no world story is tried.
    if (E::STAGE_CARD_COMPOSE == in_stage_lv &&
        ::logic::stage_data::info::stage_info_manager::getInstance().is_clear_stage(E::STAGE_CARD_COMPOSE, 0))
        return start_story(HELP_CARD_COMPOSE);
    if (!is_root(*in_world, in_stage_index)) return false;
    return start_story(help_of(WORLD_START_STORIES, level_of(*in_world)));
}

bool tutorial_manager::check_start_story_when_game_ready(const ::logic::world::data::world_data* in_world,
                                                         std::int32_t in_stage_index) {
    if (!in_world || -1 == in_stage_index) return false;
    const std::int32_t level = level_of(*in_world);
    // The first stage always plays as the lesson, however often it is played.
    if (1 == level && is_root(*in_world, in_stage_index)) return start(E::TYPE_WORLD1_START);
    if (is_boss(*in_world, in_stage_index)) {
        const std::uint32_t help = help_of(BOSS_READY_STORIES, level);
        // Worlds without a row go on to the level test below. A world with a row stops here even
        // if its story was already told.
        if (0 != help) return start_story(help);
    }
    // The STAGE constants are levels, so the stage index has to be translated before the
    // comparison.
    const std::int32_t stage_lv = ::logic::stage_data::info::stage_info_manager::getInstance().get_level(
        static_cast<std::uint32_t>(in_stage_index));
    if (E::STAGE_DRAG_MODE == stage_lv) return start(E::TYPE_DRAG_MODE);
    return false;
}

bool tutorial_manager::check_start_story_when_world_end(const ::logic::world::data::world_data* in_world,
                                                        std::int32_t in_stage_index, std::int32_t in_stage_lv,
                                                        const ::logic::reward::reward_data* in_reward) {
    if (!in_world || -1 == in_stage_index || -1 == in_stage_lv) return false;
    // A feature opened by the first clear is taught at once; a stage pays
    // its first-clear reward only once, so no flag is needed.
    if (in_reward) {
        if (::logic::reward::reward_enum::TYPE_OPEN_SURVIVAL_MODE == in_reward->type())
            return start(E::TYPE_SURVIVAL_MODE);
        if (::logic::reward::reward_enum::TYPE_OPEN_CARD_SHOP == in_reward->type()) return start(E::TYPE_CARD_SHOP);
    }
    if (is_boss(*in_world, in_stage_index)) return start_story(help_of(WORLD_END_STORIES, level_of(*in_world)));
    return start_story(help_of(STAGE_END_STORIES, in_stage_lv));
}

}  // namespace tutorial::logic
