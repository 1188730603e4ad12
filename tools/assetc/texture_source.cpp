/*
 * Gathers an atlas folder's textures from SVG files and from a JSON file of recipes, then renders
 * each on request by the way it was defined. Both kinds meet in one map, which refuses a recipe
 * that shares its name with an SVG and hands the sources out sorted by name. Rendering a recipe
 * relies on the entry checks made while collecting.
 */
#include "texture_source.h"

#include "cairo_bitmap.h"
#include "file_io.h"
#include "style/style_library.h"
#include "svg_picture.h"

#include <algorithm>
#include <map>

namespace assetc {

namespace fs = std::filesystem;

namespace {
constexpr int MAX_TEXTURE_SIDE = 2048;

// Takes a double so that a huge number is judged before it is narrowed: 4294967297 fails here, but
// could become 1 as an int.
bool valid_side(double in_side) { return in_side >= 1 && in_side <= MAX_TEXTURE_SIDE; }
}  // namespace

bool texture_source::collect(const fs::path& in_atlas_dir, std::vector<texture_source>& out_sources,
                             std::string& out_error) {
    std::map<std::string, texture_source> by_name;
    for (const std::string& relative : list_files(in_atlas_dir)) {
        // The match is exact, so a file ending in ".SVG" is passed over. The name is the path
        // without its last four characters: "coin.svg" becomes "coin".
        if (fs::path(relative).extension() != ".svg") continue;
        texture_source source;
        source.name = relative.substr(0, relative.size() - 4);
        source.svg_file = in_atlas_dir / relative;
        by_name.emplace(source.name, std::move(source));
    }

    const fs::path recipe_file = in_atlas_dir / RECIPE_FILE;
    if (fs::exists(recipe_file)) {
        std::optional<std::string> text = read_text_file(recipe_file);
        nlohmann::ordered_json doc;
        // With exceptions off, bad JSON gives a discarded value, and an unreadable file leaves doc
        // null. Neither is an object, so one check catches both.
        if (text) doc = nlohmann::ordered_json::parse(*text, nullptr, false);
        if (!doc.is_object()) {
            out_error = recipe_file.string() + ": not a JSON object of texture name to recipe entry";
            return false;
        }
        for (const auto& [name, entry] : doc.items()) {
            if (by_name.count(name)) {
                out_error = recipe_file.string() + ": texture '" + name + "' also has an SVG file";
                return false;
            }
            // The tests run from the outside in, and each lookup depends on those before it: the
            // sides are read only once size is known to be an array of two.
            if (name.empty() || !entry.is_object() || !entry.contains("recipe") || !entry["recipe"].is_string() ||
                !entry.contains("size") || !entry["size"].is_array() || entry["size"].size() != 2 ||
                !entry["size"][0].is_number_integer() || !entry["size"][1].is_number_integer() ||
                !valid_side(entry["size"][0].get<double>()) || !valid_side(entry["size"][1].get<double>())) {
                out_error = recipe_file.string() + ": texture '" + name +
                            "' needs {\"size\":[w,h],\"recipe\":\"...\"} with sides of 1 to 2048";
                return false;
            }
            texture_source source;
            source.name = name;
            source.recipe = entry;
            by_name.emplace(name, std::move(source));
        }
    }

    // The caller's list is replaced only after all entries have passed, so a failure leaves it as
    // it was.
    out_sources.clear();
    for (auto& [name, source] : by_name) out_sources.push_back(std::move(source));
    return true;
}

bool texture_source::render(rt::bitmap& out_picture, std::string& out_error) const {
    // An empty svg_file marks a recipe texture, since collect sets the path for SVG sources alone.
    const bool ok = svg_file.empty() ? render_recipe(out_picture, out_error) : render_svg(out_picture, out_error);
    if (!ok) out_error = "texture '" + name + "': " + out_error;
    return ok;
}

bool texture_source::render_svg(rt::bitmap& out_picture, std::string& out_error) const {
    return render_svg_file(svg_file, MAX_TEXTURE_SIDE, out_picture, out_error);
}

bool texture_source::render_recipe(rt::bitmap& out_picture, std::string& out_error) const {
    const int w = recipe["size"][0].get<int>();
    const int h = recipe["size"][1].get<int>();
    cairo_surface_ptr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    cairo_context_ptr cr(cairo_create(surface.get()));
    // A surface or context that could not be created is still an object, but in an error state,
    // which draw_recipe reports through its status check.
    if (!draw_recipe(cr.get(), recipe, w, h, out_error)) return false;
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
        out_error = std::string("drawing failed: ") + cairo_status_to_string(cairo_status(cr.get()));
        return false;
    }
    cr.reset();
    out_picture = bitmap_from_surface(surface.get());
    return !out_picture.empty();
}

}  // namespace assetc
