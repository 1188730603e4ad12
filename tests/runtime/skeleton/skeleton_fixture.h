#pragma once
// A small skeleton for the tests: a sheet of two 4×4 parts ("parts/red",
// "parts/green") and an armature "walker" of four bones in drawing order:
//   root  at (10, 0), shows parts/red with its pivot at the top-left
//   arm   child of root at (5, 0), shows nothing
//   spark at (12, 2), shows nothing until "blink" shows parts/green
//   top   at (30, 30), shows parts/red centred
// Animations: "walk" plays once over 24 frames and moves root from +0 to
// +24 in x, 0 to 90 degrees and scale 1 to (3, 2); "idle" loops over 12
// frames; "blink" plays once over 24 frames and shows parts/green on spark
// from frame 6 and nothing from frame 18.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/codec/picture_encoder.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/render/bitmap.h"
#include "runtime/skeleton/skeleton_data.h"
#include "runtime/skeleton/skeleton_pack.h"

namespace test_skel {

constexpr std::uint32_t RED = 0xFF0000FF;
constexpr std::uint32_t GREEN = 0x00FF00FF;

inline rt::bitmap sheet() {
    rt::bitmap b(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) b.set_pixel(x, y, x < 4 ? RED : GREEN);
    return b;
}

inline const char* ATLAS_XML =
    "<TextureAtlas><SubTexture name=\"parts/red\" x=\"0\" y=\"0\" width=\"4\" height=\"4\"/>"
    "<SubTexture name=\"parts/green\" x=\"4\" y=\"0\" width=\"4\" height=\"4\"/></TextureAtlas>";

inline std::shared_ptr<rt::texture_atlas> atlas() {
    return rt::texture_atlas::parse(rt::texture::from_bitmap(sheet()), ATLAS_XML);
}

inline std::string walker_json(const std::string& in_name = "walker") {
    return R"({"name":")" + in_name + R"(","armatures":[{"name":")" + in_name + R"(","bones":[
      {"name":"root","x":10,"y":0,"display":{"texture":"parts/red","pivot_x":0,"pivot_y":0}},
      {"name":"arm","parent":"root","x":5},
      {"name":"spark","x":12,"y":2},
      {"name":"top","x":30,"y":30,"display":{"texture":"parts/red"}}],
     "animations":[
      {"name":"walk","loop":false,"duration":24,"timelines":[{"bone":"root",
         "translate":[{"frame":24,"x":24,"y":0},{"frame":0,"x":0,"y":0}],
         "rotate":[{"frame":0,"angle":0},{"frame":24,"angle":90}],
         "scale":[{"frame":0,"x":1,"y":1},{"frame":24,"x":3,"y":2}]}]},
      {"name":"idle","loop":true,"duration":12},
      {"name":"blink","loop":false,"duration":24,"displays":[
         {"bone":"spark","frame":18,"texture":""},{"bone":"spark","frame":6,"texture":"parts/green"}]}]}]})";
}

inline std::shared_ptr<const rt::skeleton_data> walker_data() { return rt::skeleton_data::parse(walker_json()); }

inline std::vector<std::uint8_t> png(const rt::bitmap& in_bitmap) { return *rt::picture_encoder::png(in_bitmap); }

inline std::vector<std::uint8_t> walker_pack(const std::string& in_name = "walker") {
    return rt::skeleton_pack::write({walker_json(in_name), ATLAS_XML, png(sheet())});
}

}  // namespace test_skel
