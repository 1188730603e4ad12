#pragma once
// The world map's ten plain layers (scene_enum). Every world's map puts its
// pieces into them.
#include "common_lib/layer/layered_scene.h"
#include "stages/world/worldmap/scene/scene_enum.h"

namespace stages::world::worldmap::scene {

class scene : public common_lib::layer::layered_scene<scene_enum::SCENE_MAX> {};

}  // namespace stages::world::worldmap::scene
