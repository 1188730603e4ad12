#pragma once
// The document root: the first object of the game on the stage. It sizes
// the 768-unit design space to the screen, marks weak devices for low quality,
// selects the platform, puts the GPU root on the stage, keeps the resource
// updater, the classic layers and the device bridge, and turns the
// application's events
// (activate, deactivate, the back key) into events of the game bus.
//
// Its code lives in main_root.cpp: main.cpp is the program itself.
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"

class gpu_main;

namespace ane {
class ane_handler_abstract;
}

namespace update {
class data_update;
}

class main : public rt::container {
    struct guard {};

public:
    explicit main(guard);
    ~main() override;

    // Everything beyond the resource root waits until the root is on the
    // stage (put it on the stage's classic root).
    static std::shared_ptr<main> create();

    // The full-screen sizes in pixels that mark a weak device.
    static bool is_low_spec_size(int in_width_px, int in_height_px);
    // Gives every feature its places in the game manager's lists (tables,
    // stores, resets); the start-up calls it first, and tests that need the
    // whole game's lists call it too.
    static void install_features();
    // Gives the screens their ids with the screen manager; before the
    // manager first joins the display.
    static void install_screens();

    // What keeps the game from starting, for the player to read before the
    // first frame: the settings' own problem (conf::settings_problem), or a
    // cipher key and IV that do not open the language file the program
    // carries, which would leave every text empty. Names settings, never
    // their values. Empty when the game can start.
    static std::string start_problem();

    // The program's end, once its application is gone: every object of the
    // game ends, the run first and the application last, while the
    // runtime's services that their ends still use are whole, and what they
    // saved reaches the disk. Left to the process's static destruction, a
    // lesson's overlay or a loading screen would end after those services.
    static void end_game();

private:
    void init();
    void set_sizes();
    void check_set_low_spec();
    void init_platform_temp();
    void init_gpu();
    void init_data_update();
    void init_event();
    void init_ane();

    void on_activate();
    void on_deactivate();
    void on_key_down(int in_key_code);
    void on_exit_game();
    void on_update_data();

    std::shared_ptr<gpu_main> gpu_;
    std::unique_ptr<update::data_update> data_update_;
    std::unique_ptr<ane::ane_handler_abstract> ane_handler_;
    rt::subscription added_listener_;
    rt::subscription activate_listener_;
    rt::subscription deactivate_listener_;
    rt::subscription key_listener_;
    rt::subscription exit_listener_;
    rt::subscription update_listener_;
};
