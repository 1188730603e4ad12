/*
 * Looks up the drawing function named by a JSON entry in a fixed table and runs it inside a
 * clipped cairo state. The entry is checked before anything is painted, while errors from the
 * recipe itself or from cairo are read afterwards, so a failed call can leave a partly painted
 * target. The caller gets false and a reason in out_error.
 */
#include "style_library.h"

#include "recipes.h"

#include <array>
#include <string_view>

namespace assetc {
namespace {

struct recipe_entry {
    std::string_view name;
    style::recipe_function draw;
};

// Sized by its entries, so a new recipe is one line here.
constexpr auto RECIPES = std::to_array<recipe_entry>({
    {"panel", style::draw_panel},
    {"nine_slice", style::draw_nine_slice},
    {"rect", style::draw_rect},
    {"button", style::draw_button},
    {"tab", style::draw_tab},
    {"check_box", style::draw_check_box},
    {"badge", style::draw_badge},
    {"star", style::draw_star},
    {"gauge", style::draw_gauge},
    {"icon", style::draw_icon},
    {"digit", style::draw_digit},
    {"glyph", style::draw_glyph},
    {"word", style::draw_word},
    {"logo", style::draw_logo},
    {"creature", style::draw_creature},
    {"tile_creature", style::draw_tile_creature},
    {"board_piece", style::draw_board_piece},
    {"scenery", style::draw_scenery},
    {"monster", style::draw_monster},
    {"story_page", style::draw_story_page},
    {"story_figure", style::draw_story_figure},
    {"kolu_part", style::draw_kolu_part},
    {"chaser_body", style::draw_chaser_body},
    {"help_mark", style::draw_help_mark},
    {"robot_part", style::draw_robot_part},
    {"rabbit_part", style::draw_rabbit_part},
    {"spark", style::draw_spark},
});

}

bool draw_recipe(cairo_t* in_cr, const nlohmann::ordered_json& in_entry, int in_width, int in_height,
                 std::string& out_error) {
    if (in_cr == nullptr || in_width <= 0 || in_height <= 0) {
        out_error = "a texture needs a drawing target and a positive size";
        return false;
    }
    // The order matters: looking up a missing key in a const json value is undefined, so contains
    // must pass before the value is read.
    if (!in_entry.is_object() || !in_entry.contains("recipe") || !in_entry["recipe"].is_string()) {
        out_error = "the entry names no \"recipe\"";
        return false;
    }
    const std::string name = in_entry["recipe"].get<std::string>();
    const recipe_entry* found = nullptr;
    for (const auto& recipe : RECIPES) {
        if (recipe.name == name) found = &recipe;
    }
    if (found == nullptr) {
        out_error = "unknown recipe \"" + name + "\"";
        return false;
    }

    style::recipe_params params(in_entry);
    cairo_save(in_cr);
    // A texture never paints outside its own cell of the sheet.
    cairo_rectangle(in_cr, 0, 0, in_width, in_height);
    // cairo_clip also consumes the rectangle, so the recipe starts with an empty path.
    cairo_clip(in_cr);
    found->draw(in_cr, params, in_width, in_height);
    // Restoring before the checks below gives the caller its own clip and state back on the
    // failure returns too.
    cairo_restore(in_cr);

    if (!params.ok()) {
        out_error = "recipe \"" + name + "\": " + params.error();
        return false;
    }
    // A cairo context keeps its first error and ignores later drawing, so one look here covers the
    // whole recipe, and also a context that was already in error on entry.
    if (cairo_status(in_cr) != CAIRO_STATUS_SUCCESS) {
        out_error = "recipe \"" + name + "\": cairo: " + cairo_status_to_string(cairo_status(in_cr));
        return false;
    }
    return true;
}

}
