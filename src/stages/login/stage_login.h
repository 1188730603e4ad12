#pragma once
// The login screen: it brings the packaged resources up to date behind the
// gauge (phones), waits for start, checks the network, picks online or
// offline play and keeps the gauge running while the session logs in and
// the start-up loads. It never leaves by itself: the end of start-up
// switches to the prologue or the world map, which hides it.
#include <memory>
#include <vector>

#include "common_lib/stage/stage_abstract.h"
#include "runtime/core/timers.h"
#include "runtime/events/event_dispatcher.h"

namespace rt {
class image;
class texture_atlas;
}  // namespace rt

namespace ui::tween {
class tween_alpha;
}

namespace ui::util {
class scale9_btn;
}

namespace stages::login {

class loading_gauge;
class login_msg;

class stage_login : public common_lib::stage::stage_abstract {
public:
    // Gives screen id login this class; called once when the program starts.
    static void install();

    static constexpr int STATE_NONE = 0;
    static constexpr int STATE_GAME_START = 1;
    static constexpr const char* ATLAS_NAME = "login";
    static constexpr double FADE_IN_SECONDS = 1;
    static constexpr double FADE_OUT_SECONDS = 2.5;
    static constexpr double START_DELAY_MS = 100;

    stage_login();
    ~stage_login() override;

    void show() override;
    void hide() override;

    int state() const { return state_; }
    bool did_start_loading() const { return did_start_loading_; }
    const std::shared_ptr<loading_gauge>& gauge() const { return gauge_; }
    const std::shared_ptr<ui::util::scale9_btn>& start_button() const { return btn_start_; }

protected:
    void init() override;

private:
    void build(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    void subscribe();
    void on_faded_in();
    void make_ready();
    void press_start();
    // The press itself: start hides with its bounce and the click sounds.
    void press_start_button();
    void on_network_result(int in_status);
    void start_client_mode();
    void start_loading();
    void offer_start_again();
    // No player id for online play: the store's login again, or client mode.
    void offer_store_again();
    void report_broken_install();
    void agree_and_press_start();
    void clear();

    int state_ = STATE_NONE;
    bool did_start_loading_ = false;
    std::shared_ptr<rt::texture_atlas> atlas_;
    std::shared_ptr<rt::image> bg_;
    std::shared_ptr<loading_gauge> gauge_;
    std::shared_ptr<ui::util::scale9_btn> btn_start_;
    std::shared_ptr<login_msg> msg_;
    std::shared_ptr<ui::tween::tween_alpha> fade_;
    std::vector<rt::subscription> listeners_;
    rt::timer_handle build_timer_;
    rt::timer_handle start_timer_;
};

}  // namespace stages::login
