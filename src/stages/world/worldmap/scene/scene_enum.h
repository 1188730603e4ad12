/*
 * Numbers the layers that the maps name when they ask for a place to draw, a higher number lying
 * over a lower one.
 */
#pragma once
// The ten drawing layers of the world map, bottom to top.
namespace stages::world::worldmap::scene {

struct scene_enum {
    static constexpr unsigned SCENE_START = 0;
    static constexpr unsigned SCENE_BG = 0;
    static constexpr unsigned SCENE_STAGE_BTN = 1;
    static constexpr unsigned SCENE_PLAY_STAGE_BTN = 2;
    static constexpr unsigned SCENE_CHARACTER = 3;
    static constexpr unsigned SCENE_GATE = 4;
    static constexpr unsigned SCENE_DECO = 5;
    static constexpr unsigned SCENE_REWARD_BUBBLE = 6;
    static constexpr unsigned SCENE_FRIEND_LIST = 7;
    static constexpr unsigned SCENE_CHASER = 8;
    static constexpr unsigned SCENE_TOP = 9;
    // The count, not a layer: scene sizes its layered_scene with it, so a new layer must raise it.
    static constexpr unsigned SCENE_MAX = 10;
};

}  // namespace stages::world::worldmap::scene
