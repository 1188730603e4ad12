/*
 * Turns a package content type into a display name or a reward type through one table whose row
 * position is the content-type number. Both lookups pass the same range check, so an unknown type
 * ends as an empty name or -1. A new content type needs its row at the index equal to its number,
 * or every row after it answers for the wrong type.
 */
#include "logic/shop/package_enum.h"

#include <array>

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/reward/reward_enum.h"

namespace logic::shop {

namespace {
using logic::lang::lang_enum;
using logic::reward::reward_enum;

// A content type's name: a text id (read when the name is asked, as the
// table's load sets the ids), or a literal where the name is not in the
// language table.
struct content_row {
    // Null for a row whose name is the literal, which is empty for the three costume rows.
    const std::int32_t* text_id;
    const char* literal;
    std::int32_t reward_type;
};

constexpr std::int32_t NO_REWARD = -1;

// In content-type order.
const std::array<content_row, 17> CONTENTS{{
    {&lang_enum::TXT_GOLD, "", reward_enum::TYPE_GOLD},
    {&lang_enum::TXT_RUBY, "", reward_enum::TYPE_RUBY},
    {&lang_enum::TXT_ITEM_NAME_THUNDER, "", reward_enum::TYPE_ITEM_THUNDER},
    {&lang_enum::TXT_ITEM_NAME_BRIDGE, "", reward_enum::TYPE_ITEM_BRIDGE},
    {&lang_enum::TXT_ITEM_NAME_FIREWORK, "", reward_enum::TYPE_ITEM_FIREWORK},
    {&lang_enum::TXT_ITEM_MAGIC_DICE, "", reward_enum::TYPE_ITEM_MAGIC_DICE},
    {&lang_enum::TXT_ITEM_TIME_STOP, "", reward_enum::TYPE_ITEM_TIME_STOP},
    {&lang_enum::TXT_ITEM_NAME_TILE_MINUS, "", reward_enum::TYPE_ITEM_TILE_MINUS},
    {nullptr, "번개/폭죽/계단", NO_REWARD},
    {nullptr, "모든 아이템", NO_REWARD},
    {nullptr, "", reward_enum::TYPE_DRESS_MAGICIAN},
    {nullptr, "", reward_enum::TYPE_DRESS_VIKING},
    {nullptr, "", reward_enum::TYPE_DRESS_GREENBEAR},
    {&lang_enum::TXT_PICK_CARD_NORMAL, "", reward_enum::TYPE_PICK_CARD_NORMAL},
    {&lang_enum::TXT_PICK_CARD_RARE, "", reward_enum::TYPE_PICK_CARD_RARE},
    {&lang_enum::TXT_PICK_CARD_ABOVE_A, "", reward_enum::TYPE_PICK_CARD_ABOVE_A},
    {&lang_enum::TXT_HEART, "", NO_REWARD},
}};

// Being unsigned, the type needs only the upper check: 16 is the last valid row of 17, and a -1
// passed in becomes 4294967295 and gets null.
const content_row* row_of(std::uint32_t in_type) { return in_type < CONTENTS.size() ? &CONTENTS[in_type] : nullptr; }
}  // namespace

std::string package_enum::get_name(std::uint32_t in_type) {
    const content_row* row = row_of(in_type);
    if (!row) return "";
    // Type 8 has no text id and gives its literal; type 0 looks up the current value of the gold
    // text id.
    return row->text_id ? logic::lang::text_of(*row->text_id) : row->literal;
}

std::int32_t package_enum::convert_to_reward_type(std::uint32_t in_type) {
    const content_row* row = row_of(in_type);
    return row ? row->reward_type : NO_REWARD;
}

}  // namespace logic::shop
