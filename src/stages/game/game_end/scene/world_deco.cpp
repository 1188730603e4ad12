/*
 * Answers a world level with the list of decorations to place: which skeleton, where and how
 * large. It creates nothing on screen itself; the normal end scene walks the list and makes one
 * decoration per entry, in list order. The list is built afresh for each call, so a caller may
 * change its copy freely.
 */
#include "stages/game/game_end/scene/world_deco.h"

namespace stages::game::game_end::scene {

namespace {

constexpr const char* CUBE = "skeleton_anim/worldmap/obj/cube";
constexpr const char* BOOK = "skeleton_anim/worldmap/world4/world4_book";
constexpr const char* FLOWERPOT = "skeleton_anim/worldmap/world5/flowerpot";
constexpr const char* FLYING_FLOWER = "skeleton_anim/worldmap/world6/flying_flower";
constexpr const char* CRYSTAL = "skeleton_anim/worldmap/world7/crystal";
constexpr const char* PAPERBOX = "skeleton_anim/worldmap/world8/paperbox";
constexpr const char* SOUL_LIGHT = "skeleton_anim/worldmap/world2/soul_light";

using placed = world_deco::placed;

// The road runs up the middle (the gift box stands at x 330) and the gate's
// pillars frame it down to y 850: each set stands between a pillar and the
// road, or out on the verges below the gate, larger near the bottom.
std::vector<placed> flying_flowers() {
    // Down to y 850 the sets keep to x 156 on the left and 530 on the right. The last flower, at y
    // 860, is past the pillars and so moves out to x 40. Worlds 6 and 8 share this set, and a
    // change here shows in both.
    return {{FLYING_FLOWER, "flying_flower", 156, 250, 1.5, "", ""},   {FLYING_FLOWER, "flying_flower", 530, 330, 1.35, "", ""},
            {FLYING_FLOWER, "flying_flower", 156, 560, 1.65, "", ""}, {FLYING_FLOWER, "flying_flower", 530, 640, 1.5, "", ""},
            {FLYING_FLOWER, "flying_flower", 40, 860, 1.8, "", ""}};
}

}  // namespace

std::vector<world_deco::placed> world_deco::of_world(std::uint32_t in_world_level) {
    switch (in_world_level) {
        case 3:
            // The cubes are the entries that name a bone and a texture for it, here cube3 on body.
            return {{CUBE, "cube", 156, 420, 1.5, "body", "cube3"},
                    {CUBE, "cube", 530, 560, 1.8, "body", "cube3"},
                    {CUBE, "cube", 156, 820, 1.95, "body", "cube3"}};
        case 4:
            return {{BOOK, "world4_book", 156, 300, 1.35, "", ""},
                    {BOOK, "world4_book", 530, 420, 1.5, "", ""},
                    {BOOK, "world4_book", 156, 700, 1.65, "", ""},
                    {BOOK, "world4_book", 620, 880, 1.8, "", ""}};
        case 5:
            return {{FLOWERPOT, "flowerpot", 156, 360, 1.35, "", ""},
                    {FLOWERPOT, "flowerpot", 530, 460, 1.5, "", ""},
                    {FLOWERPOT, "flowerpot", 156, 760, 1.65, "", ""},
                    {FLOWERPOT, "flowerpot", 620, 900, 1.8, "", ""}};
        case 6:
            return flying_flowers();
        case 7:
            return {{CRYSTAL, "crystal", 156, 380, 1.5, "", ""},
                    {CRYSTAL, "crystal", 530, 520, 1.65, "", ""},
                    {CRYSTAL, "crystal", 156, 820, 1.95, "", ""}};
        case 8: {
            std::vector<placed> set = {{PAPERBOX, "paperbox", 156, 460, 1.5, "", ""},
                                       {PAPERBOX, "paperbox", 530, 760, 1.8, "", ""}};
            // The five flowers follow the two boxes, which makes seven decorations, the largest
            // set.
            for (const placed& flower : flying_flowers()) set.push_back(flower);
            return set;
        }
        default:
            // Levels without a set of their own land here, such as 1 and 2, but also 0 and 9 or
            // more, so the list is never empty.
            return {{SOUL_LIGHT, "soul_light", 156, 300, 1.5, "", ""},
                    {SOUL_LIGHT, "soul_light", 530, 420, 1.35, "", ""},
                    {SOUL_LIGHT, "soul_light", 156, 700, 1.65, "", ""},
                    {SOUL_LIGHT, "soul_light", 620, 860, 1.8, "", ""}};
    }
}

}  // namespace stages::game::game_end::scene
