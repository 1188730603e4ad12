/*
 * Supplies separate sets of plain integer constants: states raised through the manager's
 * dispatch_state_change_event, types handed to its start and is_playing, guide portraits, and
 * global stage levels its trigger checks compare with. Control runs from a stage level to a story,
 * from the story to a type, and from the running type to the states it raises. The sets overlap in
 * value, so a number means something only together with its set. Nothing here holds state or needs
 * an object.
 */
#pragma once
// The numbers that tie the tutorial scripts to the screens they drive. A
// script never touches a screen's state machine: it asks the tutorial
// manager to raise a state number, and each screen that is shown maps the
// number to one of its own states (a number it does not know it ignores).
// Types number the tutorials themselves; the stage levels are those at
// which stories start. None of them ever changes.
#include <cstdint>

namespace tutorial::logic {

// The members are bare integers of the same width, not distinct enum types, so the compiler
// accepts a type where a state is meant: 4 is both STATE_WORLD1_START_CHASER_APPEAR and
// TYPE_WORLD2_START. Only the prefix of the name tells them apart.
struct tutorial_enum {
    // States have no empty value. 0 is a real state, unlike TYPE_NONE among the types, so code
    // that keeps a state must mark "none raised yet" in some other way.
    static constexpr std::uint32_t STATE_PLAY = 0;
    static constexpr std::uint32_t STATE_IDLE = 1;
    static constexpr std::uint32_t STATE_PAUSE = 2;
    static constexpr std::uint32_t STATE_STOP_NEAR_GUIDE = 3;
    static constexpr std::uint32_t STATE_WORLD1_START_CHASER_APPEAR = 4;
    static constexpr std::uint32_t STATE_WORLD1_START_KOLU_SURPRISE = 5;
    static constexpr std::uint32_t STATE_RESULT_MOVE = 6;
    static constexpr std::uint32_t STATE_RESULT_STOP_HERO = 7;
    static constexpr std::uint32_t STATE_START_RUN = 8;
    static constexpr std::uint32_t STATE_RESULT_MOVE_WITH_REWARD = 9;
    // The states of one story are not numbered together: those of STATE_WORLD3_END_READY stand at
    // 10, 24 and 37. A range test therefore cannot pick out the states of a story.
    static constexpr std::uint32_t STATE_WORLD3_END_READY_KOLU_CHASE_ZIZI_TOP = 10;
    static constexpr std::uint32_t STATE_WORLD3_END_RESULT_ZIZI_FREE = 11;
    static constexpr std::uint32_t STATE_WORLD3_END_RESULT_ZIZI_RUNAWAY = 12;
    static constexpr std::uint32_t STATE_RESULT_GO_TO_REWARD = 13;
    static constexpr std::uint32_t STATE_APPEAR_GHOST = 14;
    static constexpr std::uint32_t STATE_DISAPPEAR_GHOST = 15;
    static constexpr std::uint32_t STATE_WORLDMAP_SET_CHARACTER_POS = 16;
    static constexpr std::uint32_t STATE_SHOW_START_INFO = 17;
    static constexpr std::uint32_t STATE_WORLD3_START_KOLU_SHOW_BACK = 18;
    static constexpr std::uint32_t STATE_WORLD3_START_ZIZI_WALK = 19;
    static constexpr std::uint32_t STATE_WORLD3_START_ZIZI_WALK_OUT = 20;
    static constexpr std::uint32_t STATE_WORLD3_START_USE_BRIDGE = 21;
    static constexpr std::uint32_t STATE_WORLD3_START_KOLU_WALK = 22;
    static constexpr std::uint32_t STATE_KOLU_QUESTION = 23;
    static constexpr std::uint32_t STATE_WORLD3_END_READY_ZIZI_RUNAWAY = 24;
    static constexpr std::uint32_t STATE_CARD_SHOP_APPEAR_ICON = 25;
    static constexpr std::uint32_t STATE_SHOW_CARD_SHOP_UI = 26;
    static constexpr std::uint32_t STATE_CARD_SHOP_FROG_QUESTION = 27;
    static constexpr std::uint32_t STATE_CARD_SHOP_KOLU_MOVE = 28;
    static constexpr std::uint32_t STATE_PLAY_GAME = 29;
    static constexpr std::uint32_t STATE_DRAG_MODE = 30;
    static constexpr std::uint32_t STATE_KOLU_AND_FRIENDS_QUESTION = 31;
    static constexpr std::uint32_t STATE_KOLU_AND_FRIENDS_HIDE = 32;
    static constexpr std::uint32_t STATE_SURVIVAL_SHOW_READY_UI = 33;
    static constexpr std::uint32_t STATE_INTRO_KOLU_MOVE = 34;
    static constexpr std::uint32_t STATE_WORLD1_START_FRIENDS_RUN_DOWN = 35;
    static constexpr std::uint32_t STATE_WORLD1_START_FRIENDS_RUN_UP = 36;
    static constexpr std::uint32_t STATE_WORLD3_END_READY_ZIZI_SURPRISE = 37;
    static constexpr std::uint32_t STATE_DRAG_MODE_BREAK_TILE = 38;
    static constexpr std::uint32_t STATE_DRAG_MODE_RESET_TILE = 39;
    static constexpr std::uint32_t STATE_DRAG_MODE_HIDE_TILE = 40;
    static constexpr std::uint32_t STATE_MOVE_TO_JACK_DOOR = 41;
    static constexpr std::uint32_t STATE_OPEN_JACK_DOOR = 42;
    static constexpr std::uint32_t STATE_LILY_MOVE_TO_PENNY = 43;
    static constexpr std::uint32_t STATE_TAKE_LETTER = 44;
    static constexpr std::uint32_t STATE_LILY_TAKE_FLOWER = 45;
    static constexpr std::uint32_t STATE_LILY_CHANGE = 46;
    static constexpr std::uint32_t STATE_RUN_TO_NIGHTMARE = 47;
    static constexpr std::uint32_t STATE_RICHARD_TALK_SHOW = 48;
    static constexpr std::uint32_t STATE_RICHARD_TALK_HIDE = 49;
    static constexpr std::uint32_t STATE_MOVE_COMPASS = 50;
    static constexpr std::uint32_t STATE_HIDE_COMPASS = 51;
    static constexpr std::uint32_t STATE_MOVE_CHARLIE = 52;
    static constexpr std::uint32_t STATE_TOM_WARM = 53;
    static constexpr std::uint32_t STATE_WORLD8_END_RESULT_KOLU_GO_TO_ZIZI = 54;
    static constexpr std::uint32_t STATE_WORLD8_END_RESULT_ZIZI_RUNAWAY = 55;
    static constexpr std::uint32_t STATE_CARD_COMPOSE_SELECT_SRC = 56;
    static constexpr std::uint32_t STATE_CARD_COMPOSE_SELECT_DEST = 57;
    static constexpr std::uint32_t STATE_CARD_COMPOSE_READY = 58;
    static constexpr std::uint32_t STATE_CARD_COMPOSE_DO_ACTION = 59;
    static constexpr std::uint32_t STATE_CARD_COMPOSE_CLOSE = 60;
    static constexpr std::uint32_t STATE_CARD_REINFORCE_SELECT_SRC = 61;
    static constexpr std::uint32_t STATE_CARD_REINFORCE_SELECT_DEST = 62;
    // The states run from 0 to 63 without a gap, so the next free number is 64. The manager passes
    // on whatever number it is given and checks no range; a new state has an effect only once a
    // screen maps it.
    static constexpr std::uint32_t STATE_CARD_REINFORCE_DO_ACTION = 63;

    // Marks "no tutorial" in the manager's current type. start refuses it, and is_playing reads it
    // as a wildcard that asks whether any tutorial runs, so a real tutorial must not take this
    // number.
    static constexpr std::uint32_t TYPE_NONE = 0;
    static constexpr std::uint32_t TYPE_INTRO = 1;
    // Started directly for the root stage of the world at level 1, without a look at the help
    // flags. It also counts as a game tutorial in is_playing_game_tuto.
    static constexpr std::uint32_t TYPE_WORLD1_START = 2;
    static constexpr std::uint32_t TYPE_WORLD1_END = 3;
    static constexpr std::uint32_t TYPE_WORLD2_START = 4;
    static constexpr std::uint32_t TYPE_WORLD2_END = 5;
    static constexpr std::uint32_t TYPE_WORLD3_START = 6;
    static constexpr std::uint32_t TYPE_WORLD3_END_READY = 7;
    static constexpr std::uint32_t TYPE_WORLD3_END_RESULT = 8;
    static constexpr std::uint32_t TYPE_WORLD4_START = 9;
    static constexpr std::uint32_t TYPE_WORLD4_END = 10;
    // Started, like TYPE_SURVIVAL_MODE, by the kind of a stage's first-clear reward and not by a
    // stage level, which is why neither has a STAGE constant below.
    static constexpr std::uint32_t TYPE_CARD_SHOP = 11;
    static constexpr std::uint32_t TYPE_ITEM_GUIDE = 12;
    static constexpr std::uint32_t TYPE_DRAG_MODE = 13;
    static constexpr std::uint32_t TYPE_SURVIVAL_MODE = 14;
    // The type that is_playing_drag_tuto answers for; TYPE_DRAG_MODE does not count there.
    static constexpr std::uint32_t TYPE_MOVE_COUNT = 15;
    static constexpr std::uint32_t TYPE_WORLD5_START = 16;
    static constexpr std::uint32_t TYPE_WORLD5_END = 17;
    static constexpr std::uint32_t TYPE_WORLD5_MISS1 = 18;
    static constexpr std::uint32_t TYPE_WORLD5_MISS2 = 19;
    static constexpr std::uint32_t TYPE_WORLD5_MISS3 = 20;
    static constexpr std::uint32_t TYPE_WORLD5_MISS4 = 21;
    static constexpr std::uint32_t TYPE_WORLD6_START = 22;
    static constexpr std::uint32_t TYPE_WORLD6_LILY = 23;
    static constexpr std::uint32_t TYPE_WORLD6_PENNY = 24;
    static constexpr std::uint32_t TYPE_WORLD6_FIND_FLOWER = 25;
    static constexpr std::uint32_t TYPE_WORLD6_GO_NIGHTMARE = 26;
    static constexpr std::uint32_t TYPE_WORLD6_END_READY = 27;
    static constexpr std::uint32_t TYPE_WORLD6_END_RESULT = 28;
    static constexpr std::uint32_t TYPE_WORLD7_START = 29;
    static constexpr std::uint32_t TYPE_WORLD7_JACK = 30;
    static constexpr std::uint32_t TYPE_WORLD7_TOM1 = 31;
    static constexpr std::uint32_t TYPE_WORLD7_TOM2 = 32;
    static constexpr std::uint32_t TYPE_WORLD7_TOM3 = 33;
    static constexpr std::uint32_t TYPE_WORLD7_TOM4 = 34;
    static constexpr std::uint32_t TYPE_WORLD7_CHARLIE = 35;
    static constexpr std::uint32_t TYPE_WORLD7_END_READY = 36;
    static constexpr std::uint32_t TYPE_WORLD7_END_RESULT = 37;
    static constexpr std::uint32_t TYPE_WORLD8_START = 38;
    static constexpr std::uint32_t TYPE_WORLD8_READY = 39;
    static constexpr std::uint32_t TYPE_WORLD8_ZIZI = 40;
    static constexpr std::uint32_t TYPE_WORLD8_PUMPKIN1 = 41;
    static constexpr std::uint32_t TYPE_WORLD8_PUMPKIN2 = 42;
    static constexpr std::uint32_t TYPE_WORLD8_PUMPKIN3 = 43;
    static constexpr std::uint32_t TYPE_WORLD8_WITCH = 44;
    static constexpr std::uint32_t TYPE_WORLD8_END_READY = 45;
    static constexpr std::uint32_t TYPE_WORLD8_END_RESULT = 46;
    // A new type after 47 needs more than a number here: the manager's start returns false for it
    // until a script factory has been added under that number.
    static constexpr std::uint32_t TYPE_CARD_COMPOSE = 47;

    // The two guide portraits of the message box.
    static constexpr std::uint32_t MSG_CHARACTER_TYPE_RONI = 0;
    static constexpr std::uint32_t MSG_CHARACTER_TYPE_POPO = 1;

    // The global stage levels at which stories start.
    static constexpr std::int32_t STAGE_CARD_COMPOSE = 20;
    // Compared when a stage starts, not when it is cleared, and without a help flag, while the
    // levels below go through the flags in start_story.
    static constexpr std::int32_t STAGE_DRAG_MODE = 21;
    // From here down the levels are keys of the manager's STAGE_END_STORIES table. They must
    // differ from one another, because the lookup stops at the first row that fits: with two rows
    // at 82 the second story would never be told.
    static constexpr std::int32_t STAGE_WORLD5_MISS1 = 82;
    static constexpr std::int32_t STAGE_WORLD5_MISS2 = 87;
    static constexpr std::int32_t STAGE_WORLD5_MISS3 = 92;
    static constexpr std::int32_t STAGE_WORLD5_MISS4 = 97;
    static constexpr std::int32_t STAGE_WORLD6_APPEAR_LILY = 105;
    static constexpr std::int32_t STAGE_WORLD6_APPEAR_PENNY = 115;
    static constexpr std::int32_t STAGE_WORLD6_FIND_FLOWER = 125;
    static constexpr std::int32_t STAGE_WORLD6_GO_NIGHTMARE = 129;
    static constexpr std::int32_t STAGE_WORLD7_JACK = 131;
    static constexpr std::int32_t STAGE_WORLD7_TOM1 = 135;
    static constexpr std::int32_t STAGE_WORLD7_TOM2 = 140;
    static constexpr std::int32_t STAGE_WORLD7_TOM3 = 145;
    static constexpr std::int32_t STAGE_WORLD7_TOM4 = 150;
    static constexpr std::int32_t STAGE_WORLD7_CHARLIE = 156;
    static constexpr std::int32_t STAGE_WORLD8_ZIZI = 161;
    static constexpr std::int32_t STAGE_WORLD8_PUMPKIN1 = 170;
    static constexpr std::int32_t STAGE_WORLD8_PUMPKIN2 = 177;
    static constexpr std::int32_t STAGE_WORLD8_PUMPKIN3 = 182;
    // These levels are looked up last. If the cleared stage is its world's boss stage, or its
    // reward opens the card shop or survival mode, that decides the story and the level is not
    // consulted.
    static constexpr std::int32_t STAGE_WORLD8_WITCH = 185;
};

}  // namespace tutorial::logic
