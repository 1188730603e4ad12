// Every texture name the game looks up must be drawn in the atlas it is
// looked up in; a missing one shows as an empty spot on screen, so the
// built atlases are checked against the name tables here.
#include "built_atlas.h"
#include "support/built_archive.h"

#include "common_lib/image/embed_image_common_name.h"
#include "common_lib/image/embed_image_ingame_name.h"
#include "common_lib/image/embed_image_name.h"
#include "common_lib/image/embed_image_outgame_name.h"
#include "logic/tile/tile_info_manager.h"
#include "ui/util/gpu/util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

// A namespace of its own, so that its using-directive reaches no other
// file compiled in the same batch.
namespace embed_image_names_cases {
namespace {

using namespace common_lib::image;

std::shared_ptr<rt::texture_atlas> atlas_or_fail(const std::string& in_name) {
    std::string error;
    std::shared_ptr<rt::texture_atlas> atlas = common_lib_test::load_built_atlas(in_name, error);
    EXPECT_NE(atlas, nullptr) << error;
    return atlas;
}

// The names of in_names that in_atlas lacks, so a failure lists them all.
std::vector<std::string> missing_from(const rt::texture_atlas& in_atlas, std::span<const std::string_view> in_names) {
    std::vector<std::string> missing;
    for (std::string_view name : in_names)
        if (!in_atlas.get_texture(std::string(name))) missing.emplace_back(name);
    return missing;
}

// Two pixels (0xRRGGBBAA) that look the same: each channel within 3.
bool near(std::uint32_t in_a, std::uint32_t in_b) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = static_cast<int>(in_a >> shift & 0xFF), b = static_cast<int>(in_b >> shift & 0xFF);
        if (a - b > 3 || b - a > 3) return false;
    }
    return true;
}

std::string joined(const std::vector<std::string>& in_names) {
    std::string out;
    for (const std::string& name : in_names) out += (out.empty() ? "" : ", ") + name;
    return out;
}

TEST(embed_image_names, tables_hold_every_row_once) {
    struct table {
        const char* name;
        std::span<const std::string_view> names;
        std::size_t rows;
    };
    const table tables[] = {{"embed_image_name", embed_image_name::all(), 75},
                            // The outgame rows and the doors authored for worlds 7 and 8.
                            {"embed_image_outgame_name", embed_image_outgame_name::all(), 105},
                            {"embed_image_ingame_name", embed_image_ingame_name::all(), 122},
                            {"embed_image_common_name", embed_image_common_name::all(), 69}};
    for (const table& t : tables) {
        EXPECT_EQ(t.names.size(), t.rows) << t.name;
        EXPECT_EQ(std::set<std::string_view>(t.names.begin(), t.names.end()).size(), t.names.size())
            << t.name << " names one texture twice";
    }
    EXPECT_EQ(embed_image_ingame_name::combo_text, "text/combo/Combo");
    EXPECT_EQ(embed_image_outgame_name::move_count_small, embed_image_ingame_name::move_count_small);
}

TEST(embed_image_names, every_atlas_table_name_is_in_its_atlas) {
    struct table {
        const char* atlas;
        std::span<const std::string_view> names;
    };
    for (const table& t : {table{"outgame", embed_image_outgame_name::all()},
                           table{"ingame", embed_image_ingame_name::all()},
                           table{"common", embed_image_common_name::all()}}) {
        std::shared_ptr<rt::texture_atlas> atlas = atlas_or_fail(t.atlas);
        if (!atlas) continue;
        std::vector<std::string> missing = missing_from(*atlas, t.names);
        EXPECT_TRUE(missing.empty()) << "\"" << t.atlas << "\" lacks " << joined(missing);
    }
}

TEST(embed_image_names, board_pictures_are_where_their_users_look) {
    // The embedded images and the single words that no texture answers to.
    const std::set<std::string_view> not_textures{
        embed_image_name::bg_white, embed_image_name::loading,        embed_image_name::monster_robot,
        embed_image_name::monster_ball, embed_image_name::monster_sickle, embed_image_name::fever,
        embed_image_name::item_notice, embed_image_name::combo,        embed_image_name::clear,
        embed_image_name::surpass_user, embed_image_name::speed,       embed_image_name::matching,
        embed_image_name::highlight};
    std::vector<std::string_view> in_game, tile_group;
    for (std::string_view name : embed_image_name::all()) {
        if (not_textures.count(name)) continue;
        in_game.push_back(name);
        if (name.starts_with("tile/")) tile_group.push_back(name);
    }
    ASSERT_EQ(in_game.size(), 75u - not_textures.size());
    ASSERT_EQ(tile_group.size(), 41u);

    std::shared_ptr<rt::texture_atlas> ingame = atlas_or_fail("ingame");
    std::shared_ptr<rt::texture_atlas> outgame = atlas_or_fail("outgame");
    ASSERT_TRUE(ingame && outgame);
    std::vector<std::string> missing = missing_from(*ingame, in_game);
    EXPECT_TRUE(missing.empty()) << "\"ingame\" lacks " << joined(missing);
    // The help popup shows the board's pictures over the world map.
    missing = missing_from(*outgame, tile_group);
    EXPECT_TRUE(missing.empty()) << "\"outgame\" lacks " << joined(missing);
    // The shared pop effect takes its marks from "outgame" too.
    for (std::string_view mark : {embed_image_name::warning_question, embed_image_ingame_name::chase_gauge_effect_l,
                                  embed_image_ingame_name::chase_gauge_effect_r})
        EXPECT_NE(outgame->get_texture(std::string(mark)), nullptr) << mark;
}

TEST(embed_image_names, every_still_picture_of_a_tile_kind_is_on_the_board_in_the_help_and_a_file) {
    // The board shows a tile kind's still picture from "ingame"; the help
    // popup shows the same name from "outgame", and the screens outside the
    // run load it as a picture file of its own.
    std::shared_ptr<rt::texture_atlas> ingame = atlas_or_fail("ingame");
    std::shared_ptr<rt::texture_atlas> outgame = atlas_or_fail("outgame");
    ASSERT_TRUE(ingame && outgame);
    std::string error;
    const auto files = kolu_test::built_archive_files(error);
    ASSERT_FALSE(files.empty()) << error;
    const logic::tile::tile_info_manager& tiles = logic::tile::tile_info_manager::getInstance();
    int pictures = 0;
    for (std::uint32_t index = 0; index < 256; ++index) {
        const std::string name = tiles.get_normal_img_path(logic::tile::to_tile_index(index));
        if (name.empty()) continue;
        ++pictures;
        EXPECT_NE(ingame->get_texture(name), nullptr) << "\"ingame\" lacks " << name;
        EXPECT_NE(outgame->get_texture(name), nullptr) << "\"outgame\" lacks " << name;
        EXPECT_TRUE(files.contains("images/overview_img/" + name + ".png")) << name;
    }
    EXPECT_GT(pictures, 30) << "the tile table names the board's still pictures";
}

// Each nine-slice type is drawn to its own grid: the picture reaches past
// the grid's right and bottom edges (so a fixed column and row remain there),
// and the stretch band holds nothing of the corners: stretched, every row of
// the band repeats one pixel across it and every column one pixel down it.
TEST(embed_image_names, nine_slice_pictures_fit_their_grids) {
    std::shared_ptr<rt::texture_atlas> common = atlas_or_fail("common");
    ASSERT_TRUE(common);
    const auto types = ui::util::gpu::util::scale9_types();
    ASSERT_EQ(types.size(), 9u);
    for (const auto& type : types) {
        std::shared_ptr<rt::texture> frame = common->get_texture(type.texture);
        ASSERT_NE(frame, nullptr) << type.texture;
        EXPECT_GT(frame->width(), type.right) << type.texture;
        EXPECT_GT(frame->height(), type.bottom) << type.texture;
        if (frame->width() <= type.right || frame->height() <= type.bottom) continue;
        ASSERT_FALSE(frame->frame()) << type.texture << " is drawn whole, not trimmed";
        const rt::bitmap& sheet = frame->source()->pixels();
        const int x0 = static_cast<int>(frame->region().x), y0 = static_cast<int>(frame->region().y);
        const int left = static_cast<int>(type.left), right = static_cast<int>(type.right);
        const int top = static_cast<int>(type.top), bottom = static_cast<int>(type.bottom);
        int uneven_rows = 0, uneven_columns = 0;
        for (int y = 0; y < static_cast<int>(frame->height()); ++y)
            for (int x = left + 1; x < right; ++x)
                if (!near(sheet.pixel(x0 + x, y0 + y), sheet.pixel(x0 + left, y0 + y))) {
                    ++uneven_rows;
                    break;
                }
        for (int x = 0; x < static_cast<int>(frame->width()); ++x)
            for (int y = top + 1; y < bottom; ++y)
                if (!near(sheet.pixel(x0 + x, y0 + y), sheet.pixel(x0 + x, y0 + top))) {
                    ++uneven_columns;
                    break;
                }
        EXPECT_EQ(uneven_rows, 0) << type.texture << ": a corner reaches into the band stretched across";
        EXPECT_EQ(uneven_columns, 0) << type.texture << ": a corner reaches into the band stretched down";
    }
}

TEST(embed_image_names, tile_clips_find_frames_of_one_size_by_prefix) {
    std::shared_ptr<rt::texture_atlas> tile = atlas_or_fail("tile");
    ASSERT_TRUE(tile);
    for (const char* prefix : {"tile_idle/cake/", "tile_idle/mummy/", "tile_idle/bear/", "tile_idle/candle/",
                               "tile_idle/zombie/", "tile_idle/bread", "tile_idle/cotton", "tile_idle/5tile/",
                               "tile_idle/coin/", "tile_idle/special_coin/",
                               // The breaks of the tile kinds and of the creatures.
                               "tile_explosion/etc/", "tile_explosion/lock/", "tile_explosion/special_tile/",
                               "tile_explosion/match5/", "tile_explosion/match4/", "tile_explosion/etc_mummy/",
                               "tile_explosion/etc_bear/", "tile_explosion/etc_candle/", "tile_explosion/etc_zombie/",
                               "tile_explosion/etc_bread/", "tile_explosion/etc_cotton/"}) {
        std::vector<std::string> names = tile->get_names(prefix);
        ASSERT_GE(names.size(), 2u) << prefix;
        EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
        EXPECT_EQ(names.front(), std::string(prefix) + (std::string(prefix).ends_with('/') ? "" : "/") + "0001")
            << "frame numbers are padded so name order is play order";
        std::shared_ptr<rt::texture> first = tile->get_texture(names.front());
        for (const std::string& name : names) {
            std::shared_ptr<rt::texture> frame = tile->get_texture(name);
            EXPECT_EQ(frame->width(), first->width()) << name;
            EXPECT_EQ(frame->height(), first->height()) << name;
        }
    }
    std::shared_ptr<rt::texture_atlas> attack = atlas_or_fail("tile_attack");
    ASSERT_TRUE(attack);
    EXPECT_GE(attack->get_names().size(), 2u) << "\"tile_attack\" plays all its textures as one animation";
}

}  // namespace
}  // namespace embed_image_names_cases
