/*
 * Fills one table of tile rows when the manager is constructed and answers questions about them by
 * tile index. The constructor passes the rows one by one through add, which completes the
 * animation paths and stores the row under its number. After that nothing writes to the table. The
 * getters reach their row through get_tile_info, and the tests for walking and breaking work on
 * the kind that type returns, so an index without a row ends in an empty text, TYPE_NONE or a
 * false move flag and not in an error.
 */
#include "logic/tile/tile_info_manager.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"

namespace logic::tile {

namespace {
using ::logic::lang::lang_enum;
using ::logic::lang::text_of;
using t = tile_enum;
// Names for the last argument of add, so that a row tells at its end whether the player may move
// the tile.
constexpr bool MOVE = true;
constexpr bool FIXED = false;
// Explosion prefixes are stored as written here, while idle and hover prefixes get IDLE_ANI_FOLDER
// put in front by add.
const std::string ETC_EXPLOSION = "tile_explosion/etc/";
}  // namespace

tile_info_manager& tile_info_manager::getInstance() {
    // Held by the application's owner and not the account's, as the rows hold nothing of a player.
    // The names are copied into the rows on construction, so a later change of language does not
    // reach them.
    return common_lib::owner::application().get<tile_info_manager>(
        [] { return std::unique_ptr<tile_info_manager>(new tile_info_manager(guard{})); });
}

void tile_info_manager::add(std::uint32_t in_index, std::string in_name, std::string in_normal, std::string in_ui,
                            const std::string& in_idle, const std::string& in_over, std::string in_explosion,
                            std::uint32_t in_type, bool in_is_enable_move) {
    tile_info row;
    row.name = std::move(in_name);
    row.normal_img_path = std::move(in_normal);
    row.ui_img_path = std::move(in_ui);
    // An empty prefix must stay empty: joined blindly it would become "tile_idle/", and a tile
    // without an animation would look as if it had one. "coin/" becomes "tile_idle/coin/".
    row.idle_ani_path = in_idle.empty() ? "" : IDLE_ANI_FOLDER + in_idle;
    row.over_ani_path = in_over.empty() ? "" : IDLE_ANI_FOLDER + in_over;
    row.explosion_ani_path = std::move(in_explosion);
    row.type = in_type;
    row.is_enable_move = in_is_enable_move;
    // An index added twice keeps the later row, so each number below must be used once.
    data_.insert_or_assign(in_index, std::move(row));
}

// The arguments of a row run: index, name, still picture, ui picture, idle, hover, explosion,
// kind, movable. Five of them are plain texts side by side, so a swapped pair still compiles.
tile_info_manager::tile_info_manager(guard) {
    const std::int32_t creature_names[] = {lang_enum::TXT_TILE_NAME_NORMAL1, lang_enum::TXT_TILE_NAME_NORMAL2,
                                           lang_enum::TXT_TILE_NAME_NORMAL3, lang_enum::TXT_TILE_NAME_NORMAL4,
                                           lang_enum::TXT_TILE_NAME_NORMAL5, lang_enum::TXT_TILE_NAME_NORMAL6,
                                           lang_enum::TXT_TILE_NAME_NORMAL7};
    const char* creature_sets[] = {"cake/", "mummy/", "bear/", "candle/", "zombie/", "bread", "cotton"};
    // Kinds count from 1 and the arrays from 0. Kind 3 takes creature_names[2] and "bear/", which
    // gives the pictures "tile/normal/tile3" and "tile3" and "tile_idle/bear/" for both idle and
    // hover. A further kind needs an entry in both arrays and a higher bound here.
    for (std::uint32_t kind = 1; kind <= 7; ++kind) {
        const std::string number = std::to_string(kind);
        add(kind, text_of(creature_names[kind - 1]), "tile/normal/tile" + number, "tile" + number,
            creature_sets[kind - 1], creature_sets[kind - 1], "", t::TYPE_NORMAL, MOVE);
    }
    // These four names serve several rows each, so they are looked up once.
    const std::string lock_name = text_of(lang_enum::TXT_TILE_NAME_LOCK);
    const std::string box_name = text_of(lang_enum::TXT_TILE_NAME_SPECIAL_TILE);
    const std::string bridge_name = text_of(lang_enum::TXT_TILE_NAME_BRIDGE);
    const std::string candy_name = text_of(lang_enum::TXT_TILE_NAME_CANDY);
    add(20, lock_name, "tile/etc/tile_lock", "", "", "", "tile_explosion/lock/", t::TYPE_OBSTACLE, FIXED);
    add(21, text_of(lang_enum::TXT_TILE_NAME_WALL), "tile/etc/tile_wall_c1", "", "", "", ETC_EXPLOSION,
        t::TYPE_OBSTACLE, FIXED);
    // A row without a picture: it has a name and a kind, but its picture paths read "".
    add(22, "랜덤 아이템", "", "", "", "", "", t::TYPE_ITEM, MOVE);
    add(23, text_of(lang_enum::TXT_TILE_NAME_MAKE_EMPTY), "tile/etc/tile_match_5", "tile_match_5", "5tile/", "",
        ETC_EXPLOSION, t::TYPE_ITEM, MOVE);
    add(25, box_name, "tile/etc/tile_box", "tile_box", "", "", "tile_explosion/special_tile/", t::TYPE_NONE, FIXED);
    add(26, "동전", "tile/etc/tile_coin", "", "coin/", "", ETC_EXPLOSION, t::TYPE_COIN, FIXED);
    add(27, "왕동전", "tile/etc/tile_special_coin", "", "special_coin/", "", ETC_EXPLOSION, t::TYPE_COIN, MOVE);
    add(28, "동전 꾸러미", "tile/etc/tile_coin_pot", "tile_coin_pot", "", "", ETC_EXPLOSION, t::TYPE_COIN, MOVE);
    add(29, "동전 상자", "tile/etc/tile_coin_box", "tile_coin_box", "", "", ETC_EXPLOSION, t::TYPE_COIN, MOVE);
    // Rows 30 to 32 repeat the pictures and kind of 27 to 29 as tiles that cannot be moved. Only
    // the index tells such a pair apart, so both rows must change together.
    add(30, "왕 동전", "tile/etc/tile_special_coin", "", "special_coin/", "", ETC_EXPLOSION, t::TYPE_COIN, FIXED);
    add(31, "동전 꾸러미", "tile/etc/tile_coin_pot", "", "", "", ETC_EXPLOSION, t::TYPE_COIN, FIXED);
    add(32, "동전 상자", "tile/etc/tile_coin_box", "", "", "", ETC_EXPLOSION, t::TYPE_COIN, FIXED);
    add(33, box_name, "tile/etc/tile_box_x2", "tile_box_x2", "", "", "tile_explosion/special_tile/", t::TYPE_NONE,
        FIXED);
    add(34, lock_name, "tile/etc/tile_lock_hidden", "", "", "", "tile_explosion/lock/", t::TYPE_OBSTACLE, FIXED);
    add(40, "피퍼+10", "item/fever_10", "", "", "", ETC_EXPLOSION, t::TYPE_ITEM, MOVE);
    add(41, "피버+50", "item/fever_50", "", "", "", ETC_EXPLOSION, t::TYPE_ITEM, MOVE);
    add(43, "스타", "item/star", "", "", "", ETC_EXPLOSION, t::TYPE_ITEM, MOVE);
    add(44, "슈퍼", "item/super", "", "", "", ETC_EXPLOSION, t::TYPE_ITEM, MOVE);
    // 50, 51 and 53 are the fixed counterparts of 40, 41 and 43, ten higher with the same picture.
    add(50, "피버+10", "item/fever_10", "", "", "", ETC_EXPLOSION, t::TYPE_ITEM, FIXED);
    add(51, "피버+50", "item/fever_50", "", "", "", ETC_EXPLOSION, t::TYPE_ITEM, FIXED);
    add(53, "스타", "item/star", "", "", "", ETC_EXPLOSION, t::TYPE_ITEM, FIXED);
    add(54, "번개", "item/thunder", "", "", "", ETC_EXPLOSION, t::TYPE_ITEM, FIXED);
    add(55, "다리", "item/bridge", "", "", "", ETC_EXPLOSION, t::TYPE_ITEM, FIXED);
    add(56, "폭죽", "item/firework", "", "", "", ETC_EXPLOSION, t::TYPE_ITEM, FIXED);
    add(100, "폭탄", "tile/etc/tile_match_5", "", "", "", "tile_explosion/match5/", t::TYPE_NONE, FIXED);
    // TYPE_TRANSPARENT is the one kind that passes both the walking and the breaking test.
    add(102, bridge_name, "tile/etc/bridge", "", "", "", ETC_EXPLOSION, t::TYPE_TRANSPARENT, FIXED);
    add(103, bridge_name, "tile/etc/bridge_start", "", "", "", ETC_EXPLOSION, t::TYPE_TRANSPARENT, FIXED);
    add(104, bridge_name, "tile/etc/bridge_end", "", "", "", ETC_EXPLOSION, t::TYPE_TRANSPARENT, FIXED);
    // From 110 to 115 an even index is the movable tile and the next odd one its fixed
    // counterpart, which has no ui picture.
    add(110, candy_name, "tile/etc/candy", "candy", "", "", ETC_EXPLOSION, t::TYPE_GAME_ITEM, MOVE);
    add(111, candy_name, "tile/etc/candy", "", "", "", ETC_EXPLOSION, t::TYPE_GAME_ITEM, FIXED);
    add(112, "치즈", "tile/etc/cheese", "cheese", "", "", ETC_EXPLOSION, t::TYPE_GAME_ITEM, MOVE);
    add(113, "치즈", "tile/etc/cheese", "", "", "", ETC_EXPLOSION, t::TYPE_GAME_ITEM, FIXED);
    add(114, "빵가면", "tile/etc/bread", "bread", "", "", ETC_EXPLOSION, t::TYPE_GAME_ITEM, MOVE);
    add(115, "빵가면", "tile/etc/bread", "", "", "", ETC_EXPLOSION, t::TYPE_GAME_ITEM, FIXED);
    add(120, "녹색곰 상자", "tile/etc/box_greenbear", "", "", "", ETC_EXPLOSION, t::TYPE_GAME_ITEM, FIXED);
    add(121, "수정", "tile/etc/ticket", "", "", "", ETC_EXPLOSION, t::TYPE_GAME_ITEM, FIXED);
    add(122, "HP+5", "tile/etc/hp_small", "", "", "", ETC_EXPLOSION, t::TYPE_GAME_ITEM, FIXED);
    add(123, "HP+20", "tile/etc/hp_many", "", "", "", ETC_EXPLOSION, t::TYPE_GAME_ITEM, FIXED);
}

// The pointer leads into the map. Rows are added only in the constructor, so it stays good as long
// as the manager lives; null means the index has no row.
const tile_info* tile_info_manager::get_tile_info(tile_index in_index) const {
    const auto found = data_.find(to_number(in_index));
    return found == data_.end() ? nullptr : &found->second;
}

std::string tile_info_manager::get_name(tile_index in_index) const {
    const tile_info* row = get_tile_info(in_index);
    return row ? row->name : "";
}

std::string tile_info_manager::get_normal_img_path(tile_index in_index) const {
    const tile_info* row = get_tile_info(in_index);
    return row ? row->normal_img_path : "";
}

std::string tile_info_manager::get_normal_img_full_path(tile_index in_index) const {
    const std::string picture = get_normal_img_path(in_index);
    // Without this test a tile with no picture would yield a path ending in "overview_img/.png".
    // For index 3 the end is "overview_img/tile/normal/tile3.png".
    if (picture.empty()) return "";
    return conf::cdnurl() + ::logic::enums::IMG_BASE_PATH + OVERVIEW_FOLDER + picture + OVERVIEW_EXTENSION;
}

std::string tile_info_manager::get_idle_ani_path(tile_index in_index) const {
    const tile_info* row = get_tile_info(in_index);
    return row ? row->idle_ani_path : "";
}

std::string tile_info_manager::get_over_ani_path(tile_index in_index) const {
    const tile_info* row = get_tile_info(in_index);
    return row ? row->over_ani_path : "";
}

std::string tile_info_manager::get_explosion_ani_path(tile_index in_index) const {
    const tile_info* row = get_tile_info(in_index);
    return row ? row->explosion_ani_path : "";
}

std::uint32_t tile_info_manager::type(tile_index in_index) const {
    const tile_info* row = get_tile_info(in_index);
    // The same answer as for rows 25, 33 and 100, so a caller who must tell a missing row from a
    // kindless one has to ask get_tile_info.
    return row ? row->type : t::TYPE_NONE;
}

bool tile_info_manager::is_enable_character_move_type(tile_index in_index) const {
    const std::uint32_t kind = type(in_index);
    // Lists the kinds that let her pass, so a new kind blocks until it is named here. The wall
    // (21) blocks, the bridge (102) does not.
    return t::TYPE_COIN == kind || t::TYPE_ITEM == kind || t::TYPE_GAME_ITEM == kind || t::TYPE_TRANSPARENT == kind;
}

bool tile_info_manager::is_enable_break_type(tile_index in_index) const {
    const std::uint32_t kind = type(in_index);
    // Lists the kinds that are spared, so a new kind can be broken until it is named here. An
    // index without a row counts as TYPE_NONE and answers true.
    return !(t::TYPE_COIN == kind || t::TYPE_ITEM == kind || t::TYPE_GAME_ITEM == kind);
}

bool tile_info_manager::is_enable_move(tile_index in_index) const {
    const tile_info* row = get_tile_info(in_index);
    return row && row->is_enable_move;
}

}  // namespace logic::tile
