#pragma once
// A picture composed of layers, drawn bottom to top on one canvas: SVG
// files of the scene's own folder and style-library recipes, so a large
// picture (the login background) shows the game's own creatures and
// scenery.
//
//   {"size": [768, 1024],
//    "layers": [{"svg": "backdrop.svg"},
//               {"at": [300, 700], "size": [120, 120], "recipe": "creature", "kind": 1}]}
//
// An SVG layer sits at "at" (default the top-left corner) at its own size; a
// recipe layer is drawn in the box "at" + "size" with the entry's parameters.
#include "runtime/render/bitmap.h"

#include <filesystem>
#include <string>

namespace assetc {

class picture_scene {
public:
    // False with a reason naming the scene file when it is malformed, names
    // an SVG outside its folder, or a layer cannot be drawn.
    static bool render(const std::filesystem::path& in_file, rt::bitmap& out_picture, std::string& out_error);

    static constexpr int MAX_SIDE = 2048;
};

}  // namespace assetc
