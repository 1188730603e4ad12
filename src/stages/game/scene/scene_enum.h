/*
 * Names the drawing layers as plain unsigned indexes, so code can pass one straight to the scene's
 * add_child() without a cast.
 */
#pragma once
// The twelve drawing layers of the game screen, bottom to top.
namespace stages::game::scene {

struct scene_enum {
    // Shares the value 0 with SCENE_BG.
    static constexpr unsigned SCENE_START = 0;
    static constexpr unsigned SCENE_BG = 0;
    static constexpr unsigned SCENE_TILE = 1;
    static constexpr unsigned SCENE_ENEMY = 2;
    static constexpr unsigned SCENE_FRONT = 3;
    static constexpr unsigned SCENE_CHARACTER = 4;
    static constexpr unsigned SCENE_PET = 5;
    static constexpr unsigned SCENE_CHASER = 6;
    static constexpr unsigned SCENE_DECORATION = 7;
    static constexpr unsigned SCENE_EFFECT = 8;
    static constexpr unsigned SCENE_UI = 9;
    static constexpr unsigned SCENE_CHANCE_POPUP = 10;
    static constexpr unsigned SCENE_RESULT = 11;
    // One past the last index, 11 + 1, which sizes the layered_scene base.
    static constexpr unsigned SCENE_MAX = 12;
};

}  // namespace stages::game::scene
