// The run's tables as the asset build packed them (chapters, wall patterns,
// fever levels, coin gold) must fit each other and the stage table: a stage
// naming a chapter without a row ends at once, a chapter naming a missing
// wall shows nothing there, a wall code outside the tile table leaves a
// hole, and a real left out of a chapter reads 0 (a board that never moves).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "logic/table/row_reader.h"
#include "logic/tile/tile_info_manager.h"
#include "obj/wall/wall_enum.h"
#include "runtime/codec/json_codec.h"
#include "support/built_archive.h"

namespace {

using logic::table::row_reader;

// ---------------------------------------------------------------- the tile vocabulary

// The tile indices the tile table has a row for.
bool is_tile_table_row(std::uint32_t in_index) {
    // The lookup answers null for an index without a row, so only presence is tested. A creature
    // row code may fail here and still be valid, which is why the pattern test also asks
    // is_creature_row_code.
    return nullptr != logic::tile::tile_info_manager::getInstance().get_tile_info(logic::tile::to_tile_index(in_index));
}

// Row codes without a row of their own, which the row maker turns into a
// creature (any, or a given one under a box of one or two lives).
bool is_creature_row_code(std::uint32_t in_index) {
    // The two ranges hold seven codes each, one per creature, and preset_creature maps them back
    // to 1..7. Code 24 sets no particular creature, so preset_creature gives 0 for it.
    return 24 == in_index || (8 <= in_index && in_index <= 14) || (80 <= in_index && in_index <= 86);
}

// The tile index a wall cell code stands for, as the wall loader reads it;
// none for a code the board does not know ("E", the empty cell, is 0).
std::optional<std::uint32_t> wall_code_tile(const std::string& in_code) {
    // The empty cell has to be answered before the conversion, because a converted 0 is read below
    // as "unknown code". Callers therefore see 0 for empty and no value for unknown.
    if (in_code == obj::wall::wall_enum::TYPE_EMPTY) return 0;
    const std::uint32_t tile = logic::tile::to_number(obj::wall::wall_enum::convert_type_to_tile_enum(in_code));
    if (0 == tile) return std::nullopt;
    return tile;
}

// The creature kind a code presets (T, L and K codes), 0 for any other.
std::uint32_t preset_creature(std::uint32_t in_index) {
    if (1 <= in_index && in_index <= 7) return in_index;
    // Each range is shifted down onto 1..7: 8 gives 1 and 14 gives 7 here, while 80 gives 1 and 86
    // gives 7 on the next line. The result can be looked up directly in chapter::kinds.
    if (8 <= in_index && in_index <= 14) return in_index - 7;
    if (80 <= in_index && in_index <= 86) return in_index - 79;
    return 0;
}

// A cell's codes as the wall loader splits them: a character followed by a
// digit (white space counting as one) is a two-character code.
std::vector<std::string> cell_codes(const std::string& in_cell) {
    // "T1W" gives "T1" and "W", and "K12" gives "K1" and "2", since a digit joins only the
    // character right before it. An empty cell gives an empty list, which the pattern test counts
    // as a gap.
    std::vector<std::string> codes;
    for (std::size_t i = 0; i < in_cell.size(); ++i) {
        // The last character has no neighbour, so next becomes 0 and it stands alone. The cast to
        // unsigned char matters because isdigit and isspace are undefined for negative char
        // values.
        const unsigned char next = i + 1 < in_cell.size() ? static_cast<unsigned char>(in_cell[i + 1]) : 0;
        const bool pair = 0 != next && (std::isdigit(next) || std::isspace(next));
        codes.push_back(in_cell.substr(i, pair ? 2 : 1));
        // The digit was consumed as part of the pair; without this extra step it would come out
        // again as a code of its own.
        if (pair) ++i;
    }
    return codes;
}

// Empty pieces are kept so that positions stay meaningful: "1,,3" gives three pieces, and an empty
// text gives one empty piece, not none. Callers that want numbers must skip the empty ones.
std::vector<std::string> split(const std::string& in_text) {
    std::vector<std::string> pieces(1);
    for (char c : in_text) {
        if (',' == c) pieces.emplace_back();
        else pieces.back() += c;
    }
    return pieces;
}

// ---------------------------------------------------------------- the built tables

const rt::json_value& built_table(const std::string& in_name) {
    // Parsed tables stay here for the whole test run, and map nodes do not move when others are
    // added. That keeps valid the row pointers handed out by rows_of and stored in pattern::source
    // and chapter::source, so entries must not be erased or replaced.
    static std::map<std::string, rt::json_value> tables;
    static std::map<std::string, std::vector<std::uint8_t>> files;
    static std::string archive_error;
    // The archive is opened on the first call only. A reported error also stops further attempts,
    // and its text is added to the message for a missing table.
    if (files.empty() && archive_error.empty()) files = kolu_test::built_archive_files(archive_error);
    auto found = tables.find(in_name);
    if (found != tables.end()) return found->second;
    const auto file = files.find("data/kolly_" + in_name + ".json");
    rt::json_value table;
    if (file == files.end()) {
        // This failure does not end the test. The default value is cached like a real table, so
        // the missing file is reported here once and later requests for the same name get that
        // value back.
        ADD_FAILURE() << "the archive holds no data/kolly_" << in_name << ".json " << archive_error;
    } else {
        rt::json_parse_result parsed = rt::json_codec::parse(std::string(file->second.begin(), file->second.end()));
        // Checked only when the table is first parsed, so a damaged table is reported by whichever
        // test asks for it first; later ones work on the cached value.
        EXPECT_TRUE(parsed.ok()) << in_name << ": " << parsed.error;
        table = std::move(parsed.value);
    }
    return tables.emplace(in_name, std::move(table)).first->second;
}

// The pointers lead into the cached table and are not owned by the caller. A table without
// readable rows becomes an empty list with a non-fatal failure, so loops over the result simply do
// nothing.
std::vector<const rt::json_value*> rows_of(const std::string& in_name) {
    std::vector<const rt::json_value*> rows = row_reader::table_rows(built_table(in_name)).value_or(
        std::vector<const rt::json_value*>{});
    EXPECT_FALSE(rows.empty()) << in_name << " has no rows";
    return rows;
}

// A cell is reached as rows[row][column] and is itself a list, because one cell can stack several
// codes. The source row is kept for the sub-rows read later: enemies "m", guides "g" and
// highlights "h".
struct pattern {
    std::int32_t index = -1;
    std::vector<std::vector<std::vector<std::string>>> rows;  // top row first; cells; codes
    const rt::json_value* source = nullptr;

    // Codes are compared whole, so looking for "W" does not match a two-character code that merely
    // starts with W.
    bool has(const std::string& in_code) const {
        for (const auto& row : rows)
            for (const auto& cell : row)
                if (std::find(cell.begin(), cell.end(), in_code) != cell.end()) return true;
        return false;
    }
};

std::map<std::int32_t, pattern> patterns() {
    std::map<std::int32_t, pattern> out;
    const std::vector<const rt::json_value*> rows = rows_of("map");
    for (std::size_t position = 0; position < rows.size(); ++position) {
        pattern p;
        p.source = rows[position];
        p.index = row_reader::read_index_or_position(*p.source, "index", position);
        // Rows are stored under the keys "0", "1", "2" and so on, and reading stops at the first
        // number that is absent. Keys "0", "1" and "3" would give a pattern of two rows.
        for (std::size_t n = 0; row_reader::find(*p.source, std::to_string(n)); ++n) {
            std::vector<std::vector<std::string>> cells;
            for (const std::string& cell : split(row_reader::read_text(*p.source, std::to_string(n))))
                cells.push_back(cell_codes(cell));
            p.rows.push_back(std::move(cells));
        }
        const std::int32_t index = p.index;
        // emplace keeps the first pattern of a shared index and drops the later one, so after this
        // failure the other checks see only the first.
        EXPECT_TRUE(out.emplace(index, std::move(p)).second) << "two wall patterns share " << index;
    }
    return out;
}

// Used for both pools of a chapter. For walls the type is the index of a pattern in the map table;
// for monsters it is the enemy kind, 0 to 2.
struct obstacle {
    std::uint32_t type = 0;
    std::uint32_t count = 0;
};

struct chapter {
    std::int32_t index = -1;
    const rt::json_value* source = nullptr;
    std::set<std::uint32_t> kinds;  // enabled creatures, 1..7
    std::uint32_t wall_max = 0;
    std::vector<obstacle> walls;
    std::uint32_t monster_max = 0;
    std::vector<obstacle> monsters;

    // A key that is left out also reads 0 here, so this cannot tell "absent" from "zero". The test
    // for written reals goes through row_reader::to_number for that reason.
    double real(const char* in_key) const { return row_reader::read_real(*source, in_key); }
};

// The object mixes one "max" entry with the pool itself: {"max":2,"a":{"type":5,"count":1}} sets
// out_max to 2 and appends one obstacle. When the object is absent or of another kind, both
// outputs keep what they held, which for a new chapter is 0 and an empty list.
void read_obstacles(const rt::json_value* in_object, std::uint32_t& out_max, std::vector<obstacle>& out_entries) {
    if (!in_object || !in_object->is_object()) return;
    for (const auto& [key, value] : in_object->items()) {
        if ("max" == key) out_max = row_reader::to_uint(&value);
        else out_entries.push_back({row_reader::read_uint(value, "type"), row_reader::read_uint(value, "count")});
    }
}

std::map<std::int32_t, chapter> chapters() {
    std::map<std::int32_t, chapter> out;
    const std::vector<const rt::json_value*> rows = rows_of("data");
    for (std::size_t position = 0; position < rows.size(); ++position) {
        chapter c;
        c.source = rows[position];
        c.index = row_reader::read_index_or_position(*c.source, "index", position);
        const std::vector<std::string> flags = split(row_reader::read_text(*c.source, "tile"));
        // Flags count by position, starting at creature 1: "1,1,0,1" enables 1, 2 and 4. Only the
        // exact text "1" enables a kind; a flag with a space beside it does not.
        for (std::size_t i = 0; i < flags.size(); ++i)
            if ("1" == flags[i]) c.kinds.insert(static_cast<std::uint32_t>(i + 1));
        read_obstacles(row_reader::find(*c.source, "wall"), c.wall_max, c.walls);
        read_obstacles(row_reader::find(*c.source, "monster"), c.monster_max, c.monsters);
        const std::int32_t index = c.index;
        EXPECT_TRUE(out.emplace(index, std::move(c)).second) << "two chapters share " << index;
    }
    return out;
}

// Keeps the order and any repeats of the list: "11,12,12" gives three entries. Empty pieces are
// skipped because stoi throws on text without a number, and a stage without chapters gives an
// empty list.
std::vector<std::int32_t> chapter_list(const rt::json_value& in_stage) {
    std::vector<std::int32_t> out;
    for (const std::string& piece : split(row_reader::read_text(in_stage, "c")))
        if (!piece.empty()) out.push_back(std::stoi(piece));
    return out;
}

// ---------------------------------------------------------------- the checks

TEST(authored_run_tables, every_chapter_a_stage_names_has_a_row_that_can_make_its_goals) {
    const std::map<std::int32_t, chapter> rows = chapters();
    const std::map<std::int32_t, pattern> walls = patterns();
    for (const rt::json_value* stage : rows_of("stage")) {
        const std::int32_t stage_index = row_reader::read_int(*stage, "i");
        const std::vector<std::int32_t> list = chapter_list(*stage);
        EXPECT_FALSE(list.empty()) << "stage " << stage_index << " names no chapter";
        // Gathered over the stage's whole list, since one chapter that can bring a box is enough.
        // Creature goals below are stricter: each listed chapter must enable the creature.
        bool can_box = false;
        for (std::int32_t id : list) {
            const auto found = rows.find(id);
            // Fatal on purpose: the next line dereferences found, and the goal loop below calls
            // rows.at for the same ids.
            ASSERT_TRUE(found != rows.end()) << "stage " << stage_index << " names chapter " << id << ", which has no row";
            const chapter& c = found->second;
            can_box = can_box || 0 < c.real("special_tile") || 0 < c.real("sx2");
            for (const obstacle& wall : c.walls) {
                const auto p = walls.find(static_cast<std::int32_t>(wall.type));
                // A pattern that does not exist cannot supply a box, so it is passed over; the
                // next test is the one that reports it.
                if (p == walls.end()) continue;
                for (const char* code : {"S", "R"}) can_box = can_box || p->second.has(code);
            }
        }
        // A break-tile goal the board never makes cannot be reached.
        for (const rt::json_value* goal : row_reader::read_sub_rows(*stage, "tl_b")) {
            const std::uint32_t tile = row_reader::read_uint(*goal, "i");
            if (25 == tile) {
                EXPECT_TRUE(can_box) << "stage " << stage_index << " asks for boxes no chapter makes";
            }
            // Only creature goals 1..7 are compared with the chapter's kinds. Other tile numbers,
            // including the 25 handled above, are left alone here.
            if (tile < 1 || 7 < tile) continue;
            for (std::int32_t id : list)
                EXPECT_TRUE(rows.at(id).kinds.contains(tile))
                    << "stage " << stage_index << " asks for creature " << tile << ", which chapter " << id
                    << " does not make";
        }
    }
}

TEST(authored_run_tables, every_wall_a_chapter_names_exists_and_presets_only_its_creatures) {
    const std::map<std::int32_t, chapter> rows = chapters();
    const std::map<std::int32_t, pattern> walls = patterns();
    for (const auto& [id, c] : rows) {
        // The two sides must agree: a pool with a maximum of 0 would never be drawn from. The
        // enemy pool is held to the same rule at the end of the loop.
        if (!c.walls.empty()) {
            EXPECT_LT(0u, c.wall_max) << "chapter " << id << " pools walls but draws none";
        }
        for (const obstacle& wall : c.walls) {
            EXPECT_LT(0u, wall.count) << "chapter " << id << ", wall " << wall.type;
            const auto p = walls.find(static_cast<std::int32_t>(wall.type));
            // Must be fatal, because the loops below read through p.
            ASSERT_TRUE(p != walls.end()) << "chapter " << id << " names wall " << wall.type << ", which is not in the map";
            for (const auto& row : p->second.rows)
                for (const auto& cell : row)
                    for (const std::string& code : cell) {
                        const std::optional<std::uint32_t> known = wall_code_tile(code);
                        // An unknown code has no creature to compare. The pattern-width test fails
                        // on it with its row, so it is not reported twice.
                        if (!known) continue;
                        const std::uint32_t kind = preset_creature(*known);
                        // A 0 means the code sets no particular creature, as with walls and code
                        // 24. A code that does set one must name a kind the chapter enables; for
                        // example tile 10 presets creature 3.
                        EXPECT_TRUE(0 == kind || c.kinds.contains(kind))
                            << "wall " << wall.type << " presets creature " << kind << ", which chapter " << id
                            << " does not enable";
                    }
            // A pattern longer than the chapter never fits in it.
            EXPECT_LT(p->second.rows.size(), row_reader::read_uint(*c.source, "dist"))
                << "wall " << wall.type << " in chapter " << id;
        }
        for (const obstacle& enemy : c.monsters) EXPECT_GE(2u, enemy.type) << "chapter " << id << ": enemy kind";
        if (!c.monsters.empty()) {
            EXPECT_LT(0u, c.monster_max) << "chapter " << id;
        }
    }
}

TEST(authored_run_tables, wall_patterns_are_seven_known_tiles_wide_with_a_way_through_every_row) {
    for (const auto& [index, p] : patterns()) {
        ASSERT_FALSE(p.rows.empty()) << "wall " << index << " has no rows";
        for (std::size_t r = 0; r < p.rows.size(); ++r) {
            const auto& row = p.rows[r];
            EXPECT_EQ(7u, row.size()) << "wall " << index << ", row " << r;
            // One cell is enough to open a row: either an empty cell or one with any code other
            // than "W". "W,W,W,E,W,W,W" passes, and seven plain "W" cells fail.
            bool gap = false;
            for (const auto& cell : row) {
                gap = gap || cell.empty() || std::any_of(cell.begin(), cell.end(), [](const std::string& in_code) {
                          return "W" != in_code;
                      });
                for (const std::string& code : cell) {
                    const std::optional<std::uint32_t> known = wall_code_tile(code);
                    // Stops the test before the empty optional is dereferenced on the next line.
                    ASSERT_TRUE(known) << "wall " << index << ", row " << r << ": code \"" << code << "\"";
                    const std::uint32_t tile = *known;
                    // A tile is accepted in three ways: as the empty cell, through a row of the
                    // tile table, or as a code that the row maker turns into a creature.
                    EXPECT_TRUE(0 == tile || is_tile_table_row(tile) || is_creature_row_code(tile))
                        << "wall " << index << ": code " << code << " stands for tile " << tile;
                }
            }
            EXPECT_TRUE(gap) << "wall " << index << ", row " << r << " is all wall";
        }
        for (const rt::json_value* enemy : row_reader::read_sub_rows(*p.source, "m")) {
            const std::uint32_t row = row_reader::read_uint(*enemy, "r");
            const std::uint32_t type = row_reader::read_uint(*enemy, "t");
            // Rows count from 0 at the top, so a pattern of 10 rows takes enemy rows 0 to 9.
            EXPECT_GT(p.rows.size(), row) << "wall " << index << ": an enemy below the pattern";
            EXPECT_GT(7u, row_reader::read_uint(*enemy, "c")) << "wall " << index;
            EXPECT_GE(2u, type) << "wall " << index;
            // Balls and robots are warned of seven rows ahead; a sickle never is.
            if (2 != type) {
                // Seven rows must lie below the enemy's own row. In a pattern of 10 rows, row 2
                // passes (2 + 8 = 10) and row 3 does not.
                EXPECT_LE(row + 8, p.rows.size()) << "wall " << index << ": an enemy that comes unwarned";
            }
        }
    }
}

// Guides point a creature along the pattern to a match; highlights mark cells.
TEST(authored_run_tables, guides_and_highlights_stand_on_their_pattern_and_every_world_meets_a_guide) {
    // Collects the patterns that hold at least one guide; the last part of the test follows them
    // back to the chapters that use them.
    std::set<std::uint32_t> guided;
    for (const auto& [index, p] : patterns()) {
        for (const rt::json_value* guide : row_reader::read_sub_rows(*p.source, "g")) {
            const std::uint32_t row = row_reader::read_uint(*guide, "r");
            const std::uint32_t col = row_reader::read_uint(*guide, "c");
            const std::uint32_t type = row_reader::read_uint(*guide, "t");
            // This check and the next are fatal because both numbers index the pattern a few lines
            // further down.
            ASSERT_GT(p.rows.size(), row) << "wall " << index << ": a guide off the pattern";
            ASSERT_GT(7u, col) << "wall " << index;
            EXPECT_TRUE(1 <= type && type <= 8) << "wall " << index << ": guide type " << type;
            const auto& cell = p.rows[row][col];
            // A guide needs a cell with exactly one code, and that code must be a set creature
            // 1..7. A creature stacked with another code gives no value and fails, as does a
            // random creature or an empty cell.
            const std::optional<std::uint32_t> tile = 1 == cell.size() ? wall_code_tile(cell[0]) : std::nullopt;
            EXPECT_TRUE(tile && 1 <= *tile && *tile <= 7) << "wall " << index << ": a guide over no set creature";
            // Where the tile goes (twice for types 5-8) lies inside the board.
            const int steps = type >= 5 ? 2 : 1;
            // Types 1-4 and 5-8 share the same four directions: 0 moves left, 1 moves right, and 2
            // and 3 leave the column as it is. Type 5 at column 1 gives 1 - 2 = -1 and fails,
            // while type 2 at column 5 gives 6 and passes.
            const int dir = (type - 1) % 4;
            const int to_col = static_cast<int>(col) + (0 == dir ? -steps : 1 == dir ? steps : 0);
            EXPECT_TRUE(0 <= to_col && to_col < 7) << "wall " << index;
            guided.insert(static_cast<std::uint32_t>(index));
        }
        for (const rt::json_value* mark : row_reader::read_sub_rows(*p.source, "h")) {
            EXPECT_GT(p.rows.size(), row_reader::read_uint(*mark, "r")) << "wall " << index;
            EXPECT_GT(7u, row_reader::read_uint(*mark, "c")) << "wall " << index;
        }
    }
    std::set<std::uint32_t> worlds;
    // The tens digit of a chapter id is its world, so chapter 34 counts for world 3. Ids outside
    // 10..89 belong to none of the eight worlds, and one guided pattern in any chapter of a world
    // is enough.
    for (const auto& [id, c] : chapters())
        for (const rt::json_value* entry : row_reader::read_sub_rows(*c.source, "wall"))
            if (guided.count(row_reader::read_uint(*entry, "type")) && id >= 10 && id < 90) worlds.insert(id / 10);
    EXPECT_EQ((std::set<std::uint32_t>{1, 2, 3, 4, 5, 6, 7, 8}), worlds) << "a guided pattern in every world";
}

TEST(authored_run_tables, chapters_write_every_real_and_always_have_kinds_to_draw) {
    for (const auto& [id, c] : chapters()) {
        // Asks whether the value is there at all. Reading it with real() would hide a missing key
        // behind a valid-looking 0, which the range checks below accept for most of these keys.
        for (const char* key : {"speed_start", "speed_end", "lock", "special_tile", "sx2", "p_r", "clear"})
            EXPECT_TRUE(row_reader::to_number(row_reader::find(*c.source, key)).has_value())
                << "chapter " << id << " leaves out " << key;
        EXPECT_LT(0, c.real("speed_start")) << "chapter " << id;
        // Equal speeds are allowed, which gives a chapter of constant speed; only a slowdown
        // fails.
        EXPECT_LE(c.real("speed_start"), c.real("speed_end")) << "chapter " << id;
        EXPECT_LT(0u, row_reader::read_uint(*c.source, "dist")) << "chapter " << id;
        // These five are held to 0..100, both ends included. The speeds have their own checks
        // above and no upper limit.
        for (const char* key : {"lock", "special_tile", "sx2", "p_r", "clear"}) {
            EXPECT_LE(0, c.real(key)) << "chapter " << id << ", " << key;
            EXPECT_GE(100, c.real(key)) << "chapter " << id << ", " << key;
        }
        // Three kinds at least, so the tile-minus booster can ban one and a
        // row never runs out of creatures that make no line.
        EXPECT_LE(3u, c.kinds.size()) << "chapter " << id;
    }
}

TEST(authored_run_tables, the_worlds_climb_from_gentle_to_hard) {
    const std::map<std::int32_t, chapter> rows = chapters();
    const std::map<std::int32_t, pattern> walls = patterns();
    struct world_figures {
        double speed = 0, lock = 0, box = 0;
        std::size_t kinds = 0;
    };
    std::vector<world_figures> worlds;
    for (std::int32_t world = 1; world <= 8; ++world) {
        world_figures f;
        // World 1 covers chapters 10 to 19 and world 8 chapters 80 to 89. The lookup below is
        // fatal, so a missing chapter ends the test before any comparison could use an incomplete
        // average.
        for (std::int32_t tier = 0; tier <= 9; ++tier) {
            const auto found = rows.find(world * 10 + tier);
            ASSERT_TRUE(found != rows.end()) << "world " << world << " lacks chapter " << world * 10 + tier;
            const chapter& c = found->second;
            // Each of the ten chapters adds a tenth, so speed, lock and box end up as plain
            // averages over the world. The number of kinds is instead the largest found in any one
            // chapter.
            f.speed += c.real("speed_start") / 10;
            f.lock += c.real("lock") / 10;
            f.box += c.real("special_tile") / 10;
            f.kinds = std::max(f.kinds, c.kinds.size());
            if (1 == world) {
                for (const obstacle& wall : c.walls)
                    EXPECT_FALSE(walls.at(static_cast<std::int32_t>(wall.type)).has("W"))
                        << "chapter " << c.index << ": a hard wall in the first world";
            }
        }
        worlds.push_back(f);
    }
    // Starts at 1 so that there is a world before it to compare with; the messages add 1 because
    // worlds are numbered from 1. Speed must rise strictly, while the other figures may stay level
    // from one world to the next.
    for (std::size_t w = 1; w < worlds.size(); ++w) {
        EXPECT_LT(worlds[w - 1].speed, worlds[w].speed) << "world " << w + 1;
        EXPECT_LE(worlds[w - 1].lock, worlds[w].lock) << "world " << w + 1;
        EXPECT_LE(worlds[w - 1].box, worlds[w].box) << "world " << w + 1;
        EXPECT_LE(worlds[w - 1].kinds, worlds[w].kinds) << "world " << w + 1;
    }
    // The pairwise checks would accept the same number of kinds throughout, so this one demands
    // real growth between the first and the last world.
    EXPECT_LT(worlds.front().kinds, worlds.back().kinds);
}

// Whether a chapter can bring an enemy: a random one, or one of its wall patterns'.
bool meets_enemies(const chapter& in_chapter, const std::map<std::int32_t, pattern>& in_walls) {
    // Random enemies need both a maximum above 0 and something in the pool; either one alone
    // brings none.
    if (0 < in_chapter.monster_max && !in_chapter.monsters.empty()) return true;
    for (const obstacle& wall : in_chapter.walls) {
        const auto p = in_walls.find(static_cast<std::int32_t>(wall.type));
        // Pattern enemies do not depend on the chapter's own monster settings, so a chapter
        // without a pool can still meet some. A wall without a pattern is skipped.
        if (p != in_walls.end() && !row_reader::read_sub_rows(*p->second.source, "m").empty()) return true;
    }
    return false;
}

TEST(authored_run_tables, enemies_wait_for_the_end_of_the_tutorials_and_press_harder_world_by_world) {
    const std::map<std::int32_t, chapter> rows = chapters();
    const std::map<std::int32_t, pattern> walls = patterns();
    // The tutorial runs (stage levels 1 and 21) and the first stages after them meet none.
    for (const rt::json_value* stage : rows_of("stage")) {
        const std::int32_t index = row_reader::read_int(*stage, "i");
        if (101 != index && 102 != index && 201 != index) continue;
        for (std::int32_t id : chapter_list(*stage))
            EXPECT_FALSE(meets_enemies(rows.at(id), walls)) << "stage " << index << ", chapter " << id;
    }
    // Starting from 0 lets the first world pass the comparison whatever its total is.
    std::uint32_t previous_draws = 0;
    for (std::int32_t world = 1; world <= 8; ++world) {
        std::uint32_t draws = 0;
        bool met = false;
        std::set<std::uint32_t> kinds;
        // Tier 0 is left out here, unlike in the test of rising difficulty, so a world's total
        // covers nine chapters, such as 11 to 19.
        for (std::int32_t tier = 1; tier <= 9; ++tier) {
            const chapter& c = rows.at(world * 10 + tier);
            draws += c.monster_max;
            met = met || meets_enemies(c, walls);
            // Only the random pools feed this set. Enemies placed by wall patterns count towards
            // met but not towards the kinds checked for world 1.
            for (const obstacle& enemy : c.monsters) kinds.insert(enemy.type);
        }
        EXPECT_TRUE(met) << "world " << world << " meets no enemy";
        EXPECT_LE(previous_draws, draws) << "world " << world << " is gentler than the one before";
        if (1 == world) {
            EXPECT_FALSE(kinds.contains(2)) << "no sickle in the first world";
        }
        previous_draws = draws;
    }
}

TEST(authored_run_tables, the_enemy_table_has_a_whole_row_for_every_kind) {
    const std::vector<const rt::json_value*> rows = rows_of("monster");
    // The position of a row is the enemy kind: 0 ball, 1 robot, 2 sickle. The order therefore
    // matters as much as the number of rows.
    ASSERT_EQ(3u, rows.size()) << "ball, robot and sickle";
    for (std::size_t kind = 0; kind < rows.size(); ++kind) {
        // Presence is checked on its own because an absent key reads 0, and nothing below would
        // notice that for "is_break".
        for (const char* key : {"width", "height", "vel", "count", "is_break"})
            EXPECT_TRUE(row_reader::to_number(row_reader::find(*rows[kind], key)).has_value())
                << "enemy " << kind << " leaves out " << key;
        // The width is bounded by the seven columns of the board; the height only has to be at
        // least 1.
        EXPECT_LE(1u, row_reader::read_uint(*rows[kind], "width")) << "enemy " << kind;
        EXPECT_GE(7u, row_reader::read_uint(*rows[kind], "width")) << "enemy " << kind;
        EXPECT_LE(1u, row_reader::read_uint(*rows[kind], "height")) << "enemy " << kind;
        EXPECT_LT(0, row_reader::read_real(*rows[kind], "vel")) << "enemy " << kind << " never falls";
        // A warning shorter than a second leaves the player no time to step aside.
        EXPECT_LE(1, row_reader::read_real(*rows[kind], "count")) << "enemy " << kind;
    }
}

TEST(authored_run_tables, fever_levels_write_every_key_and_coin_gold_matches_the_game) {
    const std::vector<const rt::json_value*> levels = rows_of("fever");
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const rt::json_value& row = *levels[level];
        for (const char* key : {"d", "m", "ms", "e", "r", "a3", "a3c", "a4", "a4c", "a5", "a5c", "a33", "a33c", "kc",
                                "kc5", "cp", "cp5", "tp", "tp5"})
            EXPECT_TRUE(row_reader::to_number(row_reader::find(row, key)).has_value())
                << "fever level " << level << " leaves out " << key;
        EXPECT_LT(0, row_reader::read_real(row, "d")) << "fever level " << level;
        EXPECT_LT(0, row_reader::read_real(row, "e")) << "fever level " << level;
        // The coin bands are stacked on one draw of 0-99.
        const auto band = [&](const char* in_key) { return static_cast<int>(row_reader::read_real(row, in_key)); };
        // Three bands that add up to 99 at most leave at least one of the 100 draws without a
        // coin. For instance 50, 30 and 10 cover draws 0 to 89, and 90 to 99 give nothing.
        // Fractions are cut off before the sum.
        EXPECT_GE(99, band("kc") + band("cp") + band("tp")) << "fever level " << level;
        EXPECT_GE(99, band("kc5") + band("cp5") + band("tp5")) << "fever level " << level;
    }

    // The game pays fixed amounts; the table states them for the designers.
    const std::map<std::uint32_t, std::uint32_t> PAID = {{0, 1}, {1, 3}, {2, 5}, {3, 10}};
    // The rows are gathered by type and compared as a whole map, so a missing type, an extra one
    // and a wrong amount all fail. If a type appears twice, the later row's gold is the one
    // compared.
    std::map<std::uint32_t, std::uint32_t> stated;
    for (const rt::json_value* coin : rows_of("coin"))
        stated[row_reader::read_uint(*coin, "type")] = row_reader::read_uint(*coin, "gold");
    EXPECT_EQ(PAID, stated);
}

}  // namespace
