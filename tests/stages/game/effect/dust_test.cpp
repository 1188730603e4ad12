/*
 * Drives one dust puff on a hand-stepped clock and checks that it drifts, fades and then hides
 * itself. The atlas is registered before the puff is built and removed in the destructor, because
 * the asset registry is shared beyond this test. The test calls show and hide, steps time and
 * reads place, alpha and visibility in between.
 */
#include "stages/game/effect/dust.h"

#include <gtest/gtest.h>

#include <memory>

#include "runtime/display/asset_registry.h"
#include "runtime/io/file_roots.h"
#include "support/app/stepped_app.h"
#include "support/game_settings.h"
#include "ui/popups/built_art.h"

namespace {

using stages::game::effect::dust;

class dust_test : public ::testing::Test {
protected:
    dust_test() {
        art_.register_atlas("ingame");
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        dust_ = std::make_shared<dust>();
        phone_.stage().add_child(dust_);
    }
    ~dust_test() override { rt::asset_registry::main().remove_atlas("ingame"); }

    kolu_test::game_settings settings_;
    ui_test::built_art art_;
    kolu_test::stepped_app phone_;
    std::shared_ptr<dust> dust_;
};

TEST_F(dust_test, the_puff_drifts_away_from_her_fading_and_then_hides) {
    EXPECT_FALSE(dust_->visible());
    EXPECT_EQ(1u, dust_->num_children()) << "the dust picture is in the atlas";
    for (double direction : {1.0, -1.0}) {
        dust_->show(200, 500, direction);
        EXPECT_TRUE(dust_->visible());
        EXPECT_DOUBLE_EQ(direction, dust_->scale_x());
        EXPECT_DOUBLE_EQ(1, dust_->alpha());
        phone_.step_ms(500);
        // The puff drifts against its direction: from 200, direction 1 reaches about 175 and
        // direction -1 about 225.
        EXPECT_NEAR(200 - 25 * direction, dust_->x(), 3) << "direction " << direction;
        EXPECT_NEAR(0.5, dust_->alpha(), 0.1);
        EXPECT_DOUBLE_EQ(500, dust_->y());
        phone_.step_ms(600);
        EXPECT_FALSE(dust_->visible()) << "direction " << direction;
    }
    dust_->show(100, 100, 1);
    phone_.step_ms(300);
    // The first puff is still drifting here, 300 ms in.
    dust_->show(300, 100, -1);
    EXPECT_DOUBLE_EQ(300, dust_->x()) << "a new sideways run starts a new puff";
    dust_->hide();
    phone_.step_ms(1000);
    EXPECT_FALSE(dust_->visible());
    EXPECT_DOUBLE_EQ(300, dust_->x()) << "a hide stops the drift";
}

}  // namespace
