/*
 * Pairs each shared skeleton file with the name of the clip inside it. A _FILE constant and its
 * partner belong together and are passed file first, to make_deco or init_chaser_internal; mixing
 * two pairs would ask a file for another's clip.
 */
#pragma once
// The skeleton clips the world maps share.
namespace stages::world::worldmap::map {

struct world_clips {
    static constexpr const char* CHASER1_FILE = "skeleton_anim/worldmap/world1/c1_chaser";
    static constexpr const char* CHASER1 = "c1_chaser";
    static constexpr const char* CHASER2_FILE = "skeleton_anim/worldmap/world2/c2_chaser";
    static constexpr const char* CHASER2 = "c2_chaser";
    static constexpr const char* LIGHT_FILE = "skeleton_anim/worldmap/obj/world_light";
    static constexpr const char* LIGHT = "world_light";
    static constexpr const char* SOUL_LIGHT_FILE = "skeleton_anim/worldmap/world2/soul_light";
    static constexpr const char* SOUL_LIGHT = "soul_light";
};

}  // namespace stages::world::worldmap::map
