// A phone whose packaged archive cannot be read: three timed retries behind
// the gauge, then the network-error popup, whose retry unpacks it once it
// is there again.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "main.h"
#include "runtime/app/app.h"
#include "runtime/display/stage.h"
#include "runtime/io/file_roots.h"
#include "stages/login/loading_gauge.h"
#include "stages/login/stage_login.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "ui/popups/network_error/network_error.h"
#include "ui/util/scale9_btn.h"
#include "update/data_update.h"

namespace {

using common_lib::stage::stage_enum;
using ui::popups::network_error::network_error;

struct login_retry_test : ::testing::Test {
    kolu_test::resource_dirs dirs;
    kolu_test::game_settings shipped;
    std::unique_ptr<rt::app> program;

    // The built application directory, every entry but the archive.
    void SetUp() override {
        for (const auto& entry : std::filesystem::directory_iterator(KOLU_APP_DIR))
            if (entry.path().filename() != update::data_update::TEST_ALL_FILENAME)
                std::filesystem::create_symlink(entry.path(), dirs.app() / entry.path().filename());
        char name[] = "kolu";
        char headless[] = "--headless";
        char* args[] = {name, headless};
        program = std::make_unique<rt::app>(rt::app_options::from_args(2, args));
        program->get_stage()->classic_root()->add_child(main::create());
    }
    bool run_until(const std::function<bool()>& in_done, int in_frames = 1200) {
        for (int frame = 0; frame < in_frames && !in_done(); ++frame) program->frame();
        return in_done();
    }
    static std::shared_ptr<network_error> error_popup() {
        auto holder = common_lib::layer::gpu::layer_manager::getInstance()->get_layer(
            common_lib::layer::layer_enum::LAYER_ERROR_POPUP);
        for (int i = 0; holder && i < holder->num_children(); ++i)
            if (auto found = std::dynamic_pointer_cast<network_error>(holder->child_at(i))) return found;
        return nullptr;
    }
    static bool error_popup_up() {
        auto popup = error_popup();
        return popup && popup->visible() && 0 == popup->tween_state();
    }
    static std::shared_ptr<stages::login::stage_login> login() {
        return std::dynamic_pointer_cast<stages::login::stage_login>(
            common_lib::stage::stage_manager::getInstance()->get_stage(stage_enum::ID_LOGIN));
    }
};

TEST_F(login_retry_test, the_fourth_failed_archive_load_asks_the_player_and_retry_unpacks_it) {
    ASSERT_TRUE(run_until([] { return login() && login()->gauge() && login()->gauge()->is_ticking(); }));
    // The first load and two of the three retries, 2 s apart, have failed.
    for (int frame = 0; frame < 4 * 60; ++frame) program->frame();
    EXPECT_FALSE(error_popup_up()) << "three timed retries come before the player is asked";
    ASSERT_TRUE(run_until(error_popup_up));
    EXPECT_FALSE(login()->start_button()->visible());

    std::filesystem::create_symlink(std::filesystem::path(KOLU_APP_DIR) / update::data_update::TEST_ALL_FILENAME,
                                    dirs.app() / update::data_update::TEST_ALL_FILENAME);
    const rt::rect box = error_popup()->retry_button()->bounds_in(program->get_stage().get());
    program->pointer_down(box.x + box.width / 2, box.y + box.height / 2);
    program->frame();
    program->pointer_up(box.x + box.width / 2, box.y + box.height / 2);
    ASSERT_TRUE(run_until([] { return login()->start_button()->visible(); }));
    EXPECT_TRUE(std::filesystem::exists(dirs.cache() / "images/atlas/outgame.png"));
    EXPECT_TRUE(run_until([] { return nullptr == error_popup(); }));
}

}  // namespace
