// A phone whose packaged archive cannot be read: three timed retries behind
// the gauge, then the network-error popup, whose retry unpacks it once it
// is there again.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "runtime/io/file_roots.h"
#include "stages/login/loading_gauge.h"
#include "stages/login/stage_login.h"
#include "support/app/whole_program.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "ui/popups/network_error/network_error.h"
#include "ui/util/scale9_btn.h"
#include "update/data_update.h"

namespace {

using common_lib::layer::layer_enum;
using common_lib::stage::stage_enum;
using kolu_test::whole_program;
using ui::popups::network_error::network_error;

struct login_retry_test : ::testing::Test {
    kolu_test::resource_dirs dirs;
    kolu_test::game_settings shipped;
    whole_program program;

    // The built application directory, every entry but the archive.
    void SetUp() override {
        dirs.mirror_application(KOLU_APP_DIR, {update::data_update::TEST_ALL_FILENAME});
        program.start();
    }
    static std::shared_ptr<stages::login::stage_login> login() {
        return whole_program::screen<stages::login::stage_login>(stage_enum::ID_LOGIN);
    }
    static bool error_popup_up() { return whole_program::popped_in<network_error>(layer_enum::LAYER_ERROR_POPUP); }
};

TEST_F(login_retry_test, the_fourth_failed_archive_load_asks_the_player_and_retry_unpacks_it) {
    ASSERT_TRUE(program.run_until([] { return login() && login()->gauge() && login()->gauge()->is_ticking(); }));
    // The first load and two of the three retries, 2 s apart, have failed.
    program.frames(4 * 60);
    EXPECT_FALSE(error_popup_up()) << "three timed retries come before the player is asked";
    ASSERT_TRUE(program.run_until(error_popup_up));
    EXPECT_FALSE(login()->start_button()->visible());

    std::filesystem::create_symlink(std::filesystem::path(KOLU_APP_DIR) / update::data_update::TEST_ALL_FILENAME,
                                    dirs.app() / update::data_update::TEST_ALL_FILENAME);
    program.tap(*whole_program::on_layer<network_error>(layer_enum::LAYER_ERROR_POPUP)->retry_button());
    ASSERT_TRUE(program.run_until([] { return login()->start_button()->visible(); }));
    EXPECT_TRUE(std::filesystem::exists(dirs.cache() / "images/atlas/outgame.png"));
    EXPECT_TRUE(program.run_until([] { return !whole_program::on_layer<network_error>(layer_enum::LAYER_ERROR_POPUP); }));
}

}  // namespace
