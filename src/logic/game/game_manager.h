#pragma once
// The game's hub, one per process. It runs the two steps of start-up: init
// sets up the display (frame clock, asset registry, the layers of both
// trees, the screens) and opens the first screen; init_etc loads the static
// tables one by one, the screen atlases alongside, then the local stores,
// and ends on the prologue or the world map. It measures frame times,
// ends the account on logout, opens a stage's start information and web
// pages, and raises its events on the game bus.
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "logic/game/startup_entries.h"
#include "logic/game/table_queue.h"
#include "logic/util/position.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/events/payload.h"

namespace logic::util {
class frame_calculator;
}

namespace rt {
class app;
class asset_registry;
class container;
class stage;
}  // namespace rt

namespace logic::game {

class table_loader;

class game_manager {
    struct guard {};

public:
    static constexpr int STATE_INIT_ETC_NOT = 0;
    static constexpr int STATE_INIT_ETC_ING = 1;
    static constexpr int STATE_INIT_ETC_DONE = 2;
    // The longest frame time passed on, in seconds.
    static constexpr double MAX_ELAPSED_TIME = 0.5;

    static constexpr unsigned POPUP_STAGE_START_INFO = 3;
    static constexpr unsigned POPUP_SURVIVAL_START_INFO = 32;

    // Opens a popup of a kind with its argument; false when none of that
    // kind can be made.
    using popup_show_fn = std::function<bool(unsigned in_kind, rt::payload in_argument)>;
    // Asks the open popup of a kind to hide; false when none is open.
    using popup_hide_fn = std::function<bool(unsigned in_kind)>;

    explicit game_manager(guard);
    ~game_manager();
    game_manager(const game_manager&) = delete;
    game_manager& operator=(const game_manager&) = delete;

    static game_manager& getInstance();

    // First start-up step, once the fonts are ready.
    void init();
    // Second start-up step, by phase: the first call loads everything, a
    // call while loading does nothing, a call after start-up ends it again
    // (reloading the stores) without loading the tables a second time.
    void init_etc();
    // Ends start-up once the tables and the atlases are both in; false
    // until then.
    bool set_state_after_init();
    // A new frame clock, counting from now.
    void init_frame_calculator();

    // Raises the event on the game bus with the payload {data: in_data}.
    bool dispatch_event(const std::string& in_name, rt::payload in_data = {});
    // Raise "debug_text" / "debug_text2" with {msg: in_text}.
    void dispatch_debug_msg(const std::string& in_text);
    void dispatch_debug_msg2(const std::string& in_text);
    // Does nothing: many features call it at the head of a function.
    void stub() {}

    // Seconds since the previous frame; a gap over MAX_ELAPSED_TIME counts
    // as one nominal frame. Called once a frame by the GPU root.
    double update_fps();
    // The next frame time counts from now (screens call it after long loads).
    bool reset_time();

    // Opens the stage start information (or the survival one) for a stage;
    // false for an index of -1 or when the popup cannot be made.
    bool show_start_info_popup(int in_world_index, int in_stage_index, bool in_is_survival_mode);
    // Asks the device bridge to open the page; false for "".
    bool show_webpage(const std::string& in_url);
    // The player leaves: each store leaves on the device what it keeps for
    // the next player (mostly nothing but the device's own settings), then
    // the account and all it owns are destroyed, so every feature starts
    // again as for a new player; opens no screen. The stores' writes reach
    // the disk in one commit.
    void logout();
    // The player is taken out without leaving the device, as when the
    // program closes: the account and all it owns are destroyed, and the
    // stores stay on disk as they are, so nothing not yet uploaded is lost;
    // the next login reads them again. Opens no screen.
    void end_session();
    // Runs on a new account's objects whenever an account ends: what the
    // tables, loaded once per process, gave the first account's records as
    // they loaded (the stages' and worlds' numbering) is given again.
    void set_account_start(std::function<void()> in_lay);

    // The root of the GPU display tree, which the game's root frame handler runs on.
    void set_gpu_root(const std::shared_ptr<rt::container>& in_root);
    void set_hover_pos(double in_x, double in_y);

    double elapsed_time() const { return elapsed_time_; }
    // Every measured frame time since the frame clock was made, unclamped.
    double total_game_time() const;
    std::shared_ptr<rt::container> gpu_root() const { return gpu_main_.lock(); }
    bool is_test() const { return is_test_; }
    void set_is_test(bool in_value) { is_test_ = in_value; }
    const util::position& hover_pos() const { return hover_pos_; }
    std::shared_ptr<rt::stage> stage() const { return stage_.lock(); }
    // A null stage or renderer is ignored.
    void set_stage(const std::shared_ptr<rt::stage>& in_stage);
    rt::app* gpu() const { return gpu_; }
    void set_gpu(rt::app* in_gpu);
    // Wall-clock time in milliseconds since 1970, and the same in seconds.
    double current_date_time() const;
    double current_date_sec() const;
    // None before init.
    rt::asset_registry* asset_manager() const { return asset_manager_; }
    int state_init_etc() const { return state_init_etc_; }

    // The features' entries of start-up and logout (see startup_entries.h),
    // filled by each feature's folder when the program starts. A table
    // loader belongs to the application. A store gives how it is read and
    // what it writes when its player logs out (run on the leaving player's
    // objects).
    void set_table(static_table in_slot, table_loader* in_loader);
    // The dress-room store, read right after the full-set table has loaded.
    void set_dress_room_store(std::function<bool()> in_load, std::function<void()> in_logout);
    void set_store(saved_store in_slot, std::function<bool()> in_load, std::function<void()> in_logout);
    // The popup feature registers how popups open and hide; until then
    // none can. The game's logic reaches popups through these alone.
    void set_popup_show(popup_show_fn in_show) { popup_show_ = std::move(in_show); }
    void set_popup_hide(popup_hide_fn in_hide) { popup_hide_ = std::move(in_hide); }
    // Kinds are the popup kind numbers, written by the caller; false when
    // the kind cannot be made (show) or is not open (hide).
    bool show_popup(unsigned in_kind, rt::payload in_argument = {});
    bool hide_popup(unsigned in_kind);

    // The tables that failed in the last pass of the queue.
    std::vector<std::string> broken_tables() const;
    // A file of the unpacked archive that cannot be read (gone, or a picture
    // that does not decode) means a broken install: the error popup, whose
    // button clears the unpacked mark and unpacks the archive again, then
    // runs in_after_repair, which loads again what failed.
    void report_broken_install(std::function<void()> in_after_repair);

    // The prologue shows unless it was shown, the build is a desktop
    // release build, or the player logged in to an existing account.
    bool is_enable_prologue() const;

private:
    void set_lang();
    void init_asset_manager();
    void init_layer();
    void init_stage();
    void open_first_screen();
    void start_load_data();
    void end_stored_account();
    void on_table_reported(table_loader& in_table);
    void finish_loading();
    bool is_install_broken() const;
    void show_broken_install();
    void repair_install(std::function<void()> in_after_repair);
    void load_broken_again();
    void start_atlases();
    void on_loaded_atlas_img(bool in_failed);
    void load_saved_data();
    void open_prologue_or_world();
    void end_account_objects();

    std::weak_ptr<rt::stage> stage_;
    std::weak_ptr<rt::container> gpu_main_;
    bool is_test_ = false;
    rt::app* gpu_ = nullptr;
    std::unique_ptr<util::frame_calculator> frame_calc_;
    rt::asset_registry* asset_manager_ = nullptr;
    int state_init_etc_ = STATE_INIT_ETC_NOT;
    bool atlases_failed_ = false;
    double elapsed_time_ = 0;
    util::position hover_pos_{-1, -1};
    table_queue load_data_vec_;

    std::array<table_loader*, STATIC_TABLE_COUNT> tables_{};
    struct store_entry {
        std::function<bool()> load;
        std::function<void()> logout;
    };
    store_entry dress_room_store_;
    std::array<store_entry, SAVED_STORE_COUNT> stores_;
    std::function<void()> account_start_;
    popup_show_fn popup_show_;
    popup_hide_fn popup_hide_;
    rt::subscription atlas_listener_;
    rt::subscription update_listener_;
};

}  // namespace logic::game
