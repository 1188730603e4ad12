#pragma once
// The help types: each names one thing the player is told or shown once (a
// board element, an item, a monster, a mission goal, a failure tip, a
// world-map button's "new" mark, a one-time gift, a story cut-scene). The
// numbers travel to the server and into the help store, so they never
// change; 84 is unused. Also the icon kinds of the help entries, and the
// conversions from item, monster and story numbers.
#include <cstddef>
#include <cstdint>

namespace logic::help {

enum class help_type : std::uint32_t {};
enum class help_icon_type : std::uint32_t {};

constexpr std::uint32_t to_number(help_type in_type) { return static_cast<std::uint32_t>(in_type); }
constexpr std::uint32_t to_number(help_icon_type in_type) { return static_cast<std::uint32_t>(in_type); }

struct help_enum {
    static constexpr help_type TYPE_NONE{0};
    static constexpr help_type TYPE_CANDY{1};
    static constexpr help_type TYPE_MOVE_LIMIT{2};
    static constexpr help_type TYPE_TILE_BOX{3};
    static constexpr help_type TYPE_MAGIC_DICE{4};
    static constexpr help_type TYPE_MONSTER_SICKLE{5};
    static constexpr help_type TYPE_ITEM_BRIDGE{6};
    static constexpr help_type TYPE_ITEM_FIREWORK{7};
    static constexpr help_type TYPE_ITEM_THUNDER{8};
    static constexpr help_type TYPE_ITEM_TILE_MINUS{9};
    static constexpr help_type TYPE_STATE_TILE_BREAK{10};
    static constexpr help_type TYPE_BLOCK_TILE{11};
    static constexpr help_type TYPE_TILE4{12};
    static constexpr help_type TYPE_MISSION_SCORE{13};
    static constexpr help_type TYPE_MISSION_TILE_BOX{14};
    static constexpr help_type TYPE_MISSION_BREAK_TILE{15};
    static constexpr help_type TYPE_MISSION_CANDY{16};
    static constexpr help_type TYPE_MISSION_MAGIC_DICE{17};
    static constexpr help_type TYPE_ITEM_TIME_STOP{18};
    static constexpr help_type TYPE_ITEM_MAGIC_DICE{19};
    static constexpr help_type TYPE_MISSION_DOUBLE{20};
    static constexpr help_type TYPE_ITEM_STAR{21};
    static constexpr help_type TYPE_ITEM_FEVER_POTION{22};
    static constexpr help_type TYPE_CLEAR{23};
    static constexpr help_type TYPE_FEVER{24};
    static constexpr help_type TYPE_STORY_INTRO{25};
    static constexpr help_type TYPE_STORY_WORLD1_END{26};
    static constexpr help_type TYPE_STORY_WORLD2_START{27};
    static constexpr help_type TYPE_STORY_WORLD2_END{28};
    static constexpr help_type TYPE_STORY_WORLD3_START{29};
    static constexpr help_type TYPE_STORY_WORLD3_END_READY{30};
    static constexpr help_type TYPE_STORY_WORLD3_END_RESULT{31};
    static constexpr help_type TYPE_STORY_WORLD4_START{32};
    static constexpr help_type TYPE_STORY_WORLD4_END{33};
    static constexpr help_type TYPE_ITEM_FIRST_BRIDGE{34};
    static constexpr help_type TYPE_ITEM_FIRST_FIREWORK{35};
    static constexpr help_type TYPE_ITEM_FIRST_TIME_STOP{36};
    static constexpr help_type TYPE_TILE_DRAG1{37};
    static constexpr help_type TYPE_TILE_DRAG2{38};
    static constexpr help_type TYPE_MONSTER{39};
    static constexpr help_type TYPE_BLOCK_WALL{40};
    static constexpr help_type TYPE_MONSTER_ROBOT{41};
    static constexpr help_type TYPE_MONSTER_BALL{42};
    static constexpr help_type TYPE_TILE_3X3{43};
    static constexpr help_type TYPE_ITEM_LOCK{44};
    static constexpr help_type TYPE_TILE_BOX2{45};
    static constexpr help_type TYPE_REVIEW_WRITE{46};
    static constexpr help_type TYPE_CLICK_SURVIVAL_ICON{47};
    static constexpr help_type TYPE_CLICK_CARD_SHOP_ICON{48};
    static constexpr help_type TYPE_OPEN_SURVIVAL_MODE{49};
    static constexpr help_type TYPE_STORY_WORLD5_START{50};
    static constexpr help_type TYPE_STORY_WORLD5_END{51};
    static constexpr help_type TYPE_STORY_WORLD5_MISS1{52};
    static constexpr help_type TYPE_STORY_WORLD5_MISS2{53};
    static constexpr help_type TYPE_STORY_WORLD5_MISS3{54};
    static constexpr help_type TYPE_STORY_WORLD5_MISS4{55};
    static constexpr help_type TYPE_RANDOM_BOX{56};
    static constexpr help_type TYPE_STORY_WORLD6_START{57};
    static constexpr help_type TYPE_STORY_WORLD6_LILY{58};
    static constexpr help_type TYPE_STORY_WORLD6_PENNY{59};
    static constexpr help_type TYPE_STORY_WORLD6_FIND_FLOWER{60};
    static constexpr help_type TYPE_STORY_WORLD6_GO_NIGHTMARE{61};
    static constexpr help_type TYPE_STORY_WORLD6_END_READY{62};
    static constexpr help_type TYPE_STORY_WORLD6_END_RESULT{63};
    static constexpr help_type TYPE_MISSION_LOCK{64};
    static constexpr help_type TYPE_MISSION_BREAD{65};
    static constexpr help_type TYPE_LOCK{66};
    static constexpr help_type TYPE_BREAD{67};
    static constexpr help_type TYPE_STORY_WORLD7_START{68};
    static constexpr help_type TYPE_STORY_WORLD7_JACK{69};
    static constexpr help_type TYPE_STORY_WORLD7_TOM1{70};
    static constexpr help_type TYPE_STORY_WORLD7_TOM2{71};
    static constexpr help_type TYPE_STORY_WORLD7_TOM3{72};
    static constexpr help_type TYPE_STORY_WORLD7_TOM4{73};
    static constexpr help_type TYPE_STORY_WORLD7_CHARLIE{74};
    static constexpr help_type TYPE_STORY_WORLD7_END_READY{75};
    static constexpr help_type TYPE_STORY_WORLD7_END_RESULT{76};
    static constexpr help_type TYPE_MISSION_TRIPLE{77};
    static constexpr help_type TYPE_TICKET_SHOP{78};
    static constexpr help_type TYPE_CLICK_TICKET_SHOP_ICON{79};
    static constexpr help_type TYPE_TICKET{80};
    static constexpr help_type TYPE_TIP_LOCK{81};
    static constexpr help_type TYPE_TIP_BREAD{82};
    static constexpr help_type TYPE_STORY_WORLD8_START{83};
    static constexpr help_type TYPE_STORY_WORLD8_ZIZI{85};
    static constexpr help_type TYPE_STORY_WORLD8_PUMPKIN1{86};
    static constexpr help_type TYPE_STORY_WORLD8_PUMPKIN2{87};
    static constexpr help_type TYPE_STORY_WORLD8_PUMPKIN3{88};
    static constexpr help_type TYPE_STORY_WORLD8_WITCH{89};
    static constexpr help_type TYPE_STORY_WORLD8_END_READY{90};
    static constexpr help_type TYPE_STORY_WORLD8_END_RESULT{91};
    static constexpr help_type TYPE_MISSION_CHASE{92};
    static constexpr help_type TYPE_ZIZI{93};
    static constexpr help_type TYPE_ZIZI_SLOW{94};
    static constexpr help_type TYPE_STORY_CARD_COMPOSE{95};
    static constexpr help_type TYPE_COMBO{96};
    static constexpr help_type TYPE_CLICK_CARD_SHOP_ICON_AFTER_SLOT_OPEN{97};
    static constexpr help_type TYPE_TICKET_SHOP_ENTER_FIRST{98};
    static constexpr help_type TYPE_TUTORIAL_COMPLETE{99};

    static constexpr help_icon_type ICON_TYPE_TILE{0};
    static constexpr help_icon_type ICON_TYPE_ITEM{1};
    static constexpr help_icon_type ICON_TYPE_MONSTER{2};
    static constexpr help_icon_type ICON_TYPE_KOLU{3};
    static constexpr help_icon_type ICON_TYPE_ETC{4};

    // The item number that names no item.
    static constexpr std::uint32_t ITEM_NONE = 999;

    // The help popup of an item; TYPE_NONE for an item without one.
    static help_type convert_item_type(std::uint32_t in_item);
    // The item of an item's help type; ITEM_NONE for any other type.
    static std::uint32_t convert_to_item_type(help_type in_type);
    // The first-use guide of an item; TYPE_NONE for an item without one.
    static help_type convert_item_first_type(std::uint32_t in_item);
    // The help popup of a monster kind; TYPE_NONE for a monster without one.
    static help_type convert_monster_type(std::uint32_t in_monster);
    // The tutorial that plays a story type; 0 (no tutorial) for any other type.
    static std::uint32_t convert_to_tuto_type(help_type in_type);

    // A type of the game: TYPE_NONE (what an item without a first-use guide
    // records) and every number up to the last type but the unused 84. A
    // seen list holds at most these, TYPE_COUNT of them.
    static constexpr bool is_known(help_type in_type) {
        return to_number(in_type) <= to_number(TYPE_TUTORIAL_COMPLETE) && to_number(in_type) != UNUSED_TYPE;
    }
    static constexpr std::uint32_t UNUSED_TYPE = 84;
    // The numbers 0 to the last type, less the unused one.
    static constexpr std::size_t TYPE_COUNT = (to_number(TYPE_TUTORIAL_COMPLETE) + 1) - 1;
};

}  // namespace logic::help
