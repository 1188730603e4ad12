#pragma once
// The game screen's twelve plain layers (scene_enum), 0 background to 11
// results. The screen puts every scene, figure and effect into one.
#include "common_lib/layer/layered_scene.h"
#include "stages/game/scene/scene_enum.h"

namespace stages::game::scene {

class scene : public common_lib::layer::layered_scene<scene_enum::SCENE_MAX> {};

}  // namespace stages::game::scene
