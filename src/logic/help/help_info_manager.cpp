/*
 * Builds the whole table of help popup entries in one pass when the manager is created, and
 * afterwards only answers lookups. The constructor calls add once for each type that has an entry;
 * add turns text ids into finished strings and a short picture name into a full path, then stores
 * the entry under the type's number. get_data searches that map and hands out pointers into it.
 * Nothing adds or removes entries after construction, so those pointers hold as long as the
 * manager does.
 */
#include "logic/help/help_info_manager.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"

namespace logic::help {

namespace {
using lang::lang_enum;

using lang::text_of;
}  // namespace

help_info_manager& help_info_manager::getInstance() {
    // The first call fills the table, so the language table and conf::cdnurl() must be ready by
    // then. Texts and paths are stored as finished strings; a later change of language or base
    // address does not reach entries already made.
    return common_lib::owner::application().get<help_info_manager>(
        [] { return std::unique_ptr<help_info_manager>(new help_info_manager(guard{})); });
}

const help_info* help_info_manager::get_data(help_type in_type) const {
    // Uses find so that a miss leaves the map as it is. TYPE_STORY_INTRO, number 25, has no add
    // call below, so asking for it gives null; callers must test the result.
    const auto found = data_.find(to_number(in_type));
    return found == data_.end() ? nullptr : &found->second;
}

// in_picture is a subfolder and base name without extension. The icon kind decides how
// in_icon_index is read, so the two have to be changed together.
void help_info_manager::add(help_type in_type, std::int32_t in_title_id, std::int32_t in_desc_id,
                            const std::string& in_picture, help_icon_type in_icon_type, std::uint32_t in_icon_index) {
    // For "etc/candy" the part after the images folder becomes popups/help/img/etc/candy.jpg.
    std::string path = conf::cdnurl() + enums::IMG_BASE_PATH + OVERVIEW_FOLDER + in_picture + OVERVIEW_EXTENSION;
    // A second add for the same type would replace the first entry without notice. help_info has
    // no default constructor, so the map's operator[] cannot be used here.
    data_.insert_or_assign(to_number(in_type), help_info(text_of(in_title_id), text_of(in_desc_id), std::move(path),
                                                         in_icon_type, in_icon_index));
}

// Filled in groups: tiles, items, missions, then the rest.
help_info_manager::help_info_manager(guard) {
    using h = help_enum;
    const help_icon_type TILE = h::ICON_TYPE_TILE;
    const help_icon_type ITEM = h::ICON_TYPE_ITEM;
    const help_icon_type MONSTER = h::ICON_TYPE_MONSTER;
    const help_icon_type KOLU = h::ICON_TYPE_KOLU;
    const help_icon_type ETC = h::ICON_TYPE_ETC;

    add(h::TYPE_CANDY, lang_enum::TXT_HELP_TITLE_CANDY, lang_enum::TXT_HELP_DESC_CANDY, "etc/candy", TILE, 110);
    add(h::TYPE_TILE_BOX, lang_enum::TXT_HELP_TITLE_TILE_BOX, lang_enum::TXT_HELP_DESC_TILE_BOX, "etc/tile_box", TILE, 25);
    // This is the dice as a board tile, with the tile5 texts and picture. The item of the same
    // name has its own entry below under TYPE_ITEM_MAGIC_DICE, with item number 3 instead of tile
    // number 23.
    add(h::TYPE_MAGIC_DICE, lang_enum::TXT_HELP_TITLE_TILE5, lang_enum::TXT_HELP_DESC_TILE5, "etc/tile5", TILE, 23);
    add(h::TYPE_TILE_BOX2, lang_enum::TXT_HELP_TITLE_TILE_BOXx2, lang_enum::TXT_HELP_DESC_TILE_BOXx2, "etc/tile_box2",
        TILE, 33);
    // The lock and bread entries show no tile icon, while their mission entries below do, with
    // tiles 20 and 114.
    add(h::TYPE_LOCK, lang_enum::TXT_HELP_TITLE_LOCK, lang_enum::TXT_HELP_DESC_LOCK, "etc/lock", ETC, 0);
    add(h::TYPE_BREAD, lang_enum::TXT_HELP_TITLE_BREAD, lang_enum::TXT_HELP_DESC_BREAD, "etc/bread", ETC, 0);
    add(h::TYPE_TICKET, lang_enum::TXT_HELP_TITLE_TICKET, lang_enum::TXT_HELP_DESC_TICKET, "etc/ticket", TILE, 121);

    // The index of an item entry is the item's number and has to agree with the item table in
    // help_enum.cpp, where 9 also maps to TYPE_ITEM_BRIDGE. Those constants are local to that
    // file, so the compiler does not notice when the two drift apart.
    add(h::TYPE_ITEM_BRIDGE, lang_enum::TXT_HELP_TITLE_ITEM_BRIDGE, lang_enum::TXT_HELP_DESC_ITEM_BRIDGE,
        "item/item_bridge", ITEM, 9);
    add(h::TYPE_ITEM_FIREWORK, lang_enum::TXT_HELP_TITLE_ITEM_FIREWORK, lang_enum::TXT_HELP_DESC_ITEM_FIREWORK,
        "item/item_firework", ITEM, 7);
    // Here 0 is a real item number; in the ETC entries it only fills the unused argument.
    add(h::TYPE_ITEM_THUNDER, lang_enum::TXT_HELP_TITLE_ITEM_THUNDER, lang_enum::TXT_HELP_DESC_ITEM_THUNDER,
        "item/item_thunder", ITEM, 0);
    add(h::TYPE_ITEM_TILE_MINUS, lang_enum::TXT_HELP_TITLE_ITEM_TILE_MINUS, lang_enum::TXT_HELP_DESC_ITEM_TILE_MINUS,
        "item/item_tile_minus", ITEM, 10);
    add(h::TYPE_ITEM_TIME_STOP, lang_enum::TXT_HELP_TITLE_ITEM_TIMESTOP, lang_enum::TXT_HELP_DESC_ITEM_TIMESTOP,
        "item/item_time_stop", ITEM, 2);
    add(h::TYPE_ITEM_MAGIC_DICE, lang_enum::TXT_HELP_TITLE_ITEM_MAGIC_DICE, lang_enum::TXT_HELP_DESC_ITEM_MAGIC_DICE,
        "item/item_magic_dice", ITEM, 3);
    // The star and the fever potion use 100 and 101, which the item conversions do not know:
    // convert_item_type(100) gives TYPE_NONE. The numbers serve only to choose the icon here.
    add(h::TYPE_ITEM_STAR, lang_enum::TXT_HELP_TITLE_ITEM_STAR, lang_enum::TXT_HELP_DESC_ITEM_STAR, "item/star", ITEM,
        100);
    add(h::TYPE_ITEM_FEVER_POTION, lang_enum::TXT_HELP_TITLE_ITEM_FEVER_POTION,
        lang_enum::TXT_HELP_DESC_ITEM_FEVER_POTION, "item/fever_potion", ITEM, 101);

    add(h::TYPE_MISSION_SCORE, lang_enum::TXT_HELP_TITLE_MISSION_SCORE, lang_enum::TXT_HELP_DESC_MISSION_SCORE,
        "mission/mission_score", ETC, 0);
    // A mission about a tile repeats the number from that tile's own entry: 25 for the box, 110
    // for the candy, 23 for the dice. A changed tile number has to be changed in both places.
    add(h::TYPE_MISSION_TILE_BOX, lang_enum::TXT_HELP_TITLE_MISSION_TILE_BOX, lang_enum::TXT_HELP_DESC_MISSION_TILE_BOX,
        "mission/mission_tile_box", TILE, 25);
    add(h::TYPE_MISSION_BREAK_TILE, lang_enum::TXT_HELP_TITLE_MISSION_BREAK_TILE,
        lang_enum::TXT_HELP_DESC_MISSION_BREAK_TILE, "mission/mission_break_tile", ETC, 0);
    add(h::TYPE_MISSION_CANDY, lang_enum::TXT_HELP_TITLE_MISSION_CANDY, lang_enum::TXT_HELP_DESC_MISSION_CANDY,
        "mission/mission_candy", TILE, 110);
    add(h::TYPE_MISSION_MAGIC_DICE, lang_enum::TXT_HELP_TITLE_MISSION_MAGIC_DICE,
        lang_enum::TXT_HELP_DESC_MISSION_MAGIC_DICE, "mission/mission_magic_dice", TILE, 23);
    add(h::TYPE_MISSION_DOUBLE, lang_enum::TXT_HELP_TITLE_MISSION_DOUBLE, lang_enum::TXT_HELP_DESC_MISSION_DOUBLE,
        "mission/mission_double", ETC, 0);
    add(h::TYPE_MISSION_LOCK, lang_enum::TXT_HELP_TITLE_MISSION_LOCK, lang_enum::TXT_HELP_DESC_MISSION_LOCK,
        "mission/mission_lock", TILE, 20);
    add(h::TYPE_MISSION_BREAD, lang_enum::TXT_HELP_TITLE_MISSION_BREAD, lang_enum::TXT_HELP_DESC_MISSION_BREAD,
        "mission/mission_bread", TILE, 114);
    add(h::TYPE_MISSION_TRIPLE, lang_enum::TXT_HELP_TITLE_MISSION_TRIPLE, lang_enum::TXT_HELP_DESC_MISSION_TRIPLE,
        "mission/mission_triple", ETC, 0);
    add(h::TYPE_MISSION_CHASE, lang_enum::TXT_HELP_TITLE_MISSION_ZIZI, lang_enum::TXT_HELP_DESC_MISSION_ZIZI,
        "mission/mission_chase", ETC, 0);

    add(h::TYPE_MOVE_LIMIT, lang_enum::TXT_HELP_TITLE_MOVE_LIMIT, lang_enum::TXT_HELP_DESC_MOVE_LIMIT,
        "etc/move_limit", ETC, 0);
    // The monster entries all carry index 0, so the index cannot tell sickle, robot and ball
    // apart; a reader of the entry needs the help type for that.
    add(h::TYPE_MONSTER_SICKLE, lang_enum::TXT_HELP_TITLE_MONSTER_SICKLE, lang_enum::TXT_HELP_DESC_MONSTER_SCIKLE,
        "etc/monster_sickle", MONSTER, 0);
    add(h::TYPE_STATE_TILE_BREAK, lang_enum::TXT_HELP_TITLE_STATE_TILE_BREAK, lang_enum::TXT_HELP_DESC_STATE_TILE_BREAK,
        "etc/tile_break", KOLU, 0);
    add(h::TYPE_BLOCK_TILE, lang_enum::TXT_HELP_TITLE_BLOCK_TILE, lang_enum::TXT_HELP_DESC_BLOCK_TILE, "etc/block_tile",
        ETC, 0);
    add(h::TYPE_TILE4, lang_enum::TXT_HELP_TITLE_TILE4, lang_enum::TXT_HELP_DESC_TILE4, "etc/tile4", ETC, 0);
    add(h::TYPE_CLEAR, lang_enum::TXT_HELP_TITLE_CLEAR, lang_enum::TXT_HELP_DESC_CLEAR, "etc/clear", ETC, 0);
    add(h::TYPE_FEVER, lang_enum::TXT_HELP_TITLE_FEVER, lang_enum::TXT_HELP_DESC_FEVER, "etc/fever", ETC, 0);
    // The two drag tips share title and picture and differ only in their description. As separate
    // types they are also recorded as seen separately.
    add(h::TYPE_TILE_DRAG1, lang_enum::TXT_HELP_TITLE_TIP, lang_enum::TXT_HELP_DESC_TILE_DRAG1, "etc/tile_drag", ETC, 0);
    add(h::TYPE_TILE_DRAG2, lang_enum::TXT_HELP_TITLE_TIP, lang_enum::TXT_HELP_DESC_TILE_DRAG2, "etc/tile_drag", ETC, 0);
    add(h::TYPE_MONSTER, lang_enum::TXT_HELP_TITLE_TIP, lang_enum::TXT_HELP_DESC_MONSTER, "etc/monster", ETC, 0);
    add(h::TYPE_BLOCK_WALL, lang_enum::TXT_HELP_TITLE_BLOCK_WALL, lang_enum::TXT_HELP_DESC_BLOCK_WALL, "etc/block_wall",
        ETC, 0);
    add(h::TYPE_MONSTER_ROBOT, lang_enum::TXT_HELP_TITLE_MONSTER_ROBOT, lang_enum::TXT_HELP_DESC_MONSTER_ROBOT,
        "etc/monster_robot", MONSTER, 0);
    add(h::TYPE_MONSTER_BALL, lang_enum::TXT_HELP_TITLE_MONSTER_BALL, lang_enum::TXT_HELP_DESC_MONSTER_BALL,
        "etc/monster_ball", MONSTER, 0);
    add(h::TYPE_TILE_3X3, lang_enum::TXT_HELP_TITLE_TILE3X3, lang_enum::TXT_HELP_DESC_TILE3X3, "etc/tile3x3", ETC, 0);
    add(h::TYPE_RANDOM_BOX, lang_enum::TXT_HELP_RANDOM_BOX, lang_enum::TXT_HELP_DESC_RANDOM_BOX, "etc/random_box", ETC,
        0);
    // These tips reuse the pictures of TYPE_LOCK and TYPE_BREAD but are types of their own: having
    // seen 66 does not mark 81 as seen.
    add(h::TYPE_TIP_LOCK, lang_enum::TXT_HELP_TITLE_TIP, lang_enum::TXT_HELP_DESC_TIP_LOCK, "etc/lock", ETC, 0);
    add(h::TYPE_TIP_BREAD, lang_enum::TXT_HELP_TITLE_TIP, lang_enum::TXT_HELP_DESC_TIP_BREAD, "etc/bread", ETC, 0);
    add(h::TYPE_ZIZI, lang_enum::TXT_HELP_TITLE_ZIZI, lang_enum::TXT_HELP_DESC_ZIZI, "etc/zizi", ETC, 0);
    add(h::TYPE_ZIZI_SLOW, lang_enum::TXT_HELP_TITLE_ZIZI_SLOW, lang_enum::TXT_HELP_DESC_ZIZI_SLOW, "etc/zizi_slow", ETC,
        0);
    add(h::TYPE_COMBO, lang_enum::TXT_COMBO, lang_enum::TXT_HELP_DESC_COMBO, "etc/combo", ETC, 0);
}

}  // namespace logic::help
