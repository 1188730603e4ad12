/*
 * Moves the heroine across the board's columns and runs what hangs on her: two views, shield, item
 * card, burst, bubbles and move count. The parts are built once, when she first reaches the stage;
 * reset() readies her for a new round and clear() takes everything down for good. Each update()
 * reads her rows, may pick a new column, collects coins, then steps towards the target until
 * arrive() snaps her onto it and looks for the next. Delayed callbacks carry a watch taken from
 * alive_ and check it before touching her, and most methods test their part for null because they
 * may run before init() or after clear().
 */
#include "obj/character/hero/hero.h"

#include <algorithm>
#include <vector>

#include "common_lib/file_loader/file_loader.h"
#include "conf.h"
#include "logic/card/card_manager.h"
#include "logic/dress_room/full_set/full_set_enum.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/enums.h"
#include "logic/item/item_manager.h"
#include "logic/log/log_connect_manager.h"
#include "logic/random_box/random_box_manager.h"
#include "logic/reward/reward_enum.h"
#include "logic/tile/tile_enum.h"
#include "logic/tile/tile_info_manager.h"
#include "obj/character/chaser/chaser.h"
#include "obj/character/hero/bubble_super.h"
#include "obj/character/hero/hero_enum.h"
#include "obj/item/item_factory.h"
#include "obj/item/shield.h"
#include "obj/monster/monster.h"
#include "obj/monster/monster_list.h"
#include "obj/tile/tile.h"
#include "runtime/anim/juggler.h"
#include "runtime/core/loop.h"
#include "runtime/display/display_object.h"
#include "runtime/display/touch.h"
#include "runtime/display/tween_props.h"
#include "runtime/particles/particle_system.h"
#include "runtime/render/bitmap.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "stages/game/effect/dust.h"
#include "stages/game/game_data.h"
#include "stages/game/game_ui/bubble_help/bubble_help.h"
#include "stages/game/game_ui/bubble_help/bubble_help_enum.h"
#include "stages/game/game_ui/move_count/move_count_small.h"
#include "stages/game/ibrain.h"
#include "stages/game/istage_field.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/tile_list.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/logic/type/world1/type_world1_start.h"
#include "ui/figure/body.h"
#include "ui/figure/figure_enum.h"
#include "ui/figure/overview_character_abstract_gpu.h"
#include "ui/popups/new_item/item_card.h"
#include "ui/util/skeleton/armature_set.h"

namespace obj::character::hero {

namespace {
using waypoint_enemy = stages::game::tile::util::waypoint::util_tile_waypoint::enemy;

// The moving enemies as the way-finder weighs them: the cells each covers on
// the board as it stands, where it is drawn and how fast it falls.
std::vector<waypoint_enemy> moving_enemies(stages::game::istage_field& in_owner, double in_board_y) {
    // An enemy without cells is still listed, with its rectangle and velocity but the record's
    // default cells. A missing enemy list gives an empty result.
    std::vector<waypoint_enemy> out;
    const obj::monster::monster_list* enemies = in_owner.monster_list();
    if (!enemies) return out;
    for (const std::shared_ptr<obj::monster::monster>& each : enemies->data()) {
        if (!each) continue;
        waypoint_enemy record;
        record.rect = each->rect();
        record.velocity = each->velocity();
        if (const auto cells = each->calc_tile_info(in_board_y); cells && !cells->empty()) {
            const auto [low_col, high_col] = std::minmax_element(
                cells->begin(), cells->end(), [](const auto& a, const auto& b) { return a.x < b.x; });
            const auto [low_row, high_row] = std::minmax_element(
                cells->begin(), cells->end(), [](const auto& a, const auto& b) { return a.y < b.y; });
            // Width and height are differences between the outermost cells, not counts: an enemy
            // on columns 2 to 3 of row 5 gives x 2, y 5, width 1, height 0.
            record.cells = rt::rect{low_col->x, low_row->y, high_col->x - low_col->x,
                                    high_row->y - low_row->y};
        }
        out.push_back(record);
    }
    return out;
}

// Where her parts hang, relative to her origin. Our skeletons stand on
// their origin (the middle of the feet), so both views put her feet at the
// middle of the bottom of her box: the view's own offset (-30, -25) is
// taken back here.
constexpr double FEET_X = hero_enum::RECT_OFFSET_X + hero_enum::RECT_WIDTH / 2;
constexpr double FEET_Y = hero_enum::POS_OFFSET_Y_BTM;
constexpr double BACK_X = FEET_X - ui::figure::figure_enum::HERO_FRONT_OFFSET_X, BACK_Y = FEET_Y - ui::figure::figure_enum::HERO_FRONT_OFFSET_Y;
// Both views share one spot, so changing from back to front does not shift her.
constexpr double FRONT_X = BACK_X, FRONT_Y = BACK_Y;
constexpr double CARD_X = 33, CARD_Y = -75;
constexpr double SHIELD_X = 45, SHIELD_Y = -30;
constexpr double SUPER_X = 80, SUPER_Y = -50;
constexpr double BURST_X = 70, BURST_Y = -30, BURST_SCALE = 0.5;
// Dust rises at her feet: behind her left edge going right, behind her right going left.
constexpr double DUST_Y = 40, DUST_RIGHT_X = 20, DUST_LEFT_X = 110;
// A stage of this clear type pays bonus gold: her shield never runs out there.
constexpr std::uint32_t CLEAR_TYPE_BONUS_GOLD = 1;
// The card abilities of the card shields.
constexpr int SHIELD_SICKLE = 8;
constexpr int SHIELD_BIG_MONSTER = 12;
constexpr int SHIELD_ALL_MONSTER = 13;
constexpr int KNIGHT_ONE_TILE_SHIELDS = 3;
// The same index makes the shield in the item factory and asks the item manager whether it may be
// used.
constexpr std::uint32_t THUNDER_ITEM = 0;
constexpr int ZIGZAG_LEFT_COL = 1;
constexpr int ZIGZAG_RIGHT_COL = 5;
}  // namespace

// The owner is kept as a bare pointer and is not owned; it must outlive her use of it, which ends
// when clear() sets it to null.
hero::hero(stages::game::istage_field& in_owner) : owner_(&in_owner) {
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        // Dropping the subscription before init() makes the build happen once, even if she is
        // taken off the stage and added again.
        added_.reset();
        init();
    });
}

hero::~hero() = default;

void hero::init() {
    auto me = self<rt::container>();
    front_ = std::make_unique<ui::figure::overview_character_front_gpu>(me, FRONT_X, FRONT_Y);
    back_ = std::make_unique<ui::figure::overview_character_gpu>(me, BACK_X, BACK_Y);
    // The listener is in place before init_armature_set() starts the loading, so a load that
    // finishes at once is not missed.
    back_loaded_ = back_->add_listener(ui::figure::overview_character_abstract_gpu::EVENT_LOADED, [this](rt::event&) {
        if (back_) back_->set_touchble(true);
    });
    front_->init_armature_set();
    back_->init_armature_set();

    item_card_ = std::make_shared<ui::popups::new_item::item_card>();
    item_card_->set_position(CARD_X, CARD_Y);
    item_card_->set_scale(CARD_SCALE);
    item_card_->set_visible(false);
    add_child(item_card_);
    item_card_->set_item(static_cast<std::int32_t>(logic::reward::reward_enum::TYPE_ITEM_THUNDER));

    // The cast yields null when the factory makes nothing or something other than a shield; the
    // shield methods below therefore test shield_ first.
    shield_ = std::dynamic_pointer_cast<obj::item::shield>(
        obj::item::item_factory::getInstance().make(owner_->brain(), THUNDER_ITEM));
    if (shield_) {
        shield_->set_position(SHIELD_X, SHIELD_Y);
        add_child(shield_);
        shield_->hide();
    }

    bubble_super_ = std::make_shared<bubble_super>();
    bubble_super_->set_position(SUPER_X, SUPER_Y);
    add_child(bubble_super_);

    move_count_ = std::make_shared<stages::game::game_ui::move_count::move_count_small>();
    add_child(move_count_);
    bubble_help_ = std::make_shared<stages::game::game_ui::bubble_help::bubble_help>();
    add_child(bubble_help_);

    // Requested now so that the burst is likely ready by the time the shield is first brought in;
    // nothing waits for it.
    load_burst();
    coin_absorption_ = std::make_unique<util_coin_absorption>(*owner_);
    touch_ = add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) { on_touch(in_event); });
}

void hero::load_burst() {
    const std::string base = conf::cdnurl() + logic::enums::IMG_BASE_PATH;
    // The two files may arrive in either order, or after clear(). Each callback checks the watch
    // first, stores its half and lets start_burst_when_ready() see whether the other half is
    // there.
    auto watch = alive_.watch();
    auto& loader = common_lib::file_loader::file_loader::getInstance();
    loader.load_json(base + PARTICLE_PEX, [this, watch](const std::string&, const std::string& in_text) {
        if (!watch) return;
        burst_pex_ = in_text;
        start_burst_when_ready();
    });
    loader.load_img(base + PARTICLE_TEXTURE, [this, watch](const std::string&, const rt::bitmap& in_bitmap) {
        if (!watch || 0 == in_bitmap.width()) return;
        burst_texture_ = rt::texture::from_bitmap(rt::bitmap(in_bitmap));
        start_burst_when_ready();
    });
}

void hero::start_burst_when_ready() {
    // An existing burst ends this at once, so a repeated load_burst() cannot build a second one.
    // An empty description counts as not arrived.
    if (burst_ || burst_pex_.empty() || !burst_texture_) return;
    burst_ = rt::particle_system::from_pex(burst_pex_, burst_texture_);
    if (!burst_) return;
    burst_->set_touchable(false);
    burst_->set_position(BURST_X, BURST_Y);
    burst_->set_scale(BURST_SCALE);
    burst_->set_visible(false);
    add_child(burst_);
    auto watch = alive_.watch();
    // Completion comes after the last particle has gone, and reset_burst() then takes the burst
    // off the juggler and hides it.
    burst_complete_ = burst_->add_listener(rt::display_events::COMPLETE, [this, watch](rt::event&) {
        if (watch) reset_burst();
    });
}

void hero::reset_burst() {
    // Cancelled before the null test, so a pending stop cannot reach into a burst that is started
    // again later.
    burst_timer_.cancel();
    if (!burst_) return;
    rt::juggler::main().remove(burst_.get());
    burst_->stop_and_clear();
    burst_->set_visible(false);
}

void hero::start_burst() {
    if (!burst_) {
        // The burst's files are not in yet: ask again, and play no burst this time.
        load_burst();
        return;
    }
    burst_->set_visible(true);
    // The juggler drives the particles' clock, so the burst must be on it to move; reset_burst()
    // is the counterpart that removes it. The emission is stopped by the timer in
    // bring_in_shield().
    rt::juggler::main().add(burst_);
    burst_->start_sec(-1);
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_THUNDER_SHOW);
}

void hero::reset() {
    set_alpha(1);
    set_rotation(0);
    reset_y_position();
    // The brain must forget her cells before put_on_column() runs; only then does the jump to
    // START_COL set previous and current column alike and pass as no change. brain::reset() leaves
    // the target alone, so reset_target() follows separately.
    brain_.reset();
    put_on_column(START_COL);
    reset_target();
    stop_move_zigzag();
    set_fps(ANI_FPS);
    // An entrance of the shield may still be under way from the last round. Stopping the card's
    // timer and its tween here, and the burst's timer in reset_burst(), keeps a late step from
    // showing the shield after it was hidden.
    card_timer_.cancel();
    if (card_tween_) rt::juggler::main().remove(card_tween_.get());
    if (item_card_) item_card_->hide();
    if (shield_) {
        shield_->reset();
        shield_->hide();
    }
    reset_burst();
    if (bubble_help_) bubble_help_->hide(false);
    set_view_back();
    hide_move_count();
    hide_super_power();
    reset_shield_counts();
    set_visible(true);
}

void hero::reset_shield_counts() {
    // The equipped cards' shields and the random box's in use.
    const logic::card::card_manager& cards = logic::card::card_manager::getInstance();
    const logic::random_box::random_box_manager& box = logic::random_box::random_box_manager::getInstance();
    // Cards and box add up: one shield from a card and two from the box make three. The counts are
    // set afresh here, so shields left from the last round do not carry over.
    shield_sickle_count_ = cards.check_use_sickle_shield_card() + box.calc_defend_sickle_count();
    shield_big_monster_count_ = cards.check_use_big_monster_shield_card() + box.calc_defend_big_monster_count();
    shield_all_monster_count_ = cards.check_use_all_monster_shield_card() + box.calc_defend_all_monster_count();
    shield_one_tile_count_ = logic::dress_room::full_set::full_set_enum::TYPE_KNIGHT ==
                                     logic::dress_room::full_set::full_set_manager::getInstance().equip_full_set_index()
                                 ? KNIGHT_ONE_TILE_SHIELDS
                                 : 0;
    // -1 means that no monster shield has been spent in this round.
    recent_used_shield_monster_type_ = -1;
}

void hero::refresh() {
    if (coin_absorption_)
        coin_absorption_->refresh(logic::dress_room::full_set::full_set_manager::getInstance().equip_full_set_index());
    set_idle_ani();
}

void hero::clear() {
    // Comes first so that file, tween and timer callbacks still pending find their watch expired
    // and leave the parts alone while they are taken down.
    alive_.renew();
    card_timer_.cancel();
    burst_timer_.cancel();
    touch_.reset();
    back_loaded_.reset();
    burst_complete_.reset();
    if (back_) back_->clear();
    if (front_) front_->clear();
    back_.reset();
    front_.reset();
    // The juggler holds tweens on its own, so dropping the pointers alone would leave them running
    // on her.
    if (blow_tween_) rt::juggler::main().remove(blow_tween_.get());
    if (card_tween_) rt::juggler::main().remove(card_tween_.get());
    blow_tween_.reset();
    card_tween_.reset();
    if (shield_) {
        shield_->clear();
        shield_->remove_from_parent(true);
    }
    if (item_card_) {
        item_card_->clear();
        item_card_->remove_from_parent(true);
    }
    if (bubble_help_) {
        bubble_help_->clear();
        bubble_help_->remove_from_parent(true);
    }
    if (move_count_) {
        move_count_->clear();
        move_count_->remove_from_parent(true);
    }
    if (burst_) {
        // Has to run while burst_ is still set, since without it reset_burst() returns before
        // taking anything off the juggler.
        reset_burst();
        burst_->remove_from_parent(true);
    }
    if (bubble_super_) {
        bubble_super_->clear();
        bubble_super_->remove_from_parent(true);
    }
    shield_.reset();
    item_card_.reset();
    bubble_help_.reset();
    move_count_.reset();
    burst_.reset();
    bubble_super_.reset();
    if (coin_absorption_) coin_absorption_->clear();
    // The null owner turns update() and auto_move() into no-ops from here on.
    owner_ = nullptr;
}

void hero::show() { set_visible(true); }

void hero::hide() {
    set_visible(false);
    // show() brings back only the container. After a hide() one of the views has to be chosen
    // again with set_view_back() or set_view_front().
    if (back_) back_->hide();
    if (front_) front_->hide();
}

bool hero::set_view_back() {
    if (front_) front_->hide();
    if (back_) back_->show();
    return true;
}

// The emotion belongs to the front view alone and is set after that view is shown. The idle and
// attack animations and the frame rate go to the back view.
bool hero::set_view_front(std::uint32_t in_emotion) {
    if (back_) back_->hide();
    if (front_) {
        front_->show();
        front_->set_emotion(in_emotion);
    }
    return true;
}

// False as long as the back view or its body does not exist, for instance before init() or after
// clear(), so callers need no check of their own.
bool hero::set_idle_ani() { return back_ && back_->body() && back_->body()->set_idle_ani(); }

bool hero::set_attack_ani() { return back_ && back_->body() && back_->body()->set_attack_ani(); }

bool hero::set_fps(double in_fps) {
    return back_ && back_->body() && back_->armature_set() && back_->armature_set()->set_fps(in_fps);
}

void hero::blow() {
    auto me = self<rt::display_object>();
    if (!blow_tween_) blow_tween_ = std::make_shared<rt::tween>();
    // One tween object serves every blow; reset() prepares it for a new run instead of making
    // another.
    blow_tween_->reset(me, BLOW_SEC, rt::transition::ease_out);
    // She flies off to the right from START_COL and the columns beyond it, to the left from those
    // before it.
    const double to_x = current_tile_x() >= START_COL ? BLOW_DISTANCE : -BLOW_DISTANCE;
    blow_tween_->animate(rt::props::x(me), to_x).animate(rt::props::y(me), BLOW_DISTANCE);
    auto watch = alive_.watch();
    blow_tween_->on_complete([this, watch] {
        if (watch) hide();
    });
    rt::juggler::main().add(blow_tween_);
}

void hero::update(double in_dt) {
    if (!owner_) return;
    // Rows are read before the questions below, which compare them with the last frame's. The
    // column still comes from the previous frame's step, so coins in a newly entered column are
    // collected one frame after she crosses into it.
    update_current_tile_y();
    if (brain_.check_auto_move()) auto_move();
    if (brain_.is_changed_tile_pos() && coin_absorption_)
        coin_absorption_->absorb(current_tile_x(), current_tile_y(), x(), y());
    if (brain::NO_TARGET == brain_.target_tile_x()) return;
    // The direction serves as the sign of the step. At a speed of 200 and a frame of 0.02 seconds
    // she would move 4 units.
    set_x(x() + brain_.move_dir() * stat_.speed() * in_dt);
    // Running past END_POS_X ends the walk as well, and arrive() then puts her back on the target.
    if (brain_.is_arrival(x()) || x() > hero_enum::END_POS_X) {
        arrive();
        return;
    }
    // Not reached on the arrival frame, where arrive() updates the column itself. Bubble and move
    // count turn at the moment she passes the middle between two columns.
    brain_.update_tile_x(x());
    if (brain_.is_changed_tile_x()) turn_to_open_side();
    brain_.set_is_moving(true);
}

void hero::arrive() {
    // The order matters: reset_target() sets the stored target x to -1, so her x must be taken
    // from it first. The target must be gone before the next one is sought, as the brain refuses a
    // column already targeted.
    set_x(brain_.target_x());
    reset_target();
    brain_.update_tile_x(x());
    if (is_zigzag_)
        start_move_zigzag();
    else
        auto_move();
}

bool hero::auto_move() {
    if (!owner_) return false;
    stages::game::tile::tile_list* board = owner_->tile_list();
    // While the board stands still she picks no way of her own.
    if (!board || 0 == board->util_physics().tile_velocity()) return false;
    if (!owner_->brain().is_enable_hero_move_mode()) return false;
    // A tile she overlaps keeps her where she is, unless it is of the transparent type.
    if (obj::tile::tile* in_way = owner_->find_collision_tile();
        in_way && logic::tile::tile_enum::TYPE_TRANSPARENT !=
                      logic::tile::tile_info_manager::getInstance().type(in_way->index()))
        return false;
    const std::uint32_t col = board->find_auto_move_target(this, moving_enemies(*owner_, board->tile_start_y()));
    if (brain::NO_TARGET == col || col == brain_.target_tile_x()) return false;
    // The brain also refuses the column she stands on exactly, and then drops her old target, so
    // she stays put.
    if (!set_move_target(col)) return false;
    // The chaser is told only of accepted targets, and gets the x of the column she is heading
    // for, not the one she is at.
    if (obj::character::chaser::chaser* pursuer = owner_->chaser())
        pursuer->update_pos(brain::calc_target_pos_x(static_cast<int>(col)), y(), true);
    // The opening lesson shows that she finds her own way: each new column
    // takes its first two lines on.
    auto& lessons = ::tutorial::logic::tutorial_manager::getInstance();
    using lesson = ::tutorial::logic::type::world1::type_world1_start;
    if (lessons.is_playing(::tutorial::logic::tutorial_enum::TYPE_WORLD1_START) &&
        (lesson::STEP_AUTO_MOVE == lessons.current_step() || lesson::STEP_MOVE_WAY == lessons.current_step()))
        lessons.next_step();
    return true;
}

bool hero::set_move_target(std::uint32_t in_col) {
    // Dust rises only when a new walk really starts. A missing owner or dust effect costs the
    // puff, not the move.
    if (!brain_.set_move_target(in_col, x())) return false;
    if (owner_) {
        if (stages::game::effect::dust* puff = owner_->dust()) {
            if (hero_enum::MOVE_DIR_RIGHT == brain_.move_dir())
                puff->show(x() + DUST_RIGHT_X, y() + DUST_Y, hero_enum::MOVE_DIR_RIGHT);
            else
                puff->show(x() + DUST_LEFT_X, y() + DUST_Y, hero_enum::MOVE_DIR_LEFT);
        }
    }
    return true;
}

void hero::reset_target() { brain_.reset_target(); }

void hero::start_move_zigzag() {
    // Called again at each arrival, this makes her alternate. Standing exactly on column 1, that
    // target is refused and column 5 is taken; from column 5, column 1 is accepted.
    if (!set_move_target(ZIGZAG_LEFT_COL)) set_move_target(ZIGZAG_RIGHT_COL);
    is_zigzag_ = true;
    stat_.set_speed(stat::ZIGZAG_SPEED);
}

void hero::stop_move_zigzag() {
    // The target stays, so she finishes the current leg at normal speed; arrive() then goes on
    // with auto_move().
    is_zigzag_ = false;
    stat_.set_speed(stat::NORMAL_SPEED);
}

void hero::update_current_tile_y() {
    const stages::game::tile::tile_list* board = owner_ ? owner_->tile_list() : nullptr;
    brain_.update_tile_y(y(), board ? board->tile_start_y() : 0);
}

void hero::reset_y_position() {
    set_y(logic::enums::hero_start_pos_y());
    set_idle_ani();
}

void hero::put_on_column(int in_col) {
    set_x(brain::calc_target_pos_x(in_col));
    brain_.update_tile_x(x());
}

// Width and height are fixed values rather than the extent of her children, so bubbles, card and
// shield do not make her larger.
double hero::width() const { return hero_enum::WIDTH; }

double hero::height() const { return hero_enum::HEIGHT; }

rt::rect hero::rect() const {
    // Runs from POS_OFFSET_Y down to POS_OFFSET_Y_BTM, the same two heights from which the brain
    // works out her upper and lower row.
    return {x() + hero_enum::RECT_OFFSET_X, y() + hero_enum::POS_OFFSET_Y, hero_enum::RECT_WIDTH,
            hero_enum::POS_OFFSET_Y_BTM - hero_enum::POS_OFFSET_Y};
}

rt::rect hero::rect_for_enemy_collision() const {
    return {x() + hero_enum::RECT_OFFSET_X, y() + hero_enum::POS_OFFSET_Y_FOR_ENEMY_COLLISION, hero_enum::RECT_WIDTH,
            hero_enum::HEIGHT_FOR_ENEMY_COLLISION};
}

rt::rect hero::rect_full_size() const {
    // Same bottom as rect(), but the top is her origin's y instead of POS_OFFSET_Y.
    return {x() + hero_enum::RECT_OFFSET_X, y(), hero_enum::RECT_WIDTH, hero_enum::POS_OFFSET_Y_BTM};
}

bool hero::check_show_shield_item(bool in_animate) {
    if (!shield_ || !owner_) return false;
    // A trial costume set rules the shield out before anything else, even on a bonus gold stage.
    if (logic::dress_room::full_set::full_set_manager::getInstance().is_trial_full_set()) {
        shield_->hide();
        return false;
    }
    // An unlimited shield skips the item check, so it appears even when the item could not be
    // used. The flag is set in both branches because the shield object is kept from stage to
    // stage.
    if (CLEAR_TYPE_BONUS_GOLD == owner_->game_data().current_stage_clear_type()) {
        shield_->set_is_unlimited(true);
    } else {
        shield_->set_is_unlimited(false);
        if (!logic::item::item_manager::getInstance().is_enable_use_item(THUNDER_ITEM)) {
            shield_->hide();
            return false;
        }
    }
    bring_in_shield(in_animate);
    return true;
}

// Animated, the entrance is a chain: the card grows from nothing, the burst starts, after
// CARD_SHOW_MS the shield takes the card's place, and after a further BURST_EMIT_MS the burst
// stops emitting. Without animation or card the shield shows at once.
void hero::bring_in_shield(bool in_animate) {
    if (!in_animate || !item_card_) {
        shield_->show();
        return;
    }
    item_card_->show();
    item_card_->set_scale(0);
    if (!card_tween_) card_tween_ = std::make_shared<rt::tween>();
    auto card = std::static_pointer_cast<rt::display_object>(item_card_);
    card_tween_->reset(card, CARD_GROW_SEC, rt::transition::ease_out_back);
    card_tween_->animate(rt::props::scale_x(card), CARD_SCALE).animate(rt::props::scale_y(card), CARD_SCALE);
    auto watch = alive_.watch();
    card_tween_->on_complete([this, watch] {
        if (!watch) return;
        start_burst();
        card_timer_ = rt::loop::current().call_after_ms(CARD_SHOW_MS, [this, watch] {
            if (!watch) return;
            if (item_card_) item_card_->hide();
            if (shield_) shield_->show();
            // start_burst() plays nothing while its files are not in, and then there is no
            // emission to end.
            if (!burst_ || !burst_->is_emitting()) return;
            burst_timer_ = rt::loop::current().call_after_ms(BURST_EMIT_MS, [this, watch] {
                // It dies down; its "complete" takes it off the clock once the last spark is gone.
                if (watch && burst_) burst_->stop();
            });
        });
    });
    rt::juggler::main().add(card_tween_);
}

bool hero::use_shield() { return shield_ && shield_->use_item(); }

bool hero::use_sickle_shield() { return spend_monster_shield(shield_sickle_count_, SHIELD_SICKLE); }

bool hero::use_big_monster_shield() { return spend_monster_shield(shield_big_monster_count_, SHIELD_BIG_MONSTER); }

bool hero::spend_monster_shield(int& io_own_count, int in_own_type) {
    // The shields against all monsters go first. With one of those and two sickle shields, the
    // first hit leaves 0 and 2 and records type 13, the second leaves 0 and 1 and records type 8.
    // When both are used up the answer is false and the recorded type stays as it was.
    if (shield_all_monster_count_ > 0) {
        --shield_all_monster_count_;
        recent_used_shield_monster_type_ = SHIELD_ALL_MONSTER;
        return true;
    }
    if (io_own_count < 1) return false;
    --io_own_count;
    recent_used_shield_monster_type_ = in_own_type;
    return true;
}

bool hero::use_shield_one_tile() {
    // Counted apart from the monster shields, and leaves the recorded shield type untouched.
    if (shield_one_tile_count_ < 1) return false;
    --shield_one_tile_count_;
    return true;
}

void hero::show_super_power(std::uint32_t in_count) {
    if (bubble_super_) {
        bubble_super_->set_count(in_count);
        bubble_super_->set_visible(true);
    }
    // Both views get the stick, so she keeps it when the view changes while the power lasts.
    if (back_) back_->set_magic_stick();
    if (front_) front_->set_magic_stick();
}

void hero::set_count_super_power(std::uint32_t in_count) {
    if (bubble_super_) bubble_super_->set_count(in_count);
}

void hero::hide_super_power() {
    if (bubble_super_) bubble_super_->set_visible(false);
    if (back_) back_->reset_stick();
    if (front_) front_->reset_stick();
}

std::uint32_t hero::calc_side(int in_col) {
    // RIGHT_SIDE_LAST_COL itself still counts as a right-side column; from the next one on, bubble
    // and move count open to the left.
    return in_col <= RIGHT_SIDE_LAST_COL ? stages::game::game_ui::bubble_help::bubble_help::DIR_RIGHT
                                         : stages::game::game_ui::bubble_help::bubble_help::DIR_LEFT;
}

bool hero::show_bubble_help(std::uint32_t in_type, bool in_auto_hide) {
    if (!bubble_help_) return true;
    // The side is settled before the bubble opens, because turn_to_open_side() only turns one that
    // is already visible.
    bubble_help_->set_direction(calc_side(current_tile_x()), false);
    bubble_help_->show(in_type, in_auto_hide);
    return true;
}

bool hero::hide_bubble_help(bool in_animate) {
    if (bubble_help_) bubble_help_->hide(in_animate);
    return true;
}

void hero::turn_to_open_side() {
    const std::uint32_t side = calc_side(current_tile_x());
    if (bubble_help_ && bubble_help_->visible()) bubble_help_->set_direction(side, true);
    if (move_count_ && move_count_->visible()) move_count_->set_direction(side);
}

void hero::set_move_count(std::int32_t in_count) {
    if (move_count_) move_count_->set_move_count(in_count);
}

std::int32_t hero::add_move_count(std::int32_t in_count) {
    return move_count_ ? move_count_->add_move_count(in_count) : 0;
}

std::int32_t hero::sub_move_count(std::int32_t in_count) {
    return move_count_ ? move_count_->sub_move_count(in_count) : 0;
}

void hero::refresh_visible_move_count() {
    // The side is set only if the count ends up visible, since a hidden one is skipped by
    // turn_to_open_side() and may hold an old side.
    if (move_count_ && move_count_->refresh_visible()) move_count_->set_direction(calc_side(current_tile_x()));
}

void hero::hide_move_count() {
    if (move_count_) move_count_->hide();
}

void hero::on_touch(rt::event& in_event) {
    if (!back_ || !back_->armature_set()) return;
    const auto& clip = back_->armature_set()->armatureClip();
    // Only the start of a touch on the back view's figure counts, not one on her bubble, card or
    // shield.
    if (!clip || !rt::get_touch(in_event, clip.get(), rt::touch_phase::began)) return;
    logic::log::log_connect_manager::getInstance().send_action(ACTION_CLICK, "");
    // The click is logged before these tests, so taps that bring no bubble are recorded too. The
    // owner test must precede is_help_wanted(), which uses owner_ unchecked.
    if (!owner_ || !owner_->brain().is_normal_mode() || !is_help_wanted()) return;
    show_bubble_help(stages::game::game_ui::bubble_help::bubble_help_enum::get_random_type_when_touch_kolu(), true);
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_KOLU_SHOCK);
}

bool hero::is_help_wanted() const {
    const stages::game::tile::tile_list* board = owner_->tile_list();
    if (!board) return false;
    // The board's lowest row lies wholly above her: she cannot be helped by a move.
    if (y() - board->tile_start_y() > logic::tile::tile_enum::TILE_HEIGHT) return true;
    const auto* grid = board->container_tiles();
    if (!grid) return true;
    const auto& table = logic::tile::tile_info_manager::getInstance();
    const int col = current_tile_x();
    // Looks at her column and its neighbours, in her row and the next, clipped to the board: at
    // column 0, row 3 that is columns 0 and 1, rows 3 and 4. A single movable tile there means no
    // help is wanted; empty cells are passed over.
    for (int c = std::max(col - 1, 0); c <= std::min(col + 1, logic::tile::tile_enum::TILE_MAX_COL - 1); ++c)
        for (int r = std::max(current_tile_y(), 0); r <= current_tile_y() + 1; ++r)
            if (auto cell = grid->get_tile(c, r); cell && table.is_enable_move(cell->index())) return false;
    return true;
}

}  // namespace obj::character::hero
