// The login screen of a desktop build, opened by the program's own start.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/user/user_data.h"
#include "runtime/io/file_roots.h"
#include "stages/login/loading_gauge.h"
#include "stages/login/stage_login.h"
#include "common_lib/layer/layer_enum.h"
#include "support/app/whole_program.h"
#include "support/contrast.h"
#include "runtime/display/gauge_image.h"
#include "runtime/text/text_field.h"
#include "support/game_server/game_server.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/util/scale9_btn.h"

namespace {

using common_lib::stage::stage_enum;
using logic::game::game_enum;
using stages::login::loading_gauge;
using stages::login::stage_login;

// Starts the whole program from a given settings text and drives its login screen by taps, bus
// events and frames, then checks the gauge, the start button, the popups and what a local game
// server received. Each test first calls start(), which returns once the start button is visible;
// the other helpers rely on that, since they use the screen without checking it for null. Two
// tests run the gauge by hand through bus events, while the others press start and follow what the
// network or the server's answer leads to.
class login_screen_test : public ::testing::Test {
protected:
    // The settings have to be in place before program_.start(), because the program opens the
    // login screen under them. The wait checks screen, button and visibility in that order, as the
    // first two can still be null in the early frames. A failed ASSERT_TRUE returns from this
    // helper only.
    void start(const std::string& in_settings) {
        settings_ = std::make_unique<kolu_test::game_settings>(in_settings);
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        program_.start();
        ASSERT_TRUE(run_until([this] { return screen() && screen()->start_button() && screen()->start_button()->visible(); }));
    }
    // The default of 600 frames is ten seconds at 60 frames a second. Slower steps pass their own
    // limit.
    bool run_until(const std::function<bool()>& in_done, int in_frames = 600) { return program_.run_until(in_done, in_frames); }
    static std::shared_ptr<stage_login> screen() { return kolu_test::whole_program::screen<stage_login>(stage_enum::ID_LOGIN); }
    void press_start() { program_.tap(*screen()->start_button()); }
    // Pictures go to a "shots" folder beside the application directory. A picture that cannot be
    // written fails the test but does not stop it.
    void save(const std::string& in_name) {
        const std::filesystem::path folder = std::filesystem::path(KOLU_APP_DIR).parent_path() / "shots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(rt::app::save_picture(program_.app().capture_stage(), (folder / in_name).string()));
    }
    static void network_result(int in_status) {
        logic::game::game_bus::dispatch_event(game_enum::EVENT_NETWORK_STATUS_RESULT, in_status);
    }

    // Members are destroyed in reverse order, so the program goes first, while its settings and
    // directories still exist.
    kolu_test::resource_dirs dirs_;
    std::unique_ptr<kolu_test::game_settings> settings_;
    kolu_test::whole_program program_;
};

TEST_F(login_screen_test, the_ready_screen_and_the_gauge_half_full) {
    start(R"({"build_mode":"release"})");
    save("login_ready.png");
    // As while loading: the gauge runs where start stood.
    screen()->start_button()->set_visible(false);
    screen()->gauge()->start();
    logic::game::game_bus::dispatch_event(game_enum::EVENT_SET_LOADING_LEVEL, loading_gauge::LEVEL_FILE_UNZIP);
    // The count climbs over many frames, so this wait gets 4000 of them, well beyond the default
    // 600.
    ASSERT_TRUE(run_until([] { return screen()->gauge()->loading_count() >= 50; }, 4000));
    logic::game::game_bus::dispatch_event(game_enum::EVENT_SET_LOADING_PERCENT, 64);
    // A condition that never holds makes run_until spend its whole allowance, here 15 frames. Its
    // result is false by design and is dropped.
    run_until([] { return false; }, 15);
    // The text is expected to show the count of 50 reached above, not the 64 just sent, so the
    // count must not have passed 50 during those 15 frames.
    EXPECT_NE(std::string::npos, screen()->gauge()->upper_text().find("(50%)"));
    save("login_gauge_half.png");
}

// Over the landscape the gauge's words and its fill stand out: the white
// lines against what lies right behind them, the filled part of the bar
// against what surrounds the bar.
TEST_F(login_screen_test, the_gauge_reads_over_the_landscape) {
    start(R"({"build_mode":"release"})");
    screen()->start_button()->set_visible(false);
    screen()->gauge()->start();
    logic::game::game_bus::dispatch_event(game_enum::EVENT_SET_LOADING_LEVEL, loading_gauge::LEVEL_FILE_UNZIP);
    ASSERT_TRUE(run_until([] { return screen()->gauge()->loading_count() >= 30; }, 2400));
    // Bounds taken relative to the stage are used below directly as pixel positions in this
    // picture. Words, backing and bar are all read from the one capture, so they belong to the
    // same frame.
    const rt::bitmap shot = program_.app().capture_stage();
    const rt::display_object& stage = *program_.app().get_stage();

    // The line's box is taller than its words: its top rows show the backing.
    const rt::rect line = screen()->gauge()->upper_line()->bounds_in(&stage);
    const kolu_test::rgb words = kolu_test::rgb_of(screen()->gauge()->upper_line()->color());
    // The minimum starts at 21, the highest contrast two colours can have (black on white), so the
    // first sample already replaces it or equals it.
    double worst = 21;
    for (double x = line.x + 4; x < line.x + line.width - 4; x += line.width / 16)
        worst = std::min(worst, kolu_test::contrast_ratio(words, kolu_test::pixel_rgb(shot, x, line.y + 2)));
    EXPECT_GE(worst, 4.5) << "the loading words against their backing";

    const rt::rect bar = screen()->gauge()->bar()->bounds_in(&stage);
    // The fill is read one bar height in from the left end, at half the height: (20, 10) for a bar
    // 300 by 20. The count of 30 waited for above gives the filled part time to reach that point.
    const kolu_test::rgb fill = kolu_test::pixel_rgb(shot, bar.x + bar.height, bar.y + bar.height / 2);
    const double scale = shot.width() / logic::enums::WIDTH;
    // Both offsets are in design units from the bar's top and become pixels through scale. With
    // scale 2 and a bar 40 pixels high they are -14 and 34, so the samples lie 28 pixels above the
    // top and 68 below it, which is 28 below the bottom.
    for (const double dy : {-14.0, bar.height / scale + 14})
        EXPECT_GE(kolu_test::contrast_ratio(fill, kolu_test::pixel_rgb(shot, bar.x + bar.height, bar.y + dy * scale)), 3.0)
            << "the fill against what lies " << (dy < 0 ? "above" : "below") << " the bar";
    save("login_gauge_start.png");
}

TEST_F(login_screen_test, a_network_result_counts_only_after_start_and_offline_asks_once_the_terms_were_accepted) {
    start(R"({"build_mode":"release"})");
    network_result(game_enum::NETWORK_STATUS_WIFI);
    EXPECT_FALSE(screen()->did_start_loading()) << "nobody pressed start";

    // The accepted terms lead to the question instead of offline play, so the flag is set before
    // start is pressed.
    logic::user::user_data::getInstance().set_did_accept_terms_and_services(true);
    press_start();
    // Checked straight after the tap, without further waiting: the network check is already over
    // and the screen is back in its resting state, ready for another press.
    EXPECT_EQ(stage_login::STATE_NONE, screen()->state());
    EXPECT_FALSE(screen()->did_start_loading());
    EXPECT_TRUE(screen()->start_button()->visible()) << "start again repeats the check";
    EXPECT_TRUE(run_until(
        [] { return ui::popup::gpu::popup_manager::getInstance().is_show(ui::popup::gpu::popup_enums::POPUP_COMMON_CONFIRM); }));
    // The confirmation asks, so its one button answers the question.
    auto confirm = kolu_test::whole_program::on_layer<ui::popups::common_confirm::common_confirm>(
        common_lib::layer::layer_enum::LAYER_ERROR_POPUP);
    ASSERT_TRUE(confirm);
    EXPECT_TRUE(confirm->message()->text().ends_with("?")) << confirm->message()->text();
}

TEST_F(login_screen_test, with_a_game_server_a_connection_starts_the_online_login) {
    // Both servers point at the local machine and nothing has to answer. The checks follow the tap
    // directly and look only at whether the online login began.
    start(R"({"build_mode":"release","game_server":"127.0.0.1:9","game_server2":"127.0.0.1:9"})");
    press_start();
    EXPECT_TRUE(screen()->did_start_loading());
    EXPECT_TRUE(conf::use_server());
    EXPECT_EQ(stage_login::STATE_NONE, screen()->state());
    EXPECT_TRUE(screen()->gauge()->is_ticking());
}

TEST_F(login_screen_test, a_refused_login_tells_the_player_and_offers_start_again) {
    std::unique_ptr<kolu_test::game_server> made;
    {
        // The server must use the same domain, key and vector as the program it talks to, so they
        // are read from conf while release settings are in force. These settings end with the
        // block, before start() makes its own, and the server outlives them through the pointer.
        kolu_test::game_settings release(R"({"build_mode":"release"})");
        made = std::make_unique<kolu_test::game_server>(conf::domain_name(), conf::CRYPTO_KEY(), conf::CRYPTO_IV());
    }
    kolu_test::game_server& server = *made;
    // The default answer serves any request without one of its own; only login_req is refused.
    // Both are set before the program starts, so no request can arrive ahead of its answer.
    server.set_default_answer(kolu_test::game_server_answer::enciphered("0|ok"));
    server.set_answer("login_req", kolu_test::game_server_answer::enciphered("0|fail|closed"));
    // The server's address is known only once it has been made, so the settings text is put
    // together here, with the same address in both fields.
    start(R"({"build_mode":"release","game_server":")" + server.address() + R"(","game_server2":")" + server.address() +
          R"("})");
    // The store login of a phone gives the player's id; this desktop build has none.
    logic::user::user_data::getInstance().set_uid("2024");
    press_start();
    ASSERT_TRUE(screen()->did_start_loading());

    using ui::popups::common::common_popup;
    const auto layer = common_lib::layer::layer_enum::LAYER_COMMON_POPUP;
    // The answer comes over a real socket: frames until the message is up.
    ASSERT_TRUE(run_until([&] { return kolu_test::whole_program::popped_in<common_popup>(layer); }, 600));
    EXPECT_FALSE(screen()->start_button()->visible()) << "start waits until the player has read why";

    program_.tap(*kolu_test::whole_program::on_layer<common_popup>(layer)->button_of(common_popup::BTN_CONFIRM));
    ASSERT_TRUE(run_until([] { return screen()->start_button()->visible(); }));
    EXPECT_FALSE(screen()->did_start_loading());
    EXPECT_FALSE(screen()->gauge()->visible());
    // Reading and confirming the message must not send the login again, so the count is still one
    // before the second press.
    EXPECT_EQ(1u, server.received("login_req").size());

    // A second start logs in again.
    press_start();
    EXPECT_TRUE(screen()->did_start_loading());
    // The refusal is still set for this second login, but the test ends when the request has
    // arrived and does not follow its answer.
    EXPECT_TRUE(run_until([&] { return server.received("login_req").size() == 2u; }, 3000));
}

}  // namespace
