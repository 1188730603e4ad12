// The game screen's visit: the build behind the loading tips on the first
// show, the show of each visit's first run, the subscriptions of the shown
// screen, the mission-clear particles, and the hide that destroys it all.
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common_lib/event_listener/gpu/event_listener.h"
#include "common_lib/file_loader/file_loader.h"
#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "common_lib/skeleton_loader/skeleton_factory.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "logic/EventIDManager.h"
#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/item/item_manager.h"
#include "obj/boss/boss_list.h"
#include "obj/character/chaser/chaser.h"
#include "obj/character/runaway/runaway_list.h"
#include "obj/character/runaway/zizi.h"
#include "obj/monster/monster_list.h"
#include "obj/monster/monster_manager.h"
#include "obj/pet/pet_list.h"
#include "obj/tile/logic/tile_generator.h"
#include "runtime/anim/juggler.h"
#include "runtime/core/free_memory.h"
#include "runtime/core/loop.h"
#include "runtime/display/asset_registry.h"
#include "runtime/display/display_object.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/particles/particle_system.h"
#include "runtime/text/text_field.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "stages/game/effect/coin_effect.h"
#include "stages/game/effect/tile_effect.h"
#include "stages/game/game_data.h"
#include "stages/game/game_end/obj/gate.h"
#include "stages/game/intro/intro_list.h"
#include "stages/game/scene/bg_scene.h"
#include "stages/game/scene/chance_scene.h"
#include "stages/game/scene/clear_child.h"
#include "stages/game/scene/effect_scene.h"
#include "stages/game/scene/result_scene.h"
#include "stages/game/scene/scene.h"
#include "stages/game/scene/ui_scene.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/tutorial/after_lesson.h"
#include "stages/game/state/tutorial/tutorial_state_table.h"
#include "stages/game/tile/help_tile/blocking_tile_front.h"
#include "tutorial/logic/tutorial_manager.h"
#include "ui/figure/friend/friend_list.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"

namespace stages::game {

namespace {

using scene::scene_enum;

constexpr const char* PARTICLE_PEX = "particle/mission_clear/particle.pex";
constexpr const char* PARTICLE_TEXTURE = "particle/mission_clear/texture.png";
// Where the particles spring from, from the heroine's origin.
constexpr double PARTICLE_OFFSET_X = 70;
constexpr double PARTICLE_OFFSET_Y = 50;
constexpr double DEBUG_TEXT_HEIGHT = 100;
constexpr double DEBUG_TEXT_SIZE = 40;
constexpr std::uint32_t DEBUG_TEXT_COLOR = 0xFFFFFF;

std::string image_root() { return conf::cdnurl() + logic::enums::IMG_BASE_PATH; }

// The screen that built its contents, for the clear at the end of the process.
std::weak_ptr<stage_field> built_field;
// The skeleton files loaded when the visit began: those the visit loaded
// besides are the run's alone, and go with it. One game screen per process.
std::optional<std::vector<std::string>> skeletons_before_visit;

}  // namespace

// --- Build ---------------------------------------------------------------

void stage_field::init() {
    loading_tuto_end_ = false;
    skeletons_before_visit = common_lib::skeleton_loader::skeleton_factory::getInstance().loaded_files();
    sound::SoundManager::getInstance().load_track(sound::sound_enum::BGM_GAME);
    common_lib::stage::stage_manager::getInstance()->hold_loading_circle();
    gpu_main_ = logic::game::game_manager::getInstance().gpu_root();
    build_timer_ = rt::loop::current().call_after_ms(BUILD_DELAY_MS, [this] {
        brain_ = std::make_unique<stages::game::brain>(*this);
        load_game_atlases();
    });
    loading_tuto_timer_ = rt::loop::current().call_after_ms(LOADING_TUTO_MIN_MS, [this] {
        loading_tuto_end_ = true;
        check_complete_load();
    });
}

// A board atlas that cannot be read (gone from the cache, or a sheet that
// does not decode) is a broken install, as at start-up: built without it,
// the creatures would be invisible and still block the heroine. The player
// is asked to repair it; once the archive is unpacked again the atlases
// are asked for anew, and the build goes on when they are in.
void stage_field::load_game_atlases() {
    using common_lib::image::image_manager;
    image_manager& images = image_manager::getInstance();
    atlas_listener_ = images.add_listener(image_manager::EVENT_COMPLETE_LOAD, [this](rt::event& in_event) {
        if (!in_event.data[image_manager::KEY_FAILED].as_bool()) {
            build_contents();
            return;
        }
        atlas_listener_.reset();
        rt::liveness_watch visit = visit_life_.watch();
        logic::game::game_manager::getInstance().report_broken_install([this, visit] {
            if (visit) load_game_atlases();
        });
    });
    if (images.init_game()) build_contents();
}

void stage_field::build_contents() {
    atlas_listener_.reset();
    if (loaded_normal_) return;
    scene_ = std::make_shared<scene::scene>();
    add_child(scene_);
    ui_scene_ = std::make_shared<scene::ui_scene>(*this);
    scene_->add_child(scene_enum::SCENE_UI, ui_scene_);
    bg_scene_ = std::make_shared<scene::bg_scene>(*this);
    scene_->add_child(scene_enum::SCENE_BG, bg_scene_);
    effect_scene_ = std::make_shared<scene::effect_scene>(*this);
    scene_->add_child(scene_enum::SCENE_EFFECT, effect_scene_);
    result_scene_ = std::make_shared<scene::result_scene>();
    scene_->add_child(scene_enum::SCENE_RESULT, result_scene_);
    chance_scene_ = std::make_shared<scene::chance_scene>();
    scene_->add_child(scene_enum::SCENE_CHANCE_POPUP, chance_scene_);
    tile_list_ = std::make_shared<tile::tile_list>(*this);
    scene_->add_child(scene_enum::SCENE_TILE, tile_list_);
    monster_list_ = std::make_shared<obj::monster::monster_list>(*this);
    scene_->add_child(scene_enum::SCENE_CHARACTER, monster_list_);
    boss_list_ = std::make_shared<obj::boss::boss_list>(*this);
    scene_->add_child(scene_enum::SCENE_CHARACTER, boss_list_);
    gate_ = std::make_shared<game_end::obj::gate>();
    scene_->add_child(scene_enum::SCENE_DECORATION, gate_);
    hero_ = std::make_shared<obj::character::hero::hero>(*this);
    scene_->add_child(scene_enum::SCENE_CHARACTER, hero_);
    runaway_list_ = std::make_shared<obj::character::runaway::runaway_list>(*this);
    scene_->add_child(scene_enum::SCENE_CHARACTER, runaway_list_);
    pet_list_ = std::make_shared<obj::pet::pet_list>(*this);
    scene_->add_child(scene_enum::SCENE_PET, pet_list_);
    friend_list_ = std::make_shared<ui::figure::friend_::friend_list>();
    scene_->add_child(scene_enum::SCENE_PET, friend_list_);
    chaser_ = std::make_shared<obj::character::chaser::chaser>();
    scene_->add_child(scene_enum::SCENE_CHASER, chaser_);
    intro_list_ = std::make_shared<intro::intro_list>(this);
    scene_->add_child(scene_enum::SCENE_DECORATION, intro_list_);
    // Over her, her pets and the chaser alike.
    blocking_tile_front_ = std::make_shared<tile::help_tile::blocking_tile_front>();
    scene_->add_child(scene_enum::SCENE_DECORATION, blocking_tile_front_);
    build_debug_text();
    build_particle();

    loaded_normal_ = true;
    set_visible(false);
    scene_->hide();
    check_complete_load();
    if (auto* coins = coin_effect()) coins->init();
    tile_list_->init_pool();
    if (auto* bursts = tile_effect()) bursts->init();
    clear_at_exit();
    complete_load_game_img();
}

// The screen manager lives to the end of the process, after the managers
// its contents let go of in their teardown: a process that ends while a
// visit is built clears it first, while they still exist. Registered after
// the first build has met them all, so it runs before they go.
void stage_field::clear_at_exit() {
    built_field = self<stage_field>();
    static const bool registered = [] {
        // The managers the clear itself calls are made before the handler
        // is registered, so that they are still there when it runs.
        ui::popup::gpu::popup_manager::getInstance();
        common_lib::event_listener::gpu::event_listener::getInstance();
        obj::tile::logic::tile_generator::getInstance();
        rt::asset_registry::main();
        rt::juggler::main();
        std::atexit([] {
            auto field = built_field.lock();
            if (field && NOT_LOADED != field->loading_state()) field->clear();
        });
        return true;
    }();
    (void)registered;
}

// The line of debug text shows in debug builds only; the subscriptions are
// made once and kept for the life of the process.
void stage_field::build_debug_text() {
    if (conf::is_debug()) {
        txt_debug_ = std::make_shared<rt::text_field>(logic::enums::WIDTH, DEBUG_TEXT_HEIGHT, "",
                                                      common_lib::font::font_finder::getInstance().string_font_gpu(),
                                                      DEBUG_TEXT_SIZE, DEBUG_TEXT_COLOR, false);
        txt_debug_->set_position(0, 0);
        txt_debug_->set_h_align(rt::h_align::left);
        txt_debug_->set_touchable(false);
        txt_debug_->set_visible(false);
        add_child(txt_debug_);
    }
    if (!debug_listeners_.empty()) return;
    rt::event_dispatcher& bus = logic::game::game_bus::getInstance();
    debug_listeners_.push_back(bus.add_listener(logic::EventIDManager::DEBUG_TEXT, [this](rt::event& in_event) {
        if (!conf::is_debug() || !txt_debug_) return;
        const std::string& text = in_event.data["msg"].as_text();
        txt_debug_->set_text(text);
        txt_debug_->set_visible(!text.empty());
    }));
    // Raised by the same debug helper; nothing on this screen shows it.
    debug_listeners_.push_back(bus.add_listener(logic::EventIDManager::DEBUG_TEXT2, [](rt::event&) {}));
}

bool stage_field::check_complete_load() {
    if (!loaded_normal_ || !loaded_game_img_ || !loading_tuto_end_) return false;
    if (COMPLETE_LOAD == loading_state()) return false;
    complete_load();
    return true;
}

bool stage_field::complete_load_game_img() {
    loaded_game_img_ = true;
    return check_complete_load();
}

bool stage_field::complete_load_intro() {
    start_game();
    return true;
}

bool stage_field::complete_load_bg(std::int32_t in_world_level, std::int32_t in_survival_level) {
    if (brain_ && game_data().is_game_start() && game_data().is_survival_mode()) {
        change_bg(in_world_level, in_survival_level);
        return true;
    }
    start_game();
    return true;
}

// --- Show ------------------------------------------------------------------

void stage_field::show() {
    if (visible()) return;
    if (check_loading()) return;
    if (!brain_) return;
    logic::game::game_manager::getInstance().reset_time();
    add_events();
    game_data().set_is_start_consecutively(false);
    start_game();
}

void stage_field::add_events() {
    remove_events();
    rt::event_dispatcher& bus = logic::game::game_bus::getInstance();
    show_listeners_.push_back(
        bus.add_listener(logic::game::game_enum::EVENT_START, [this](rt::event& in_event) { on_start(in_event); }));
    add_bus_events();
    show_listeners_.push_back(logic::item::item_manager::getInstance().add_listener(
        logic::item::item_manager::USE_ITEM, [this](rt::event& in_event) { on_use_item(in_event); }));
    show_listeners_.push_back(obj::monster::monster_manager::getInstance().add_listener(
        obj::monster::monster_manager::SHOW_ENEMY, [this](rt::event& in_event) { on_show_enemy(in_event); }));
    // A lesson moves the run through its moments by state numbers; a number
    // the game screen has no state for changes nothing.
    show_listeners_.push_back(::tutorial::logic::tutorial_manager::getInstance().listen_state_change(
        [this](const ::logic::help::tutorial_state_change& in_change) {
            auto* next = state::tutorial::state_of_tutorial_number(in_change.state);
            if (next && state_machine()) state_machine()->change_state(next);
        }));
    show_listeners_.push_back(bus.add_listener(logic::game::game_enum::EVENT_TOTURIAL_END, [this](rt::event&) {
        auto* next = state::tutorial::state_after_lesson(*this);
        if (next && state_machine()) state_machine()->change_state(next);
    }));
    // The root's own frame handler was subscribed at start-up, so it has
    // computed the frame time before this one reads it.
    if (auto root = gpu_main_.lock())
        show_listeners_.push_back(
            root->add_listener(rt::display_events::ENTER_FRAME, [this](rt::event&) { on_enter_frame(); }));
}

void stage_field::remove_events() { show_listeners_.clear(); }

// --- Hide and clear ----------------------------------------------------------

void stage_field::hide() {
    // Left before the first run showed (during the build, or while the
    // intro or background still loaded): what was built goes all the same,
    // so that the next visit builds from nothing.
    if (!visible() || !brain_) {
        if (NOT_LOADED != loading_state()) clear();
        return;
    }
    if (auto* machine = state_machine()) machine->reset();
    remove_events();
    hide_intro();
    scene_->hide();
    set_visible(false);
    if (chance_scene_) chance_scene_->hide();
    if (result_scene_) result_scene_->hide();
    set_visible_ui(false);
    reset_particle();
    clear();
}

void stage_field::clear() {
    build_timer_.cancel();
    loading_tuto_timer_.cancel();
    atlas_listener_.reset();
    remove_events();
    visit_life_.renew();

    scene::clear_child(gate_);
    scene::clear_child(intro_list_);
    scene::detach_child(blocking_tile_front_);
    scene::clear_child(hero_);
    scene::clear_child(chaser_);
    if (img_zerizov_) rt::juggler::main().remove_tweens(img_zerizov_.get());
    scene::detach_child(img_zerizov_);
    clear_zizi();
    clear_penny();
    clear_jack();
    scene::clear_child(tile_list_);
    scene::clear_child(boss_list_);
    scene::clear_child(monster_list_);
    scene::clear_child(runaway_list_);
    scene::clear_child(pet_list_);
    scene::clear_child(friend_list_);
    scene::detach_child(txt_debug_);
    if (ps_) {
        rt::juggler::main().remove(ps_.get());
        ps_->stop_and_clear();
    }
    scene::detach_child(ps_);
    scene::detach_child(img_dark_);
    particle_info_.clear();
    scene::clear_child(bg_scene_);
    scene::clear_child(ui_scene_);
    scene::clear_child(effect_scene_);
    scene::clear_child(result_scene_);
    scene::clear_child(chance_scene_);
    scene::clear_child(scene_);
    if (brain_) brain_->clear();
    brain_.reset();

    rt::asset_registry& registry = rt::asset_registry::main();
    for (const char* atlas : {common_lib::image::image_manager::TEXTURE_ATLAS_TILE,
                              common_lib::image::image_manager::TEXTURE_ATLAS_TILE_ATTACK,
                              common_lib::image::image_manager::TEXTURE_ATLAS_INGAME})
        registry.remove_atlas(atlas, true);
    // The skeletons the map shares with the run were loaded before the
    // visit and stay; the map loads in its own build what else it shows.
    if (skeletons_before_visit)
        common_lib::skeleton_loader::skeleton_factory::getInstance().release_loaded_since(*skeletons_before_visit);
    skeletons_before_visit.reset();
    // Only the run plays its track; the map's track stays.
    sound::SoundManager::getInstance().release_track(sound::sound_enum::BGM_GAME);
    obj::tile::logic::tile_generator::getInstance().clear_texture();
    clear_survival_ready();
    using ui::popup::gpu::popup_enums;
    ui::popup::gpu::popup_manager& popups = ui::popup::gpu::popup_manager::getInstance();
    for (unsigned kind : {popup_enums::POPUP_PAUSE, popup_enums::POPUP_REGISTER, popup_enums::POPUP_LOGIN_EXIST})
        popups.remove_item(kind);
    reset_load();
    loaded_normal_ = false;
    loaded_game_img_ = false;
    loading_tuto_end_ = false;
    gpu_main_.reset();
    rt::return_free_memory();
}

// --- Mission-clear particles -------------------------------------------------

void stage_field::build_particle() {
    load_particle_files();
    auto texture = common_lib::image::image_manager::getInstance().get_texture("bg_white", false);
    img_dark_ = std::make_shared<rt::image>(texture);
    img_dark_->set_width(logic::enums::WIDTH);
    img_dark_->set_height(1.2 * logic::enums::HEIGHT);
    img_dark_->set_alpha(1);
    img_dark_->set_color(0);
    img_dark_->set_touchable(false);
    img_dark_->set_visible(false);
    scene_->add_child(scene_enum::SCENE_BG, img_dark_);
}

// A load that fails or brings nothing leaves the emitter unmade.
void stage_field::load_particle_files() {
    rt::liveness_watch watch = visit_life_.watch();
    common_lib::file_loader::file_loader::getInstance().load_obj(
        image_root() + PARTICLE_PEX, [this, watch](const std::string&, std::vector<std::uint8_t> in_bytes) {
            if (!watch || in_bytes.empty()) return;
            particle_info_.assign(in_bytes.begin(), in_bytes.end());
            common_lib::file_loader::file_loader::getInstance().load_img(
                image_root() + PARTICLE_TEXTURE,
                [this, watch](const std::string&, const rt::bitmap& in_bitmap) {
                    if (!watch || 0 == in_bitmap.width() || ps_ || !scene_) return;
                    auto texture = rt::texture::from_bitmap(rt::bitmap(in_bitmap));
                    ps_ = rt::particle_system::from_pex(particle_info_, texture);
                    particle_info_.clear();
                    if (!ps_) return;
                    ps_->set_touchable(false);
                    ps_->set_visible(false);
                    scene_->add_child(scene_enum::SCENE_EFFECT, ps_);
                },
                true);
        });
}

bool stage_field::start_particle() {
    if (!ps_) {
        load_particle_files();
        return true;
    }
    if (hero_) ps_->set_position(hero_->x() + PARTICLE_OFFSET_X, hero_->y() + PARTICLE_OFFSET_Y);
    ps_->set_visible(true);
    ps_->start_sec(-1);
    rt::juggler::main().add(ps_);
    if (img_dark_) img_dark_->set_visible(true);
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_TILE_BREAK_READY);
    return true;
}

bool stage_field::stop_particle() {
    if (!ps_) return false;
    ps_->stop();
    if (img_dark_) img_dark_->set_visible(false);
    return true;
}

bool stage_field::reset_particle() {
    if (!ps_) return false;
    ps_->set_visible(false);
    ps_->stop_and_clear();
    rt::juggler::main().remove(ps_.get());
    if (img_dark_) img_dark_->set_visible(false);
    return true;
}

}  // namespace stages::game
