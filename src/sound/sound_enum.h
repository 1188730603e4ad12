/*
 * Ties the numbers used to ask for sounds to their files, all at compile time. SoundManager reads
 * TRACK_FILES by position but EFFECT_FILES by the id in each entry, so order carries meaning in
 * the first and only sets the loading order in the second. A new effect needs both a constant and
 * an entry: a constant alone compiles, but find_effect returns null for it and nothing sounds.
 */
#pragma once
// The numbers of the two music tracks and of the 46 sound effects, with the
// file of each below "sound/" in the resource root. Effects 33 and 35 have
// no file: playing them does nothing.
#include <array>
#include <string_view>

namespace sound {

// Has no enumerators: a number becomes an id only when written out, as in sound_id{5}. A plain
// unsigned, such as a track index, therefore cannot be passed as an effect by mistake.
enum class sound_id : unsigned {};

// The way back to a plain number, since an enum class does not convert by itself:
// to_index(SOUND_COIN) is 1.
constexpr unsigned to_index(sound_id in_id) { return static_cast<unsigned>(in_id); }

struct sound_enum {
    // Track indices.
    static constexpr unsigned BGM_OUTGAME = 0;
    // A track index is a position in TRACK_FILES, so 1 is "bgm/game_type1.mp3".
    static constexpr unsigned BGM_GAME = 1;
    // Stands for no track. It must stay at or above TRACK_COUNT, so that range checks such as 99 <
    // 2 fail and keep it out of the track arrays.
    static constexpr unsigned BGM_NONE = 99;
    // Sizes TRACK_FILES and the manager's track arrays. Raised without a new file, it still
    // compiles and leaves an empty path at the end, since std::array fills missing entries with
    // empty views.
    static constexpr unsigned TRACK_COUNT = 2;

    // Each number must be used once: find_effect returns the first registered item with an id, so
    // of two files sharing one, only the file whose load ended first would be heard.
    static constexpr sound_id SOUND_BUTTON{0};
    static constexpr sound_id SOUND_COIN{1};
    static constexpr sound_id SOUND_TILE_MOVE{2};
    static constexpr sound_id SOUND_TILE_TOUCH_MISS{3};
    // These three follow the number in their files' names, one higher: tile_match_3.mp3 is 4,
    // tile_match_4.mp3 is 5 and tile_match_5.mp3 is 6.
    static constexpr sound_id SOUND_TILE_EXPLOSION_TILE3{4};
    static constexpr sound_id SOUND_TILE_EXPLOSION_TILE4{5};
    static constexpr sound_id SOUND_TILE_EXPLOSION_TILE5{6};
    // A constant and its file can be named differently: this one plays tile_match_double_dice.mp3
    // and the next tile_match_soulbox.mp3. EFFECT_FILES decides.
    static constexpr sound_id SOUND_TILE_MATCHING_MAGIC_DICE{7};
    static constexpr sound_id SOUND_TILE_MATCHING_SPECIAL_TILE{8};
    static constexpr sound_id SOUND_RESULT_WIN{9};
    static constexpr sound_id SOUND_ITEM_TIMESTOP{10};
    static constexpr sound_id SOUND_ITEM_FIREWORK{11};
    static constexpr sound_id SOUND_ITEM_THUNDER{12};
    static constexpr sound_id SOUND_ITEM_BRIDGE{13};
    static constexpr sound_id SOUND_MISSION_CLEAR{14};
    static constexpr sound_id SOUND_KOLU_RUN{15};
    static constexpr sound_id SOUND_KOLU_DEATH{16};
    static constexpr sound_id SOUND_KOLU_BLOCK{17};
    static constexpr sound_id SOUND_KOLU_SHOCK{18};
    static constexpr sound_id SOUND_KOLU_HITBY{19};
    static constexpr sound_id SOUND_COUNT_HELP{20};
    static constexpr sound_id SOUND_CHASER_GO{21};
    static constexpr sound_id SOUND_MONSTER_APPEAR{22};
    static constexpr sound_id SOUND_MONSTER_SWING{23};
    static constexpr sound_id SOUND_MONSTER_WARNING{24};
    static constexpr sound_id SOUND_CHECK_POINT{25};
    static constexpr sound_id SOUND_RESULT_FAIL{26};
    static constexpr sound_id SOUND_RESULT_STAR{27};
    static constexpr sound_id SOUND_TAKE_CANDY{28};
    // Has its own file, clear_blocks.mp3, and shares nothing with SOUND_TILE_EXPLOSION_TILE3.
    static constexpr sound_id SOUND_TILE_EXPLOSION_TILE3_TILE_BREAKER_MODE{29};
    static constexpr sound_id SOUND_LEVEL_UP{30};
    static constexpr sound_id VOICE_GOOD{31};
    static constexpr sound_id VOICE_CLEAR{32};
    // The numbers jump here and at the next constant, so they reach 47 with only 46 entries; an id
    // is not a position in EFFECT_FILES.
    static constexpr sound_id VOICE_FEVER{34};
    static constexpr sound_id VOICE_MAX_COMBO{36};
    static constexpr sound_id VOICE_NICE{37};
    static constexpr sound_id VOICE_PERFECT{38};
    static constexpr sound_id VOICE_START{39};
    static constexpr sound_id VOICE_WONDERFUL{40};
    static constexpr sound_id SOUND_TOUCH_TALK{41};
    static constexpr sound_id SOUND_SURVIVAL_READY{42};
    static constexpr sound_id SOUND_CARD_PICK{43};
    static constexpr sound_id SOUND_CARD_EQUIP{44};
    static constexpr sound_id SOUND_TILE_BREAK_READY{45};
    static constexpr sound_id SOUND_THUNDER_SHOW{46};
    static constexpr sound_id SOUND_BOX_COLLISION{47};

    // Must stay in the order of the track indices. SoundManager puts its basic_path in front,
    // which gives "sound/bgm/outgame.mp3" for index 0.
    static constexpr std::array<std::string_view, TRACK_COUNT> TRACK_FILES{
        "bgm/outgame.mp3",
        "bgm/game_type1.mp3",
    };

    // The path is a view and owns no text. String literals last for the whole run; a view of a
    // temporary std::string would dangle.
    struct effect_file {
        sound_id id;
        std::string_view path;
    };

    // In the order the effects are asked to load.
    static constexpr std::array<effect_file, 46> EFFECT_FILES{{
        {SOUND_BUTTON, "effect/ui/touch_button.mp3"},
        {SOUND_COIN, "effect/game/get_coin.mp3"},
        {SOUND_TILE_EXPLOSION_TILE3, "effect/tile/tile_match_3.mp3"},
        {SOUND_TILE_EXPLOSION_TILE4, "effect/tile/tile_match_4.mp3"},
        {SOUND_TILE_EXPLOSION_TILE5, "effect/tile/tile_match_5.mp3"},
        {SOUND_TILE_MOVE, "effect/tile/tile_move.mp3"},
        {SOUND_TILE_TOUCH_MISS, "effect/tile/tile_miss.mp3"},
        {SOUND_TILE_MATCHING_MAGIC_DICE, "effect/tile/tile_match_double_dice.mp3"},
        {SOUND_TILE_MATCHING_SPECIAL_TILE, "effect/tile/tile_match_soulbox.mp3"},
        {SOUND_RESULT_WIN, "effect/game/result_win.mp3"},
        {SOUND_ITEM_TIMESTOP, "effect/game/item_clock.mp3"},
        {SOUND_ITEM_FIREWORK, "effect/game/item_firework.mp3"},
        {SOUND_ITEM_THUNDER, "effect/game/item_thunder.mp3"},
        {SOUND_ITEM_BRIDGE, "effect/game/itme_stair.mp3"},
        {SOUND_MISSION_CLEAR, "effect/game/mission_clear.mp3"},
        {SOUND_KOLU_RUN, "effect/game/kolu_run.mp3"},
        {SOUND_KOLU_DEATH, "effect/game/kolu_death.mp3"},
        {SOUND_KOLU_BLOCK, "effect/game/kolu_blocked.mp3"},
        {SOUND_KOLU_SHOCK, "effect/game/kolu_shock.mp3"},
        {SOUND_KOLU_HITBY, "effect/game/kolu_hitby.mp3"},
        {SOUND_COUNT_HELP, "effect/game/countdown_help.mp3"},
        {SOUND_CHASER_GO, "effect/game/shadow_chase.mp3"},
        {SOUND_MONSTER_APPEAR, "effect/game/monster_appear.mp3"},
        {SOUND_MONSTER_SWING, "effect/game/monster_swing.mp3"},
        {SOUND_MONSTER_WARNING, "effect/game/monster_warning.mp3"},
        {SOUND_CHECK_POINT, "effect/game/checkpoint.mp3"},
        {SOUND_RESULT_FAIL, "effect/game/result_lose.mp3"},
        {SOUND_RESULT_STAR, "effect/game/get_star.mp3"},
        {SOUND_TAKE_CANDY, "effect/game/get_candy.mp3"},
        {SOUND_TILE_EXPLOSION_TILE3_TILE_BREAKER_MODE, "effect/tile/clear_blocks.mp3"},
        {SOUND_LEVEL_UP, "effect/ui/level_up.mp3"},
        {VOICE_GOOD, "effect/voice/good.mp3"},
        {VOICE_CLEAR, "effect/voice/clear.mp3"},
        {VOICE_FEVER, "effect/voice/fever.mp3"},
        {VOICE_MAX_COMBO, "effect/voice/max_combo.mp3"},
        {VOICE_NICE, "effect/voice/nice.mp3"},
        {VOICE_PERFECT, "effect/voice/perfect.mp3"},
        {VOICE_START, "effect/voice/start.mp3"},
        {VOICE_WONDERFUL, "effect/voice/wonderful.mp3"},
        {SOUND_TOUCH_TALK, "effect/ui/touch_talk.mp3"},
        {SOUND_SURVIVAL_READY, "effect/game/survival_ready.mp3"},
        {SOUND_CARD_PICK, "effect/ui/card_pick.mp3"},
        {SOUND_CARD_EQUIP, "effect/ui/card_equip.mp3"},
        {SOUND_TILE_BREAK_READY, "effect/game/tile_break_ready.mp3"},
        {SOUND_THUNDER_SHOW, "effect/game/thunder_show.mp3"},
        {SOUND_BOX_COLLISION, "effect/game/box_collision.mp3"},
    }};
};

}  // namespace sound
