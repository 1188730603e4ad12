// The login screen of a desktop build, opened by the program's own start.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/user/user_data.h"
#include "main.h"
#include "runtime/app/app.h"
#include "runtime/display/stage.h"
#include "runtime/io/file_roots.h"
#include "stages/login/loading_gauge.h"
#include "stages/login/stage_login.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/scale9_btn.h"

namespace {

using common_lib::stage::stage_enum;
using logic::game::game_enum;
using stages::login::loading_gauge;
using stages::login::stage_login;

class login_screen_test : public ::testing::Test {
protected:
    void start(const std::string& in_settings) {
        settings_ = std::make_unique<kolu_test::game_settings>(in_settings);
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        char name[] = "kolu";
        char headless[] = "--headless";
        char* args[] = {name, headless};
        program_ = std::make_unique<rt::app>(rt::app_options::from_args(2, args));
        program_->get_stage()->classic_root()->add_child(main::create());
        ASSERT_TRUE(run_until([this] { return screen() && screen()->start_button() && screen()->start_button()->visible(); }));
    }
    bool run_until(const std::function<bool()>& in_done, int in_frames = 600) {
        for (int frame = 0; frame < in_frames && !in_done(); ++frame) program_->frame();
        return in_done();
    }
    static std::shared_ptr<stage_login> screen() {
        return std::dynamic_pointer_cast<stage_login>(
            common_lib::stage::stage_manager::getInstance()->get_stage(stage_enum::ID_LOGIN));
    }
    void press_start() {
        const rt::rect box = screen()->start_button()->bounds_in(program_->get_stage().get());
        program_->pointer_down(box.x + box.width / 2, box.y + box.height / 2);
        program_->frame();
        program_->pointer_up(box.x + box.width / 2, box.y + box.height / 2);
        program_->frame();
    }
    void save(const std::string& in_name) {
        const std::filesystem::path folder = std::filesystem::path(KOLU_APP_DIR).parent_path() / "shots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(rt::app::save_picture(program_->capture_stage(), (folder / in_name).string()));
    }
    static void network_result(int in_status) {
        logic::game::game_bus::dispatch_event(game_enum::EVENT_NETWORK_STATUS_RESULT, in_status);
    }

    kolu_test::resource_dirs dirs_;
    std::unique_ptr<kolu_test::game_settings> settings_;
    std::unique_ptr<rt::app> program_;
};

TEST_F(login_screen_test, the_ready_screen_and_the_gauge_half_full) {
    start(R"({"build_mode":"release"})");
    save("login_ready.png");
    // As while loading: the gauge runs where start stood.
    screen()->start_button()->set_visible(false);
    screen()->gauge()->start();
    logic::game::game_bus::dispatch_event(game_enum::EVENT_SET_LOADING_LEVEL, loading_gauge::LEVEL_FILE_UNZIP);
    ASSERT_TRUE(run_until([] { return screen()->gauge()->loading_count() >= 50; }, 4000));
    logic::game::game_bus::dispatch_event(game_enum::EVENT_SET_LOADING_PERCENT, 64);
    run_until([] { return false; }, 15);
    EXPECT_NE(std::string::npos, screen()->gauge()->upper_text().find("(50%)"));
    save("login_gauge_half.png");
}

TEST_F(login_screen_test, a_network_result_counts_only_after_start_and_offline_asks_once_the_terms_were_accepted) {
    start(R"({"build_mode":"release"})");
    network_result(game_enum::NETWORK_STATUS_WIFI);
    EXPECT_FALSE(screen()->did_start_loading()) << "nobody pressed start";

    logic::user::user_data::getInstance().set_did_accept_terms_and_services(true);
    press_start();
    EXPECT_EQ(stage_login::STATE_NONE, screen()->state());
    EXPECT_FALSE(screen()->did_start_loading());
    EXPECT_TRUE(screen()->start_button()->visible()) << "start again repeats the check";
    EXPECT_TRUE(run_until(
        [] { return ui::popup::gpu::popup_manager::getInstance().is_show(ui::popup::gpu::popup_enums::POPUP_COMMON_CONFIRM); }));
}

TEST_F(login_screen_test, with_a_game_server_a_connection_starts_the_online_login) {
    start(R"({"build_mode":"release","game_server":"127.0.0.1:9","game_server2":"127.0.0.1:9"})");
    press_start();
    EXPECT_TRUE(screen()->did_start_loading());
    EXPECT_TRUE(conf::use_server());
    EXPECT_EQ(stage_login::STATE_NONE, screen()->state());
    EXPECT_TRUE(screen()->gauge()->is_ticking());
}

}  // namespace
