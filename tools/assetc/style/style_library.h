// tools/assetc/style/style_library.h
#pragma once
#include <cairo.h>
#include <nlohmann/json.hpp>
#include <string>
namespace assetc {
// Draws one texture of the given pixel size into cr (transparent background),
// following the recipe entry of atlas.json ({"size":[w,h],"recipe":"button",...}).
bool draw_recipe(cairo_t* in_cr, const nlohmann::ordered_json& in_entry, int in_width, int in_height, std::string& out_error);
}
