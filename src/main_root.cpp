/*
 * Builds the running game around its root object and then translates application events for the
 * rest of the game. create() only arms a listener; once the root joins the stage, init() fills the
 * game manager's lists, sets sizes and platform, installs popups and makes the updater, and
 * connects the event listeners near the end. From then on the handlers work through the game
 * manager, which holds the application object whose rendering they stop and start. start_problem()
 * and end_game() stand outside this path: the program calls them before the application exists and
 * after it is gone.
 */
#include "main.h"

#include <string>

#include "ane/ane_handler_android.h"
#include "common_lib/data/embed_data.h"
#include "common_lib/layer/layer_manager.h"
#include "common_lib/owner/owners.h"
#include "conf.h"
#include "gpu_main.h"
#include "logic/all_world/all_world_entries.h"
#include "logic/attendance/attendance_entries.h"
#include "logic/dress_room/dress_room_entries.h"
#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_entries.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/heart/heart_connector_manager.h"
#include "logic/heart/heart_entries.h"
#include "logic/shop/package_entries.h"
#include "logic/help/help_entries.h"
#include "logic/lang/lang_manager.h"
#include "logic/level/level_entries.h"
#include "logic/log/log.h"
#include "logic/card/card_entries.h"
#include "logic/survival/survival_entries.h"
#include "logic/random_box/random_box_entries.h"
#include "logic/invite/invite_entries.h"
#include "logic/message/message_entries.h"
#include "logic/achievement/achievement_entries.h"
#include "logic/achievement_daily/achievement_daily_entries.h"
#include "logic/notice/notice_entries.h"
#include "logic/reward/reward_entries.h"
#include "logic/event/event_entries.h"
#include "logic/shop/shop_entries.h"
#include "logic/score/score_entries.h"
#include "logic/coin/coin_entries.h"
#include "logic/item/item_entries.h"
#include "logic/stage_buy/stage_buy_entries.h"
#include "logic/stage_data/stage_data_entries.h"
#include "logic/stage_help/stage_help_entries.h"
#include "logic/ticket_shop/ticket_shop_entries.h"
#include "logic/starmode/starmode_entries.h"
#include "logic/user/user_entries.h"
#include "logic/util/util.h"
#include "logic/web_view/web_view_manager.h"
#include "logic/world/world_entries.h"
#include "logic/worldmap/worldmap_entries.h"
#include "obj/monster/monster_entries.h"
#include "obj/wall/wall_entries.h"
#include "platform/platform_mgr.h"
#include "platform/session_link.h"
#include "runtime/app/app.h"
#include "runtime/core/loop.h"
#include "runtime/core/platform_events.h"
#include "runtime/display/stage.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/local_store.h"
#include "sound/SoundManager.h"
#include "stages/game/chapter/chapter_entries.h"
#include "stages/game/fever/logic/fever_entries.h"
#include "stages/game/stage_field.h"
#include "stages/idle/stage_idle.h"
#include "stages/login/stage_login.h"
#include "stages/prologue/stage_prologue.h"
#include "stages/splash/stage_splash.h"
#include "stages/test/stage_test.h"
#include "stages/world/card_suggest_link.h"
#include "stages/world/survival_first_open_link.h"
#include "stages/world/survival_prev_info_link.h"
#include "stages/world/achievement_alarm_link.h"
#include "stages/world/attendance_link.h"
#include "stages/world/notice_link.h"
#include "stages/world/package_links.h"
#include "stages/world/stage_world.h"
#include "tutorial/logic/tutorial_entries.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/account_info/account_popups.h"
#include "ui/popups/attendance_book/attendance_book.h"
#include "ui/popups/chapter_book/chapter_popups.h"
#include "ui/popups/help/help.h"
#include "ui/popups/help_item_first/help_item_first.h"
#include "ui/popups/levelup/levelup_character.h"
#include "ui/dress_room/dress_room.h"
#include "ui/popups/new_item/new_item_gpu.h"
#include "ui/popups/package_first/package_popups.h"
#include "ui/popups/survival_reward/season_popups.h"
#include "ui/popups/item_suggest/item_suggest.h"
#include "ui/popups/stage_pass/stage_pass.h"
#include "ui/popups/ticket_shop/ticket_shop.h"
#include "ui/popups/ticket_shop_reward/ticket_shop_reward.h"
#include "ui/popups/start_info/start_info.h"
#include "ui/popups/survival_start_info/survival_start_info.h"
#include "ui/ranking/ranking.h"
#include "ui/popups/survival_result_detail/survival_result_detail.h"
#include "ui/popups/survival_set_league/survival_set_league.h"
#include "ui/ranking_survival/ranking_survival.h"
#include "ui/popups/network_error/start_up_popups.h"
#include "ui/popups/nickname_make/nickname_popups.h"
#include "ui/popups/noti_msg/noti_msg_popups.h"
#include "ui/popups/achievement/achievement.h"
#include "ui/popups/message/message_popups.h"
#include "ui/popups/friend_request/friend_popups.h"
#include "ui/popups/ranking_worldmap/ranking_worldmap_popups.h"
#include "ui/popups/survival_common/survival_common_popups.h"
#include "ui/popups/survival_level/survival_level_popups.h"
#include "ui/popups/survival_ready/survival_ready.h"
#include "ui/popups/notice/notice_popups.h"
#include "ui/popups/option/message_option_outbox.h"
#include "ui/popups/option/option_popups.h"
#include "ui/popups/pause/pause_popups.h"
#include "ui/shop/shop_popups.h"
#include "ui/card_shop/card_shop_popups.h"
#include "ui/dress_room/equip_card/ready_card_row.h"
#include "ui/popups/card_equip/card_equip_popups.h"
#include "ui/mini_shop/mini_shop_popups.h"
#include "update/data_update.h"

namespace {

constexpr const char* TAG = "main";
// The platform without a social network.
constexpr unsigned PLATFORM_TYPE_NONE = 0;

void trace(const std::string& in_text) { logic::log::log::getInstance().print_trace(TAG, in_text); }

logic::game::game_manager& manager() { return logic::game::game_manager::getInstance(); }

}  // namespace

// The cache directory, with a slash at its end, becomes the resource root already in the
// constructor, so it is set before init() makes the updater.
main::main(guard) { conf::set_cdnurl(rt::file_roots::current().cache_dir().string() + "/"); }

// Defined here and not in the header because the unique_ptr members point to types that the header
// only declares; destroying them needs the full types included above.
main::~main() = default;

// The guard argument keeps others from constructing a root directly, while make_shared can still
// reach the public constructor. Nothing of the game is set up when this returns; that waits for
// the stage.
std::shared_ptr<main> main::create() {
    auto root = std::make_shared<main>(guard{});
    // The listener is stored in the root itself, so a shared_ptr captured there would form a cycle
    // and the root would never be freed.
    std::weak_ptr<main> weak = root;
    root->added_listener_ = root->add_listener(rt::display_events::ADDED_TO_STAGE, [weak](rt::event&) {
        if (auto self = weak.lock()) self->init();
    });
    return root;
}

// The settings' own problem is reported first, since the trial decoding below would fail for it
// too and give a less exact reason.
std::string main::start_problem() {
    if (const std::string& problem = conf::settings_problem(); !problem.empty()) return problem;
    // Every build carries the language file enciphered with the key it was
    // made with: a pair that does not open it opens no table or store either.
    const std::string sealed = common_lib::data::embed_data::get_text(logic::lang::lang_manager::FILE_ENCIPHERED);
    // The decoded text is dropped; only whether decoding succeeded matters here.
    if (!logic::util::util::decode_json_data(sealed, true).ok())
        return "the language file does not decipher with the settings \"crypto_key\" and \"crypto_iv\": they are "
               "not the ones this build was made with";
    return "";
}

// The order matters: objects may still save while they end, so waiting for the writes first would
// miss what they save last.
void main::end_game() {
    common_lib::owner::end_all();
    // What the game's objects saved as they ended.
    rt::local_store::wait_for_writes();
}

// Both sides must match exactly and in this order: 640 by 960 counts as weak, while 960 by 640
// does not.
bool main::is_low_spec_size(int in_width_px, int in_height_px) {
    return (in_width_px == 320 && in_height_px == 640) || (in_width_px == 640 && in_height_px == 960);
}

// Runs inside the ADDED_TO_STAGE event, so get_stage() is set for all the steps below. The GPU
// root made on the way joins the stage in a later turn of the loop, after this method has
// returned.
void main::init() {
    // Dropped first, so that putting the root on a stage a second time does not run the whole
    // start again.
    added_listener_.reset();
    install_features();
    install_screens();
    set_sizes();
    check_set_low_spec();
    init_platform_temp();
    init_gpu();
    ui::popup::gpu::popup_manager::install_hooks();
    // The updater made further down reports its failures through start_up_popups, so these are
    // installed before it exists.
    ui::popups::network_error::start_up_popups::install();
    ui::popups::option::option_popups::install();
    ui::popups::message::message_popups::install();
    ui::popups::friend_request::friend_popups::install();
    ui::popups::ranking_worldmap::ranking_worldmap_popups::install();
    ui::popups::survival_common::survival_common_popups::install();
    ui::popups::survival_level::survival_level_popups::install();
    ui::popups::survival_ready::survival_ready::install();
    ui::popups::notice::notice_popups::install();
    ui::popups::pause::pause_popups::install();
    ui::popups::nickname_make::nickname_popups::install();
    ui::popups::account_info::account_popups::install();
    ui::popups::noti_msg::noti_msg_popups::install();
    ui::popups::achievement::achievement::install();
    ui::popups::help::help::install();
    ui::popups::start_info::start_info::install();
    ui::popups::survival_start_info::survival_start_info::install();
    ui::ranking::ranking::install();
    ui::ranking_survival::ranking_survival::install();
    ui::popups::survival_result_detail::survival_result_detail::install();
    ui::popups::survival_set_league::survival_set_league::install();
    ui::popups::item_suggest::item_suggest::install();
    ui::shop::shop_popups::install();
    ui::card_shop::card_shop_popups::install();
    ui::popups::card_equip::card_equip_popups::install();
    ui::dress_room::equip_card::ready_card_row::install();
    ui::mini_shop::mini_shop_popups::install();
    ui::popups::stage_pass::stage_pass::install();
    ui::popups::ticket_shop::ticket_shop::install();
    ui::popups::ticket_shop_reward::ticket_shop_reward::install();
    ui::popups::attendance_book::attendance_book::install();
    ui::popups::help_item_first::help_item_first::install();
    ui::popups::chapter_book::chapter_popups::install();
    ui::popups::levelup::levelup_character::install();
    ui::dress_room::dress_room::install();
    ui::popups::new_item::new_item_gpu::install();
    ui::popups::package_first::package_popups::install();
    ui::popups::survival_reward::season_popups::install();
    ui::popups::option::message_option_outbox::getInstance().resume();
    // Made before init_event() connects the update event, so the first request finds an updater
    // ready.
    init_data_update();
    // The classic layers hang below this root, so they are on the stage for as long as it is.
    add_child(common_lib::layer::layer_manager::getInstance());
    manager().set_stage(get_stage()->self<rt::stage>());
    init_event();
    init_ane();
}

// Every feature of the game takes its places in the game manager's lists
// (tables, stores, batches) before anything starts; the lists keep their
// own fixed order, whatever the order of these calls.
void main::install_features() {
    // The method is static and uses no member of the root, which lets it run without one. A new
    // feature needs its line here, or its tables, stores and resets are missing from the manager's
    // lists.
    logic::level::level_entries::install();
    logic::score::score_entries::install();
    logic::coin::coin_entries::install();
    stages::game::fever::logic::fever_entries::install();
    stages::game::chapter::chapter_entries::install();
    obj::monster::monster_entries::install();
    obj::wall::wall_entries::install();
    logic::starmode::starmode_entries::install();
    logic::worldmap::worldmap_entries::install();
    logic::all_world::all_world_entries::install();
    logic::stage_data::stage_data_entries::install();
    logic::world::world_entries::install();
    logic::stage_buy::stage_buy_entries::install();
    logic::stage_help::stage_help_entries::install();
    logic::ticket_shop::ticket_shop_entries::install();
    logic::attendance::attendance_entries::install();
    logic::reward::reward_entries::install();
    logic::event::event_entries::install();
    logic::shop::shop_entries::install();
    logic::card::card_entries::install();
    logic::survival::survival_entries::install();
    logic::random_box::random_box_entries::install();
    logic::message::message_entries::install();
    logic::achievement::achievement_entries::install();
    logic::achievement_daily::achievement_daily_entries::install();
    logic::invite::invite_entries::install();
    logic::notice::notice_entries::install();
    logic::dress_room::dress_room_entries::install();
    logic::user::user_entries::install();
    logic::help::help_entries::install();
    logic::heart::heart_entries::install();
    logic::shop::package_entries::install();
    logic::item::item_entries::install();
    logic::game::game_entries::install();
    tutorial::logic::tutorial_entries::install();
}

// Takes in the links of the world screen as well as the screens themselves. init() calls it before
// init_gpu(), so the ids are known by the time the first screen is chosen.
void main::install_screens() {
    stages::login::stage_login::install();
    stages::prologue::stage_prologue::install();
    stages::splash::stage_splash::install();
    stages::idle::stage_idle::install();
    stages::test::stage_test::install();
    stages::world::stage_world::install();
    stages::world::notice_link::install();
    stages::world::attendance_link::install();
    stages::world::package_links::install();
    stages::world::card_suggest_link::install();
    stages::world::survival_first_open_link::install();
    stages::world::survival_prev_info_link::install();
    stages::world::achievement_alarm_link::install();
    stages::game::stage_field::install();
}

void main::set_sizes() {
    using logic::enums;
    const double w = get_stage()->stage_width();
    const double h = get_stage()->stage_height();
    // Comes before the traces, which read the layout values back from enums. The last argument is
    // the length of one frame in seconds: a rate of 60 gives about 0.0167. Written as 1.0, it
    // stays a floating-point division; with whole numbers 1 / 60 would be 0.
    enums::init_layout(w, h, 1.0 / rt::app::FRAME_RATE);
    trace("stage width : " + std::to_string(w));
    trace("stage height : " + std::to_string(h));
    trace("enum width : " + std::to_string(enums::WIDTH));
    trace("enum height : " + std::to_string(enums::HEIGHT));
    trace("ratio : " + std::to_string(enums::RESOLUTION_RATIO));
    trace("enum pc width : " + std::to_string(enums::PC_WIDTH));
    trace("enum pc height : " + std::to_string(enums::PC_HEIGHT));
    trace("ratio pc : " + std::to_string(enums::RESOLUTION_RATIO_PC));
    trace("ratio normal : " + std::to_string(enums::RESOLUTION_RATIO_NORMAL));
}

// The flag is only ever raised here: on a device that matches neither test it keeps the value it
// had, and the trace reports that value rather than the result of the tests.
void main::check_set_low_spec() {
    const rt::stage* screen = get_stage();
    if (is_low_spec_size(screen->stage_width(), screen->stage_height()) || logic::enums::is_ipad1())
        conf::set_is_low_spec(true);
    trace(std::string("weak device : ") + (conf::is_low_spec() ? "true" : "false"));
}

void main::init_platform_temp() {
    // The type is fixed, so the start uses the platform without a social network on every device.
    platform::platform_mgr::getInstance().set_platform_using_factory(PLATFORM_TYPE_NONE);
    platform::session_link::install();
}

// The GPU root joins the stage in a later turn, as it would once the
// device has made its GPU context: the rest of this start (the device
// bridge among it) is then in place before the game's first screen is
// chosen.
void main::init_gpu() {
    // The root keeps its own reference, so the GPU root stays alive between this call and the
    // later turn that puts it on the stage.
    gpu_ = gpu_main::create();
    // What the manager keeps as its gpu is the application, not gpu_. on_activate(),
    // on_deactivate() and on_exit_game() fetch it from there to control rendering and to quit.
    manager().set_gpu(rt::app::current());
    // The posted task may run after the root has been destroyed or taken off the stage. The weak
    // pointer and the check of get_stage() cover these two cases, and the task then does nothing.
    std::weak_ptr<main> weak = self<main>();
    rt::loop::current().post([weak] {
        if (auto self = weak.lock())
            if (rt::stage* screen = self->get_stage()) screen->gpu_root()->add_child(self->gpu_);
    });
}

void main::init_data_update() {
    // The updater does not know the game manager: it reports by name and value through this
    // callback, which sends each report on as a game event.
    data_update_ = std::make_unique<update::data_update>(
        [](const std::string& in_event, rt::payload in_value) { manager().dispatch_event(in_event, std::move(in_value)); });
    data_update_->set_retry_popup([](update::data_update::failure in_failure, std::function<void()> in_retry) {
        using ui::popups::network_error::start_up_popups;
        // Every failure other than an unwritable cache is shown as a network error, so a new kind
        // of failure would get that message until it has a branch of its own. The retry function
        // is moved into the one popup that is shown.
        if (in_failure == update::data_update::failure::cache_unwritable)
            start_up_popups::show_file_write_failure(std::move(in_retry));
        else
            start_up_popups::show_network_error(std::move(in_retry));
    });
}

// Listens to two sources: the platform for activation and keys, and the game bus for requests to
// quit or update. The handlers capture a plain this, so they must not outlive the root; their
// subscriptions are members for that reason.
void main::init_event() {
    using logic::game::game_enum;
    rt::event_dispatcher& app_events = rt::platform_events();
    deactivate_listener_ = app_events.add_listener(rt::app_events::DEACTIVATE, [this](rt::event&) { on_deactivate(); });
    activate_listener_ = app_events.add_listener(rt::app_events::ACTIVATE, [this](rt::event&) { on_activate(); });
    key_listener_ = app_events.add_listener(rt::app_events::KEY_DOWN, [this](rt::event& in_event) {
        on_key_down(static_cast<int>(in_event.data["key_code"].as_int()));
    });
    rt::event_dispatcher& bus = logic::game::game_bus::getInstance();
    exit_listener_ = bus.add_listener(game_enum::EVENT_EXIT_GAME, [this](rt::event&) { on_exit_game(); });
    update_listener_ = bus.add_listener(game_enum::EVENT_UPDATE_DATA, [this](rt::event&) { on_update_data(); });
}

// Desktop builds count as Android too, so they get the bridge as well.
void main::init_ane() {
    // On any other platform ane_handler_ stays null, so code that uses it has to check it first.
    if (logic::enums::is_android()) ane_handler_ = std::make_unique<ane::ane_handler_android>();
}

// The counterpart of on_deactivate(). The rendering flag tells whether the game was really paused:
// an activation that arrives while it is still drawing returns at once, so the music, login button
// and heart request are not triggered again.
void main::on_activate() {
    rt::app* gpu = manager().gpu();
    if (!gpu || gpu->rendering()) return;
    gpu->start_rendering();
    manager().dispatch_event(logic::game::game_enum::EVENT_PLAY_BGM);
    manager().dispatch_event(logic::game::game_enum::EVENT_SHOW_LOGIN_BTN);
    // Hearts may have come while the game was away.
    logic::heart::heart_connector_manager::getInstance().send_update_heart_req();
}

// Acts once per pause: the first event stops rendering, and a second one in a row finds
// rendering() false and returns. Without a matching stop here, on_activate() would skip its work
// on return.
void main::on_deactivate() {
    rt::app* gpu = manager().gpu();
    if (!gpu || !gpu->rendering()) return;
    gpu->stop_rendering();
    // Stopped directly here, while the return asks for the music with EVENT_PLAY_BGM.
    sound::SoundManager::getInstance().stop_bgm();
    manager().dispatch_event(logic::game::game_enum::EVENT_DEACTIVATE);
}

void main::on_key_down(int in_key_code) {
    if (in_key_code != rt::key_codes::BACK) return;
    // Hiding the web view does not use up the key press: the bus event follows in either case, so
    // its listeners hear of each press of the back key.
    logic::web_view::web_view_manager::getInstance().hide();
    manager().dispatch_event(logic::game::game_enum::EVENT_TOUCH_BACK_BTN);
}

void main::on_exit_game() {
    // Only asks the application to stop. Its run() then returns in the program's main function,
    // which closes the application and calls end_game() afterwards.
    if (rt::app* gpu = manager().gpu()) gpu->quit();
}

// Each update event starts the same updater again. If there is none, one is made with the same
// callbacks first, so the call below never meets a null pointer.
void main::on_update_data() {
    if (!data_update_) init_data_update();
    data_update_->update();
}
