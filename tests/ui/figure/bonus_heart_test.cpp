// The bonus heart the heroine holds out on a first three-star clear, on
// the stepped clock: its pop-in and the flight of its copy.
#include "ui/figure/bonus_heart.h"

#include <gtest/gtest.h>

#include <memory>

#include "runtime/display/asset_registry.h"
#include "support/app/stepped_app.h"
#include "ui/popups/built_art.h"

namespace ui::figure {
namespace {

class bonus_heart_test : public ::testing::Test {
protected:
    bonus_heart_test() { art_.register_atlas("common"); }
    ~bonus_heart_test() override { rt::asset_registry::main().remove_atlas("common"); }

    static std::shared_ptr<rt::texture> heart_picture() {
        return rt::asset_registry::main().get_atlas("common")->get_texture("heart");
    }
    // Frames of the stepped clock for that long.
    void run_ms(double in_ms) { phone_.step_ms(in_ms); }

    ui_test::built_art art_;
    kolu_test::stepped_app phone_;
};

TEST_F(bonus_heart_test, it_pops_in_then_sends_a_copy_flying) {
    auto heart = std::make_shared<bonus_heart>(heart_picture());
    phone_.stage().add_child(heart);
    heart->set_pos(300, 600);
    heart->show();
    EXPECT_TRUE(heart->visible());
    EXPECT_FALSE(heart->img_heart()->visible());
    run_ms(520);
    EXPECT_TRUE(heart->is_flying());
    EXPECT_TRUE(heart->img_heart()->visible());
    run_ms(400);
    EXPECT_LT(heart->img_heart()->y(), -100) << "up and away";
    run_ms(450);
    EXPECT_FALSE(heart->is_flying());
    EXPECT_FALSE(heart->img_heart()->visible());
    EXPECT_EQ(0, heart->img_heart()->x());
    heart->hide();
    EXPECT_FALSE(heart->visible());
}

}  // namespace
}  // namespace ui::figure
