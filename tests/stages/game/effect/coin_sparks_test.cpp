// The coin's sparks as the build ships them: the archive holds the burst's
// description and texture where the coin layer loads them, they read as a
// short burst, and a coin taken on the sandbox board throws sparks that are
// gone again within a second. One burst is left as a screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "conf.h"
#include "logic/enums.h"
#include "runtime/core/random.h"
#include "runtime/display/image.h"
#include "runtime/particles/particle_config.h"
#include "runtime/particles/particle_system.h"
#include "runtime/render/bitmap.h"
#include "stages/game/effect/coin_effect.h"
#include "stages/game/tile/board_fixture.h"
#include "support/built_archive.h"
#include "support/resource_dirs.h"
#include "support/screenshot_file.h"

namespace {

namespace fs = std::filesystem;
using stages::game::effect::coin_effect;
using V = std::vector<std::uint32_t>;

// The layer reads its files below the resource root's picture folder.
std::string archive_name(const char* in_file) { return logic::enums::IMG_BASE_PATH + in_file; }

// Each test gets its own copy of the two shipped files in a fresh folder and a coin layer already
// on the stage with its particle loaded, so a burst can be thrown at once.
class coin_sparks_test : public stages_test::board_fixture {
protected:
    void SetUp() override {
        // The random suffix keeps runs going on at the same time out of each other's folder, which
        // TearDown deletes whole.
        root_ = fs::temp_directory_path() / ("kolu_sparks_" + std::to_string(rt::random::entropy_u64()));
        std::string error;
        const auto archive = kolu_test::built_archive_files(error);
        ASSERT_TRUE(error.empty()) << error;
        for (const char* file : {coin_effect::PARTICLE_PEX, coin_effect::PARTICLE_TEXTURE}) {
            auto found = archive.find(archive_name(file));
            ASSERT_NE(archive.end(), found) << archive_name(file) << " is not in the archive";
            kolu_test::resource_dirs::write(root_ / found->first, found->second);
        }
        // The files are written and the root is set before init, so the layer finds them when it
        // starts to load.
        conf::set_cdnurl(root_.string() + "/");
        layer_ = std::make_shared<coin_effect>(stage_);
        phone_.stage().add_child(layer_);
        ASSERT_TRUE(layer_->init());
        // A true init does not yet mean a loaded particle, so the loop is pumped until the layer
        // reports one; without it the tests could throw a coin with no sparks.
        ASSERT_TRUE(kolu_test::resource_dirs::pump_until([this] { return layer_->has_particle(); }))
            << "the layer never loaded the shipped sparks";
    }
    void TearDown() override {
        // GoogleTest runs TearDown even when an assertion stops SetUp early, and then the layer
        // may still be null.
        if (layer_) {
            layer_->clear();
            layer_->remove_from_parent(true);
        }
        fs::remove_all(root_);
    }

    // Gives the first particle system among the layer's children, or null when there is none, so
    // the tests use it both to find a burst and to prove that it has left.
    std::shared_ptr<rt::particle_system> live_burst() const {
        for (const auto& child : layer_->children())
            if (auto sparks = std::dynamic_pointer_cast<rt::particle_system>(child)) return sparks;
        return nullptr;
    }

    fs::path root_;
    std::shared_ptr<coin_effect> layer_;
};

TEST_F(coin_sparks_test, the_shipped_burst_is_short_and_small_and_its_texture_a_soft_spark) {
    const auto pex = kolu_test::resource_dirs::read(root_ / archive_name(coin_effect::PARTICLE_PEX));
    const auto config = rt::particle_config::parse_pex(pex);
    ASSERT_TRUE(config) << "the description does not parse";
    EXPECT_NE(std::string::npos, pex.find("<texture name=\"texture.png\"/>")) << "it names the texture beside it";
    EXPECT_GT(config->max_particles, 0);
    EXPECT_LE(config->max_particles, 64) << "a coin's puff, not a fountain";
    EXPECT_GT(config->lifespan, 0);
    // Lifespan plus variance is the longest a spark can live, for example 0.5 + 0.2 = 0.7 seconds.
    // The limit of 0.8 stays below the one second the flying coin test waits.
    EXPECT_LE(config->lifespan + config->lifespan_variance, 0.8) << "every spark is gone soon after the coin";
    EXPECT_GT(config->start_color.a, 0.5);
    EXPECT_EQ(0, config->finish_color.a) << "sparks fade out rather than blink out";
    EXPECT_GE(config->start_color.r, config->start_color.b + 0.4) << "warm, not white or blue";

    const rt::bitmap spark = rt::bitmap::load_file((root_ / archive_name(coin_effect::PARTICLE_TEXTURE)).string());
    // This is fatal because the pixel reads below need a picture.
    ASSERT_FALSE(spark.empty());
    EXPECT_LE(spark.width(), 64);
    const int c = spark.width() / 2;
    const auto alpha = [&spark](int in_x, int in_y) { return spark.pixel(in_x, in_y) & 0xFFu; };
    EXPECT_GT(alpha(c, c), 200u) << "a bright heart";
    // The probe lies halfway between the centre and the corner: in a picture 32 wide c is 16 and
    // the probe is at 8, 8. The same c serves for both axes, so the height must be more than half
    // the width.
    EXPECT_LT(alpha(c / 2, c / 2), alpha(c, c)) << "softer away from it";
    EXPECT_EQ(0u, alpha(0, 0)) << "nothing in the corners";
}

TEST_F(coin_sparks_test, a_flying_coin_throws_sparks_at_its_goal_that_are_gone_within_a_second) {
    lay({V{26, 0, 0, 0, 0, 0, 0}});
    ASSERT_TRUE(layer_->make_effect_type1(grid().get_tile(0, 0).get(), 0, {300, 900}, 1));
    auto sparks = live_burst();
    ASSERT_TRUE(sparks) << "the burst was not made";
    // The burst stands 40 right of and 30 below the goal handed to the coin, here at 340, 930.
    EXPECT_EQ(300 + 40, sparks->x());
    EXPECT_EQ(900 + 30, sparks->y());
    // Six frames of about 16.7 ms bring the burst to 100 ms, when several sparks must be alive at
    // once.
    for (int frame = 0; frame < 6; ++frame) phone_.step_ms(1000.0 / 60);
    EXPECT_GT(sparks->num_particles(), 3);
    phone_.step_ms(1000);
    // The test's own pointer still holds the particle system here, so this looks among the layer's
    // children and not at whether the object was destroyed.
    EXPECT_FALSE(live_burst()) << "the burst left the layer once its sparks were gone";
}

TEST_F(coin_sparks_test, a_burst_over_the_board_looks_like_gold_sparks) {
    auto backdrop = std::make_shared<rt::image>(rt::texture::from_bitmap(rt::bitmap(1, 1, 0xFF3B2A4A)));
    backdrop->set_width(768);
    backdrop->set_height(1366);
    // Index 0 puts the backdrop behind everything already on the stage.
    phone_.stage().add_child_at(backdrop, 0);
    board_->set_y(900);
    // With speed and acceleration at zero the tiles stay in place while the frames run.
    board_->util_physics().set_tile_velocity(0);
    board_->util_physics().set_tile_accel(0);
    lay({V{26, 1, 2, 26, 3, 4, 26}, V{2, 3, 4, 5, 1, 2, 3}, V{4, 5, 1, 2, 3, 4, 5}});
    run_frames(2);
    // Columns 0, 3 and 6 of the top row hold the coins, kind 26.
    for (int col : {0, 3}) ASSERT_TRUE(layer_->make_effect_type2(grid().get_tile(col, 0).get(), board_->y()));
    ASSERT_TRUE(layer_->make_effect_type1(grid().get_tile(6, 0).get(), board_->y(), {560, 300}, 1));
    run_frames(9);
    ASSERT_TRUE(live_burst());

    kolu_test::save_screenshot(phone_.screenshot(), "coin_sparks.png");
}

}  // namespace
