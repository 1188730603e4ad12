/*
 * Turns a JSON scene file into one bitmap by drawing its layers in list order onto a single Cairo
 * canvas. The size and layer list are checked before the canvas is made, then each layer either
 * paints a rendered SVG file or draws a recipe into its box. The first layer that fails ends the
 * work, and its reason is prefixed with the scene file and the layer's index, counted from 0.
 */
#include "picture_scene.h"

#include "cairo_bitmap.h"
#include "file_io.h"
#include "style/style_library.h"
#include "svg_picture.h"

#include <nlohmann/json.hpp>

namespace assetc {

namespace {

using json = nlohmann::ordered_json;

// Two whole numbers [a, b], each within [in_min, in_max].
bool read_pair(const json& in_layer, const char* in_key, int in_min, int in_max, int& out_a, int& out_b) {
    // The lookup below must not run on a missing key, because operator[] on a const JSON object
    // requires the key to exist.
    if (!in_layer.contains(in_key)) return false;
    const json& pair = in_layer[in_key];
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() || !pair[1].is_number_integer())
        return false;
    out_a = pair[0].get<int>();
    out_b = pair[1].get<int>();
    return out_a >= in_min && out_a <= in_max && out_b >= in_min && out_b <= in_max;
}

bool draw_layer(cairo_t* in_cr, const std::filesystem::path& in_dir, const json& in_layer, std::string& out_error) {
    int x = 0, y = 0;
    // A missing "at" is fine and leaves 0, 0, whereas read_pair alone would report it as a
    // failure. Negative positions let a layer start beyond the left or top edge.
    if (in_layer.contains("at") && !read_pair(in_layer, "at", -picture_scene::MAX_SIDE, picture_scene::MAX_SIDE, x, y)) {
        out_error = "\"at\" must be [x, y]";
        return false;
    }
    if (in_layer.contains("svg")) {
        // A value that is not a string becomes an empty name, so the test below rejects it with
        // the same message.
        const std::string file = in_layer["svg"].is_string() ? in_layer["svg"].get<std::string>() : std::string();
        // Scene sources name their pictures beside them, never elsewhere.
        if (file.empty() || file.find('/') != std::string::npos || file.find('\\') != std::string::npos ||
            file == "." || file == "..") {
            out_error = "\"svg\" must be the name of an SVG file in the scene's folder";
            return false;
        }
        rt::bitmap picture;
        if (!render_svg_file(in_dir / file, picture_scene::MAX_SIDE, picture, out_error)) return false;
        cairo_surface_ptr surface = surface_from_bitmap(picture);
        // The source offset puts the picture's top-left corner at x, y, and the paint then blends
        // it over the layers below.
        cairo_set_source_surface(in_cr, surface.get(), x, y);
        cairo_paint(in_cr);
        return true;
    }
    int w = 0, h = 0;
    if (!read_pair(in_layer, "size", 1, picture_scene::MAX_SIDE, w, h)) {
        out_error = "a recipe layer needs \"size\": [w, h] with sides of 1 to 2048";
        return false;
    }
    // The save and restore pair keeps this layer's translation from shifting the layers after it;
    // it is undone on failure too.
    cairo_save(in_cr);
    cairo_translate(in_cr, x, y);
    const bool ok = draw_recipe(in_cr, in_layer, w, h, out_error);
    cairo_restore(in_cr);
    return ok;
}

}  // namespace

bool picture_scene::render(const std::filesystem::path& in_file, rt::bitmap& out_picture, std::string& out_error) {
    std::optional<std::string> text = read_text_file(in_file);
    // Parsing with exceptions off gives a discarded value for bad JSON, and an unreadable file
    // gives null. Neither is an object, so both end in the message below.
    const json scene = text ? json::parse(*text, nullptr, false) : json();
    int w = 0, h = 0;
    if (!scene.is_object() || !read_pair(scene, "size", 1, MAX_SIDE, w, h) || !scene.contains("layers") ||
        !scene["layers"].is_array()) {
        out_error = in_file.string() + ": needs {\"size\": [w, h], \"layers\": [...]} with sides of 1 to 2048";
        return false;
    }
    // A new ARGB32 surface starts fully transparent, so places that no layer covers stay
    // transparent.
    cairo_surface_ptr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    cairo_context_ptr cr(cairo_create(surface.get()));
    std::size_t index = 0;
    for (const json& layer : scene["layers"]) {
        if (!layer.is_object() || !draw_layer(cr.get(), in_file.parent_path(), layer, out_error)) {
            if (!layer.is_object()) out_error = "not an object";
            out_error = in_file.string() + ": layer " + std::to_string(index) + ": " + out_error;
            return false;
        }
        ++index;
    }
    // A Cairo context keeps its first error and ignores later drawing, so one check after the loop
    // covers the canvas creation and all the drawing calls on it.
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
        out_error = in_file.string() + ": drawing failed: " + cairo_status_to_string(cairo_status(cr.get()));
        return false;
    }
    cr.reset();
    out_picture = bitmap_from_surface(surface.get());
    return !out_picture.empty();
}

}  // namespace assetc
