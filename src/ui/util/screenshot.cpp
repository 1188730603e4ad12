/*
 * Captures the classic tree or the GPU tree into a bitmap and can save the result in the cache
 * directory. The classic path draws the tree again into a renderer of its own, while the GPU path
 * asks the app for a whole picture and cuts the region out. Failure travels as an empty bitmap,
 * which the file variants turn into false before they try to save.
 */
#include "ui/util/screenshot.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "runtime/app/app.h"
#include "runtime/display/stage.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/join_path.h"
#include "runtime/render/headless_renderer.h"
#include "runtime/render/painter.h"

namespace ui::util {

// Has no upper bound, so a rectangle reaching past the screen still counts as valid. A NaN fails
// its comparison and makes the rectangle invalid.
bool screenshot::is_valid_rect(double in_x, double in_y, double in_width, double in_height) {
    return in_x >= 0 && in_y >= 0 && in_width > 0 && in_height > 0;
}

// The rectangle clips but doesn't crop: on an 800 by 600 stage, a 100 by 100 rectangle still
// returns 800 by 600 pixels. take_screenshot_gpu returns just the region.
rt::bitmap screenshot::take_screenshot(double in_x, double in_y, double in_width, double in_height) {
    rt::app* app = rt::app::current();
    if (!app || !app->get_stage()) return {};
    const rt::stage& stage = *app->get_stage();
    if (stage.stage_width() <= 0 || stage.stage_height() <= 0) return {};
    // A std::runtime_error from setting up the renderer or from drawing becomes an empty bitmap,
    // so callers have one failure to test for; other exception types pass through.
    try {
        // Drawn by its own renderer: the app's renderer only draws both trees.
        rt::headless_renderer target(stage.stage_width(), stage.stage_height());
        rt::painter painter(target);
        painter.begin_frame(BACKGROUND_RGB);
        const bool clipped = is_valid_rect(in_x, in_y, in_width, in_height);
        if (clipped) painter.push_clip({in_x, in_y, in_width, in_height});
        const auto& root = stage.classic_root();
        // The root's own transformation and alpha are passed in here, as no parent draws it. A
        // hidden or absent root leaves a plain white picture, which isn't empty.
        if (root && root->visible()) root->render(painter, root->transformation(), static_cast<float>(root->alpha()));
        if (clipped) painter.pop_clip();
        painter.end_frame();
        return target.pixels();
    } catch (const std::runtime_error&) {
        return {};
    }
}

rt::bitmap screenshot::take_screenshot_gpu(double in_ratio, double in_x, double in_y, double in_width,
                                           double in_height) {
    rt::app* app = rt::app::current();
    if (!app) return {};
    rt::bitmap whole = app->screenshot();
    // The whole picture goes back as the app made it, with in_ratio unused.
    if (whole.empty() || !is_valid_rect(in_x, in_y, in_width, in_height)) return whole;
    // A region starting between pixels starts at the pixel it falls in.
    const int width = static_cast<int>(in_width * in_ratio);
    const int height = static_cast<int>(in_height * in_ratio);
    // The casts drop fractions: at ratio 2 a width of 50.4 gives 100 pixels, while 0.4 gives 0.8
    // and so 0, which ends here as an empty bitmap.
    if (width <= 0 || height <= 0) return {};
    rt::bitmap region(width, height, BACKGROUND_RGBA);
    region.copy_pixels(whole, static_cast<int>(in_x * in_ratio), static_cast<int>(in_y * in_ratio), width, height, 0,
                       0);
    return region;
}

bool screenshot::save_bitmap_to_file(const rt::bitmap& in_bitmap, const std::string& in_name) {
    if (in_bitmap.empty()) return false;
    const std::filesystem::path cache = rt::file_roots::current().cache_dir();
    const auto path = rt::join_path(cache, in_name + FILE_EXTENSION);
    // Checked before the directory is created, so a refused name leaves nothing on disk.
    if (!path || !rt::is_plain_file_name(in_name + FILE_EXTENSION)) return false;
    // A failure to create the directory isn't reported here; the result of save_picture alone
    // decides what the caller hears.
    std::error_code ignored;
    std::filesystem::create_directories(cache, ignored);
    return rt::app::save_picture(in_bitmap, path->string());
}

bool screenshot::take_screenshot_to_file(const std::string& in_name, double in_x, double in_y, double in_width,
                                         double in_height) {
    const rt::bitmap picture = take_screenshot(in_x, in_y, in_width, in_height);
    return !picture.empty() && save_bitmap_to_file(picture, in_name);
}

bool screenshot::take_screenshot_to_file_gpu(const std::string& in_name, double in_ratio, double in_x, double in_y,
                                             double in_width, double in_height) {
    const rt::bitmap picture = take_screenshot_gpu(in_ratio, in_x, in_y, in_width, in_height);
    return !picture.empty() && save_bitmap_to_file(picture, in_name);
}

}  // namespace ui::util
