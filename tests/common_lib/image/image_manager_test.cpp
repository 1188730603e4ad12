/*
 * Checks how image_manager brings texture atlases in from the cache directory, looks them up and
 * reports the end of a round of loads. A request for an atlas that is not registered returns at
 * once and raises loading_count(); resource_dirs::settle() then lets the pending loads finish.
 * When the count is back at zero, one event goes out for the whole round, and the fixture's
 * listener stores its failure flag in events. The tests compare that list, the count and the
 * shared asset registry before and after settling.
 */
#include "common_lib/image/image_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_lib/image/embed_image_common_name.h"
#include "conf.h"
#include "loading/loading_manager.h"
#include "runtime/codec/picture_encoder.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"

namespace {

using common_lib::image::image_manager;
using kolu_test::resource_dirs;

// The listener writes to events through this. It is declared after the vector, so it is destroyed
// before it.
struct image_manager_test : ::testing::Test {
    resource_dirs dirs;
    kolu_test::game_settings desktop{R"({"build_mode":"local"})"};
    image_manager& images = image_manager::getInstance();
    rt::asset_registry& registry = rt::asset_registry::main();
    std::vector<bool> events;  // one per "event_complete_load": whether it reports a failure
    rt::subscription listening = images.add_listener(image_manager::EVENT_COMPLETE_LOAD, [this](rt::event& in_event) {
        events.push_back(in_event.data[image_manager::KEY_FAILED].as_bool());
    });

    image_manager_test() {
        // The constructor body runs after the desktop member has put its settings in force, so
        // this address is set on top of them. The slash at the end belongs to it, and the atlas
        // files lie in images/atlas below.
        conf::set_cdnurl(dirs.cache().string() + "/");
        for (const char* name : {"outgame", "common", "ingame", "tile", "tile_attack"}) ship_atlas(name);
    }
    // Writes the XML and the PNG of one atlas. Each atlas holds a btn/btn_close region, a name
    // shared by all of them, and one region of its own, such as tile/only for tile, which shows
    // which file an atlas came from.
    void ship_atlas(const std::string& in_name) const {
        const std::filesystem::path dir = dirs.cache() / "images/atlas";
        resource_dirs::write(dir / (in_name + ".xml"),
                             "<TextureAtlas><SubTexture name=\"btn/btn_close\" x=\"0\" y=\"0\" width=\"2\" "
                             "height=\"2\"/><SubTexture name=\"" + in_name + "/only\" x=\"2\" y=\"0\" width=\"2\" "
                             "height=\"2\"/></TextureAtlas>");
        // Four by two pixels are just enough for the two regions of 2 by 2 side by side, at x 0
        // and x 2.
        resource_dirs::write(dir / (in_name + ".png"), *rt::picture_encoder::png(rt::bitmap(4, 2, 0xFFFFFFFF)));
    }
    // Builds an atlas in memory with a single region x, to stand for one that was loaded earlier
    // without touching the cache files.
    static std::shared_ptr<rt::texture_atlas> some_atlas() {
        return rt::texture_atlas::parse(rt::texture::from_bitmap(rt::bitmap(2, 2, 0xFFFFFFFF)),
                                        "<TextureAtlas><SubTexture name=\"x\" x=\"0\" y=\"0\" width=\"2\" "
                                        "height=\"2\"/></TextureAtlas>");
    }
};

TEST_F(image_manager_test, init_outgame_with_both_atlases_in_starts_nothing) {
    registry.add_atlas("outgame", some_atlas());
    registry.add_atlas("common", some_atlas());
    EXPECT_TRUE(images.init_outgame());
    EXPECT_EQ(images.loading_count(), 0);
    resource_dirs::settle();
    EXPECT_TRUE(events.empty());
}

TEST_F(image_manager_test, init_outgame_loads_only_the_missing_atlas_and_tells_once) {
    // With common registered beforehand, only outgame is left to load, so the count below is 1 and
    // not 2.
    registry.add_atlas("common", some_atlas());
    EXPECT_FALSE(images.init_outgame());
    EXPECT_EQ(images.loading_count(), 1);
    resource_dirs::settle();
    EXPECT_EQ(events, std::vector<bool>{false});
    EXPECT_EQ(images.loading_count(), 0);
    ASSERT_NE(registry.get_atlas("outgame"), nullptr);
    // Only the shipped outgame file has this region, so finding it proves the atlas came from the
    // cache.
    EXPECT_NE(images.get_texture_from_atlas("outgame", "outgame/only"), nullptr);
    EXPECT_EQ(images.get_texture_from_atlas("outgame", "no/such/name"), nullptr);
    EXPECT_TRUE(images.init_outgame());
}

TEST_F(image_manager_test, init_game_loads_three_atlases_behind_the_circle_and_tells_once_after_the_last) {
    EXPECT_FALSE(images.init_game());
    EXPECT_EQ(images.loading_count(), 3);
    const std::shared_ptr<loading::loading_circle>& circle = loading::loading_manager::getInstance().circle();
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(circle->blocking());
    resource_dirs::settle();
    // Three loads end but one event is raised, and the circle blocks from the request until the
    // round is over.
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FALSE(circle->blocking());
    for (const char* name : {"tile", "tile_attack", "ingame"}) EXPECT_NE(registry.get_atlas(name), nullptr) << name;
    EXPECT_TRUE(images.init_game());
}

TEST_F(image_manager_test, two_requests_before_the_atlas_arrives_are_two_loads_and_one_event) {
    // Asking for an atlas that is still on its way is not merged with the first request: each call
    // adds a load, giving 2, and the event waits until both have ended.
    EXPECT_EQ(images.get_atlas("common"), nullptr);
    EXPECT_EQ(images.get_atlas("common"), nullptr);
    EXPECT_EQ(images.loading_count(), 2);
    resource_dirs::settle();
    EXPECT_EQ(images.loading_count(), 0);
    EXPECT_EQ(events, std::vector<bool>{false});
    ASSERT_NE(registry.get_atlas("common"), nullptr);
    // The two names are btn/btn_close and common/only. The second arrival neither doubles them nor
    // leaves the atlas empty.
    EXPECT_EQ(registry.get_atlas("common")->get_names().size(), 2u) << "the complete atlas stays registered";
}

TEST_F(image_manager_test, an_atlas_that_cannot_load_still_counts_down_and_the_event_says_so) {
    // Only the picture is removed; the XML stays. outgame then fails while common loads, and one
    // failure is enough to mark the event of the whole round.
    std::filesystem::remove(dirs.cache() / "images/atlas/outgame.png");
    EXPECT_FALSE(images.init_outgame());
    resource_dirs::settle();
    EXPECT_EQ(images.loading_count(), 0);
    EXPECT_EQ(events, std::vector<bool>{true});
    EXPECT_EQ(registry.get_atlas("outgame"), nullptr);
    EXPECT_NE(registry.get_atlas("common"), nullptr);

    ship_atlas("outgame");
    // common is registered by now, so this round loads outgame alone. Its false flag shows that
    // the failure of the round before was not carried over.
    EXPECT_FALSE(images.init_outgame());
    resource_dirs::settle();
    EXPECT_EQ(events, (std::vector<bool>{true, false})) << "the next round starts clean";
}

TEST_F(image_manager_test, a_sheet_that_does_not_decode_is_reported_like_a_missing_one) {
    const std::filesystem::path sheet = dirs.cache() / "images/atlas/tile.png";
    std::string damaged = resource_dirs::read(sheet);
    // Cutting the file in half leaves its beginning intact, so it exists and starts like a PNG but
    // cannot be decoded. The loop below changes bytes from 40 on; if fewer than that remain, the
    // cut alone does the damage.
    damaged.resize(damaged.size() / 2);
    for (std::size_t i = 40; i < damaged.size(); i += 3) damaged[i] = static_cast<char>(damaged[i] ^ 0x5a);
    resource_dirs::write(sheet, damaged);
    EXPECT_FALSE(images.init_game());
    resource_dirs::settle();
    EXPECT_EQ(events, std::vector<bool>{true});
    EXPECT_EQ(registry.get_atlas("tile"), nullptr);
    EXPECT_NE(registry.get_atlas("ingame"), nullptr);
}

TEST_F(image_manager_test, atlases_it_does_not_own_are_only_looked_up) {
    // For these two names a missing atlas gives null without starting a load, so the count stays
    // 0. Once something else registers the atlas, the same object is handed back.
    EXPECT_EQ(images.get_atlas(image_manager::TEXTURE_ATLAS_ROOM_VIKING), nullptr);
    EXPECT_EQ(images.get_atlas(image_manager::TEXTURE_ATLAS_LOGIN), nullptr);
    EXPECT_EQ(images.loading_count(), 0);
    std::shared_ptr<rt::texture_atlas> room = some_atlas();
    registry.add_atlas(image_manager::TEXTURE_ATLAS_ROOM_VIKING, room);
    EXPECT_EQ(images.get_atlas(image_manager::TEXTURE_ATLAS_ROOM_VIKING), room);
    resource_dirs::settle();
    EXPECT_TRUE(events.empty());
}

TEST_F(image_manager_test, embedded_picture_textures_are_new_each_time_unless_reused) {
    std::shared_ptr<rt::texture> first = images.get_texture("bg_white", false);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(images.get_texture("bg_white", false), first);
    EXPECT_EQ(registry.get_texture("bg_white"), nullptr) << "nothing is registered without reuse";

    // Without the second argument the texture is reused, so the next call returns the same object.
    std::shared_ptr<rt::texture> kept = images.get_texture("bg_white");
    EXPECT_EQ(images.get_texture("bg_white"), kept);
    EXPECT_EQ(images.get_texture("no_such_picture"), nullptr);
    EXPECT_NE(images.get_texture("loading", false), nullptr);
}

}  // namespace
