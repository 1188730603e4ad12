#include <gtest/gtest.h>

#include <filesystem>

#include "ane/ane_handler_android.h"
#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "runtime/core/random.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/local_store.h"
#include "runtime/render/bitmap.h"
#include "support/app/stepped_app.h"
#include "support/game_settings.h"

namespace {

using logic::game::game_enum;

// The share's screenshot, taken from a running headless app of 384 x 683
// pixels, half the design width.
struct share_screenshot_test : ::testing::Test {
    kolu_test::stepped_app app{384, 683};
    kolu_test::game_settings settings;
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kolu_share_" + std::to_string(rt::random::entropy_u64()));

    share_screenshot_test() {
        rt::file_roots::current().set_storage_dir(dir / "storage");
        rt::file_roots::current().set_cache_dir(dir / "cache");
        logic::enums::init_layout(384, 683, 1.0 / 60);
    }
    ~share_screenshot_test() override {
        rt::local_store::wait_for_writes();
        std::filesystem::remove_all(dir);
    }

    rt::bitmap share(double in_x, double in_y, double in_w, double in_h) {
        rt::payload data;
        data.set("x", in_x);
        data.set("y", in_y);
        data.set("w", in_w);
        data.set("h", in_h);
        data.set("str", "look");
        data.set("img_url", "");
        logic::game::game_bus::dispatch_event(game_enum::EVENT_SHARE, data);
        return rt::bitmap::load_file((dir / "cache" / ane::ane_handler_android::SHARE_PICTURE_NAME).string());
    }
};

TEST_F(share_screenshot_test, the_whole_screen_or_the_asked_part_in_device_pixels) {
    ane::ane_handler_android bridge([](const std::vector<std::string>&) { return true; });
    app.frame();
    const rt::bitmap whole = share(-1, -1, -1, -1);
    EXPECT_EQ(whole.width(), 384);
    EXPECT_EQ(whole.height(), 683);
    const rt::bitmap part = share(100, 200, 300, 400);
    EXPECT_EQ(part.width(), 150);
    EXPECT_EQ(part.height(), 200);
    app.step_ms(100);  // the share's answer comes in a later turn
}

}  // namespace
