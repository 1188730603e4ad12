#include "logic/game/game_manager.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "common_lib/image/image_manager.h"
#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_enum.h"
#include "common_lib/layer/layer_manager.h"
#include "common_lib/owner/owners.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "logic/EventIDManager.h"
#include "logic/Session.h"
#include "logic/shop/cash_goods/cash_goods_manager.h"
#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/offline_changes.h"
#include "logic/game/save_data.h"
#include "logic/game/table_loader.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/log/log.h"
#include "logic/user/save_data.h"
#include "logic/user/user_data.h"
#include "logic/util/frame_calculator.h"
#include "runtime/core/loop.h"
#include "runtime/device/device_log.h"
#include "runtime/display/asset_registry.h"
#include "runtime/display/stage.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/local_store.h"
#include "update/data_update.h"

namespace logic::game {

namespace {

template <class Slot>
constexpr std::size_t index_of(Slot in_slot) {
    return static_cast<std::size_t>(in_slot);
}
}  // namespace

game_manager::game_manager(guard)
    : load_data_vec_([this](table_loader& in_table) { on_table_reported(in_table); }, [this] { finish_loading(); }) {
    log::log::getInstance().set_bus(&game_bus::getInstance());
    set_lang();
}

// Texts resolve from the first use of the manager on.
void game_manager::set_lang() { lang::lang_manager::getInstance().set_lang(lang::lang_enum::LANG_CHN); }

game_manager::~game_manager() = default;

game_manager& game_manager::getInstance() {
    return common_lib::owner::application().get<game_manager>(
        [] { return std::unique_ptr<game_manager>(new game_manager(guard{})); });
}

void game_manager::set_table(static_table in_slot, table_loader* in_loader) { tables_[index_of(in_slot)] = in_loader; }

void game_manager::set_dress_room_store(std::function<bool()> in_load, std::function<void()> in_logout) {
    dress_room_store_ = {std::move(in_load), std::move(in_logout)};
}

void game_manager::set_store(saved_store in_slot, std::function<bool()> in_load, std::function<void()> in_logout) {
    stores_[index_of(in_slot)] = {std::move(in_load), std::move(in_logout)};
}

void game_manager::init() {
    init_frame_calculator();
    init_asset_manager();
    init_layer();
    init_stage();
    open_first_screen();
}

void game_manager::init_frame_calculator() { frame_calc_ = std::make_unique<util::frame_calculator>(); }

void game_manager::init_asset_manager() {
    if (!asset_manager_) asset_manager_ = &rt::asset_registry::main();
}

void game_manager::init_layer() {
    common_lib::layer::gpu::layer_manager::getInstance()->init_layer();
    common_lib::layer::layer_manager::getInstance()->init_layer();
}

void game_manager::init_stage() {
    using common_lib::layer::layer_enum;
    common_lib::layer::gpu::layer_manager::getInstance()->add_obj(layer_enum::LAYER_STAGE,
                                                                 common_lib::stage::stage_manager::getInstance());
}

void game_manager::open_first_screen() {
    if (conf::is_mobile() && enums::is_android()) {
        // The store's login answer opens the splash screen.
        dispatch_event(game_enum::EVENT_MARKET_SDK_INIT);
        return;
    }
    using common_lib::stage::stage_enum;
    common_lib::stage::stage_manager::getInstance()->change_stage(conf::is_mobile() ? stage_enum::ID_SPLASH
                                                                                    : stage_enum::ID_LOGIN);
}

void game_manager::init_etc() {
    switch (state_init_etc_) {
        case STATE_INIT_ETC_NOT:
            state_init_etc_ = STATE_INIT_ETC_ING;
            start_load_data();
            if (Session::getInstance().did_login()) game_connect_manager::getInstance().send_overall_info_req();
            start_atlases();
            break;
        case STATE_INIT_ETC_ING: break;
        default: set_state_after_init(); break;
    }
}

void game_manager::start_load_data() {
    load_data_vec_.start(std::vector<table_loader*>(tables_.begin(), tables_.end()));
}

void game_manager::on_table_reported(table_loader& in_table) {
    if (&in_table == tables_[index_of(static_table::full_set)] && dress_room_store_.load) dress_room_store_.load();
}

// Whichever of the tables and the atlases comes in last ends start-up.
void game_manager::finish_loading() {
    if (state_init_etc_ != STATE_INIT_ETC_DONE || !load_data_vec_.empty()) return;
    if (is_install_broken()) {
        show_broken_install();
        return;
    }
    set_state_after_init();
}

bool game_manager::is_install_broken() const { return !load_data_vec_.failed().empty() || atlases_failed_; }

std::vector<std::string> game_manager::broken_tables() const {
    std::vector<std::string> names;
    for (const table_loader* table : load_data_vec_.failed()) names.push_back(table->table_name());
    return names;
}

// A table or atlas that cannot be read means a broken install: the game
// cannot go on, so the player is asked to repair it instead of entering
// with missing data.
void game_manager::show_broken_install() {
    report_broken_install([] { getInstance().load_broken_again(); });
}

void game_manager::report_broken_install(std::function<void()> in_after_repair) {
    Session::getInstance().show_error_popup(
        "", [after = std::move(in_after_repair)] { getInstance().repair_install(after); });
}

// Unpacks the archive again (a cache emptied or spoiled behind the game's
// back), then lets the caller load what was broken once more.
void game_manager::repair_install(std::function<void()> in_after_repair) {
    std::error_code ignored;
    std::filesystem::remove(rt::file_roots::current().cache_dir() / update::data_update::UNPACKED_MARK_FILENAME,
                            ignored);
    update_listener_ = game_bus::getInstance().add_listener(
        game_enum::EVENT_COMPLETE_UPDATE_DATA, [this, after = std::move(in_after_repair)](rt::event&) {
            // The listener goes first: what runs after it may report again.
            std::function<void()> load_again = after;
            update_listener_.reset();
            if (load_again) load_again();
        });
    dispatch_event(game_enum::EVENT_UPDATE_DATA);
}

void game_manager::load_broken_again() {
    const bool atlases_again = atlases_failed_;
    atlases_failed_ = false;
    if (atlases_again) state_init_etc_ = STATE_INIT_ETC_ING;
    std::vector<table_loader*> again = load_data_vec_.failed();
    load_data_vec_.clear_failed();
    load_data_vec_.start(again);
    if (atlases_again) start_atlases();
}

void game_manager::start_atlases() {
    common_lib::image::image_manager& images = common_lib::image::image_manager::getInstance();
    atlas_listener_ = images.add_listener(common_lib::image::image_manager::EVENT_COMPLETE_LOAD, [this](rt::event& in_event) {
        on_loaded_atlas_img(in_event.data[common_lib::image::image_manager::KEY_FAILED].as_bool());
    });
    if (images.init_outgame()) {
        atlas_listener_.reset();
        state_init_etc_ = STATE_INIT_ETC_DONE;
        finish_loading();
    }
}

void game_manager::on_loaded_atlas_img(bool in_failed) {
    atlas_listener_.reset();
    if (in_failed) {
        atlases_failed_ = true;
        // Traced in every build, like a broken table.
        rt::device_log::write("[game_manager]screen atlases failed to load");
    }
    state_init_etc_ = STATE_INIT_ETC_DONE;
    finish_loading();
}

bool game_manager::set_state_after_init() {
    if (state_init_etc_ != STATE_INIT_ETC_DONE || !load_data_vec_.empty() || is_install_broken()) return false;
    load_saved_data();
    // What the device played without the server is taken now, before
    // anything of the server's record reaches it, and kept for the account
    // it was played as, also when another account has just logged in.
    if (Session::getInstance().did_login()) offline_changes::take_change(user::user_data::getInstance().stores_account());
    if (user::user_data::getInstance().stores_name_another_account()) end_stored_account();
    game_connect_manager::getInstance().reset();
    if (!Session::getInstance().did_login()) {
        // Offline starts are counted (the server counts the logins), and
        // the first since the device agreed with the server fixes what the
        // next login measures the device's own play against.
        rt::local_store::group start;
        user::user_data& user = user::user_data::getInstance();
        user.set_login_count(user.login_count() + 1);
        user::save_data::getInstance().save();
        offline_changes::start_offline();
    }
    // A store purchase paid before a kill or a crash is delivered now.
    shop::cash_goods::cash_goods_manager::getInstance().deliver_unfinished();
    open_prologue_or_world();
    return true;
}

void game_manager::load_saved_data() {
    for (const store_entry& store : stores_)
        if (store.load) store.load();
}

// The device's stores were written for another account than the one just
// logged in (another store account on this device): they end as at that
// player's logout before anything of them can be uploaded, and the player
// now playing starts from fresh stores, keeping the login just made.
void game_manager::end_stored_account() {
    const Session::standing login = Session::getInstance().login_standing();
    const std::string uid = user::user_data::getInstance().uid();
    const std::string name = user::user_data::getInstance().name();
    rt::device_log::write("[game_manager]the stores belong to another account: ended");
    logout();
    Session::getInstance().resume(login);
    load_saved_data();
    if (dress_room_store_.load) dress_room_store_.load();
    user::user_data& player = user::user_data::getInstance();
    player.set_uid(uid);
    player.set_name(name);
}

bool game_manager::is_enable_prologue() const {
    if (save_data::getInstance().did_show_prologue()) return false;
    if (!conf::is_debug() && !conf::is_mobile()) return false;
    const Session& session = Session::getInstance();
    if (session.did_login() && !session.is_login_first_time()) return false;
    return true;
}

void game_manager::open_prologue_or_world() {
    using common_lib::stage::stage_enum;
    const std::shared_ptr<common_lib::stage::stage_manager>& screens = common_lib::stage::stage_manager::getInstance();
    if (is_enable_prologue()) {
        screens->change_stage(stage_enum::ID_PROLOGUE);
        return;
    }
    save_data::getInstance().set_did_show_prologue(true);
    // A world map that is already current is shown afresh through the idle
    // screen, so it rebuilds from the newly loaded stores.
    if (!screens->change_stage(stage_enum::ID_WORLD)) {
        screens->change_stage(stage_enum::ID_IDLE);
        screens->change_stage(stage_enum::ID_WORLD);
    }
}

void game_manager::logout() {
    // The stores write what they keep for the next player while the leaving
    // player's objects still exist; then all of the account goes. The
    // stores change in one commit: a kill part-way must not leave a user
    // record that names no account beside the leaving player's other
    // stores, which the next account would then take as its own. What the
    // leaving player played without the server is kept for their next
    // login, in the same commit.
    {
        rt::local_store::group together;
        offline_changes::take_change(user::user_data::getInstance().stores_account());
        for (const store_entry& store : stores_)
            if (store.logout) store.logout();
        if (dress_room_store_.logout) dress_room_store_.logout();
    }
    end_account_objects();
}

void game_manager::end_session() { end_account_objects(); }

void game_manager::end_account_objects() {
    common_lib::owner::end_account();
    // The next player may be anyone: the leaving one's saves are on disk first.
    rt::local_store::wait_for_writes();
    if (account_start_) account_start_();
}

void game_manager::set_account_start(std::function<void()> in_lay) { account_start_ = std::move(in_lay); }

bool game_manager::dispatch_event(const std::string& in_name, rt::payload in_data) {
    game_bus::dispatch_event(in_name, std::move(in_data));
    return true;
}

void game_manager::dispatch_debug_msg(const std::string& in_text) {
    game_bus::getInstance().dispatch_event(EventIDManager::DEBUG_TEXT, rt::payload(rt::payload_record{{"msg", in_text}}));
}

void game_manager::dispatch_debug_msg2(const std::string& in_text) {
    game_bus::getInstance().dispatch_event(EventIDManager::DEBUG_TEXT2,
                                           rt::payload(rt::payload_record{{"msg", in_text}}));
}

double game_manager::update_fps() {
    if (!frame_calc_) return elapsed_time_;
    const double measured = frame_calc_->update_fps();
    elapsed_time_ = util::frame_calculator::clamp_frame_time(measured, enums::A_FRAME_SEC);
    return elapsed_time_;
}

bool game_manager::reset_time() {
    if (frame_calc_) frame_calc_->reset_time();
    return true;
}

double game_manager::total_game_time() const { return frame_calc_ ? frame_calc_->total_game_time() : 0; }

bool game_manager::show_start_info_popup(int in_world_index, int in_stage_index, bool in_is_survival_mode) {
    if (in_world_index == -1 || in_stage_index == -1) return false;
    rt::payload argument(rt::payload_record{{"world_index", in_world_index}, {"stage_index", in_stage_index}});
    return show_popup(in_is_survival_mode ? POPUP_SURVIVAL_START_INFO : POPUP_STAGE_START_INFO, std::move(argument));
}

bool game_manager::show_popup(unsigned in_kind, rt::payload in_argument) {
    return popup_show_ && popup_show_(in_kind, std::move(in_argument));
}

bool game_manager::hide_popup(unsigned in_kind) { return popup_hide_ && popup_hide_(in_kind); }

bool game_manager::show_webpage(const std::string& in_url) {
    if (in_url.empty()) return false;
    return dispatch_event(game_enum::EVENT_SHOW_WEBPAGE, rt::payload(rt::payload_record{{"url", in_url}}));
}

void game_manager::set_gpu_root(const std::shared_ptr<rt::container>& in_root) { gpu_main_ = in_root; }

void game_manager::set_hover_pos(double in_x, double in_y) { hover_pos_ = util::position(in_x, in_y); }

void game_manager::set_stage(const std::shared_ptr<rt::stage>& in_stage) {
    if (!in_stage) return;
    stage_ = in_stage;
    // The device checks read the screen's shape from it.
    enums::set_stage(in_stage);
}

void game_manager::set_gpu(rt::app* in_gpu) {
    if (in_gpu) gpu_ = in_gpu;
}

double game_manager::current_date_time() const { return rt::loop::current().time().wall_ms(); }

double game_manager::current_date_sec() const { return current_date_time() * 0.001; }

}  // namespace logic::game
