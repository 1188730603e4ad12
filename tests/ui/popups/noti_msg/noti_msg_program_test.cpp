// The toast as the program itself registers it: once the resource archive
// is unpacked, a show of its kind pops it in near the top of the screen.
#include <gtest/gtest.h>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "runtime/io/file_roots.h"
#include "stages/login/stage_login.h"
#include "support/app/whole_program.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/noti_msg/noti_enum.h"
#include "ui/popups/noti_msg/noti_msg.h"
#include "ui/util/scale9_btn.h"

namespace {

using common_lib::layer::layer_enum;
using kolu_test::whole_program;
using ui::popups::noti_msg::noti_enum;
using ui::popups::noti_msg::noti_msg;

TEST(noti_msg_program, the_program_shows_a_toast_on_its_own_layer) {
    kolu_test::resource_dirs dirs;
    rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
    kolu_test::game_settings shipped;
    whole_program program;
    program.start();
    // The toast's pictures come with the resource archive, unpacked behind the login gauge.
    ASSERT_TRUE(program.run_until(
        [] {
            auto login = whole_program::screen<stages::login::stage_login>(common_lib::stage::stage_enum::ID_LOGIN);
            return login && login->start_button() && login->start_button()->visible();
        },
        2400));

    const rt::payload toast(rt::payload_record{{noti_enum::KEY_TYPE, noti_enum::TYPE_NORMAL}, {noti_enum::KEY_MSG, "saved"}});
    EXPECT_TRUE(ui::popup::gpu::popup_manager::getInstance().show(ui::popup::gpu::popup_enums::POPUP_NOTI_MSG, toast));
    ASSERT_TRUE(program.run_until([] { return whole_program::popped_in<noti_msg>(layer_enum::LAYER_NOTI_MSG); }));
    EXPECT_EQ("saved", whole_program::on_layer<noti_msg>(layer_enum::LAYER_NOTI_MSG)->text()->text());
}

}  // namespace
