/*
 * Draws the entries of an atlas into a grid of labelled cells and saves the grid as one PNG.
 * render reads the XML and its sheet, sizes the grid from the number of entries, then gives each
 * entry a checkerboard, its part of the sheet and its name, in that order, because later drawing
 * covers earlier drawing. The helpers share render's cairo context: checkerboard restores the
 * state it found, while label leaves its colour and current point behind.
 */
#include "contact_sheet.h"

#include "atlas_xml.h"
#include "cairo_bitmap.h"
#include "file_io.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace assetc {

namespace fs = std::filesystem;

namespace {
void checkerboard(cairo_t* in_cr, double in_x, double in_y, double in_w, double in_h) {
    constexpr double SQUARE = 8;
    cairo_save(in_cr);
    // The clip cuts the last squares in a row or column when the box is not a multiple of SQUARE.
    cairo_rectangle(in_cr, in_x, in_y, in_w, in_h);
    cairo_clip(in_cr);
    for (double y = in_y; y < in_y + in_h; y += SQUARE)
        for (double x = in_x; x < in_x + in_w; x += SQUARE) {
            // Squares are counted from the box's own corner, so the top left one is light; column
            // 1, row 0 sums to 1 and is dark.
            const bool dark = (static_cast<int>((x - in_x) / SQUARE) + static_cast<int>((y - in_y) / SQUARE)) % 2;
            cairo_set_source_rgb(in_cr, dark ? 0.8 : 0.93, dark ? 0.8 : 0.93, dark ? 0.8 : 0.93);
            cairo_rectangle(in_cr, x, y, SQUARE, SQUARE);
            cairo_fill(in_cr);
        }
    cairo_restore(in_cr);
}

void label(cairo_t* in_cr, const std::string& in_text, double in_x, double in_y, int in_width) {
    PangoLayout* layout = pango_cairo_create_layout(in_cr);
    PangoFontDescription* font = pango_font_description_from_string("Sans 9");
    pango_layout_set_font_description(layout, font);
    // Pango measures in units of 1/PANGO_SCALE of a pixel.
    pango_layout_set_width(layout, in_width * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_CHAR);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    // A negative height is a number of lines, not a size: a long name wraps onto at most two
    // lines, then loses its middle and keeps both ends.
    pango_layout_set_height(layout, -2);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_MIDDLE);
    pango_layout_set_text(layout, in_text.c_str(), -1);
    cairo_set_source_rgb(in_cr, 0.15, 0.1, 0.05);
    cairo_move_to(in_cr, in_x, in_y);
    pango_cairo_show_layout(in_cr, layout);
    pango_font_description_free(font);
    g_object_unref(layout);
}
}  // namespace

bool contact_sheet::render(const fs::path& in_atlas_xml, const fs::path& in_png, std::string& out_error) {
    std::optional<std::string> text = read_text_file(in_atlas_xml);
    if (!text) {
        out_error = in_atlas_xml.string() + ": cannot be read";
        return false;
    }
    atlas_xml atlas;
    if (!atlas_xml::parse(*text, atlas, out_error)) return false;
    // The image path in the XML is taken relative to the XML file's directory, not the working
    // directory.
    const fs::path sheet_file = in_atlas_xml.parent_path() / atlas.image_path;
    cairo_surface_ptr sheet(cairo_image_surface_create_from_png(sheet_file.c_str()));
    if (cairo_surface_status(sheet.get()) != CAIRO_STATUS_SUCCESS) {
        out_error = sheet_file.string() + ": cannot be read as PNG";
        return false;
    }

    // An empty atlas counts as one cell, which keeps columns from being zero in the division
    // below.
    const int count = std::max<int>(1, static_cast<int>(atlas.entries.size()));
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    // Rounds up: 10 entries give 4 columns and (10 + 3) / 4 = 3 rows, so the picture is 4 * 168 +
    // 8 = 680 by 3 * 202 + 8 = 614 pixels.
    const int rows = (count + columns - 1) / columns;
    const int pitch_x = CELL + GAP;
    const int pitch_y = CELL + LABEL_HEIGHT + GAP;
    cairo_surface_ptr out(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns * pitch_x + GAP, rows * pitch_y + GAP));
    cairo_context_ptr cr(cairo_create(out.get()));
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());

    for (std::size_t i = 0; i < atlas.entries.size(); ++i) {
        const atlas_entry& entry = atlas.entries[i];
        const double cell_x = GAP + static_cast<double>(i % columns) * pitch_x;
        const double cell_y = GAP + static_cast<double>(i / columns) * pitch_y;
        // With a frame, the size before trimming decides the box, so the trimmed margin shows as
        // bare checkerboard.
        const int drawn_w = entry.has_frame ? entry.frame_width : entry.width;
        const int drawn_h = entry.has_frame ? entry.frame_height : entry.height;
        // Large textures shrink to the cell; small ones keep their pixels.
        const double scale = std::min(1.0, static_cast<double>(CELL) / std::max(1, std::max(drawn_w, drawn_h)));
        const double box_w = drawn_w * scale, box_h = drawn_h * scale;
        // Centres the box in the cell. A 320x80 texture scales by 0.5 to 160x40 and starts 60
        // pixels below the cell's top.
        const double box_x = cell_x + (CELL - box_w) / 2, box_y = cell_y + (CELL - box_h) / 2;
        checkerboard(cr.get(), box_x, box_y, box_w, box_h);

        cairo_save(cr.get());
        cairo_translate(cr.get(), box_x, box_y);
        // From here to the restore, coordinates are texture pixels measured from the box's corner.
        cairo_scale(cr.get(), scale, scale);
        // The kept pixels sit at -frameX/-frameY inside the drawn picture.
        const double place_x = entry.has_frame ? -entry.frame_x : 0;
        const double place_y = entry.has_frame ? -entry.frame_y : 0;
        cairo_rectangle(cr.get(), place_x, place_y, entry.width, entry.height);
        // The whole sheet is painted below, so without this clip the neighbouring textures would
        // show too.
        cairo_clip(cr.get());
        // Shifts the sheet so that the entry's corner lands on the place: for x 100 and place 5
        // the sheet starts at -95.
        cairo_set_source_surface(cr.get(), sheet.get(), place_x - entry.x, place_y - entry.y);
        cairo_paint(cr.get());
        cairo_restore(cr.get());

        label(cr.get(), entry.name, cell_x, cell_y + CELL + 2, CELL);
    }
    cr.reset();
    std::error_code ec;
    // The error code is not looked at here; a directory that could not be made shows up as a
    // failed PNG write.
    if (in_png.has_parent_path()) fs::create_directories(in_png.parent_path(), ec);
    if (cairo_surface_write_to_png(out.get(), in_png.c_str()) != CAIRO_STATUS_SUCCESS) {
        out_error = in_png.string() + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace assetc
