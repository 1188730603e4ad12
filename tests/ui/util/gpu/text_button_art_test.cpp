// The fixed text-button types on the built common atlas. Their art is
// stored at half size and the inner button drawn doubled, while the caption
// box keeps its own coordinates: art of the wrong size draws a slab with
// the caption in a corner.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../../popups/built_art.h"
#include "../../ui_fixture.h"
#include "runtime/display/asset_registry.h"
#include "runtime/text/fonts.h"
#include "support/screenshot_file.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace {

using ui::util::gpu::text_button;
using ui::util::gpu::util;

class text_button_art_test : public ui_test::ui_fixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(rt::fonts::current().register_pack_file(std::filesystem::path(KOLU_APP_DIR) / "font/nanum.pack"));
        ui_test::built_art().register_atlas("common");
    }
    void TearDown() override { rt::asset_registry::main().remove_atlas("common"); }
};

TEST_F(text_button_art_test, every_type_centres_its_caption_on_its_doubled_button) {
    auto noop = [](rt::event&) {};
    const struct {
        const char* name;
        std::shared_ptr<text_button> btn;
    } types[] = {
        {"type 3", util::init_btn_type3(screen(), 40, 60, "Type 3", noop)},
        {"type 4", util::init_btn_type4(screen(), 40, 180, "Type 4", noop)},
        {"type 6", util::init_btn_type6(screen(), 40, 300, "Type 6", noop)},
        {"type 7", util::init_btn_type7(screen(), 40, 460, "Type 7", noop)},
        {"type 8", util::init_btn_type8(screen(), 40, 580, "Type 8", noop, 0x302921)},
    };
    for (const auto& type : types) {
        SCOPED_TRACE(type.name);
        ASSERT_TRUE(type.btn);
        const rt::display_object& face = *type.btn->btn();
        const rt::text_field& caption = *type.btn->text_field();
        EXPECT_NEAR(face.x() + face.width() / 2, caption.x() + caption.box_width() / 2, 1);
        EXPECT_NEAR(face.y() + face.height() / 2, caption.y() + caption.box_height() / 2, 1);
    }
    kolu_test::save_screenshot(phone_.app().screenshot(), "text_button_types.png");
}

}  // namespace
