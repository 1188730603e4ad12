// runtime_demo: a scene of the runtime's display features for eyes and
// benchmarks. Takes the runtime's flags, e.g.
//   runtime_demo --headless --frames 120 --screenshot out.png
#include <cmath>
#include <memory>
#include <vector>

#include "runtime/anim/juggler.h"
#include "runtime/app/app.h"
#include "runtime/display/container.h"
#include "runtime/display/gauge_image.h"
#include "runtime/display/image.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/stage.h"
#include "runtime/display/texture.h"
#include "runtime/display/tween_props.h"

// The desktop's session bus keeps allocations until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libfontconfig.so\n"; }

namespace {

// A sheet of rounded tiles in warm colours, cut into sub-textures.
std::vector<std::shared_ptr<rt::texture>> make_tiles() {
    // Eight tiles, four across and two down, make a sheet of 256 by 128.
    const int tile = 64, cols = 4;
    const std::uint32_t colours[] = {0xF2994AFF, 0xEB5757FF, 0xF2C94CFF, 0x6FCF97FF,
                                     0x56CCF2FF, 0xBB6BD9FF, 0xF8A5C2FF, 0xA0785AFF};
    rt::bitmap sheet(tile * cols, tile * 2);
    for (int i = 0; i < 8; ++i) {
        int ox = (i % cols) * tile, oy = (i / cols) * tile;
        for (int y = 0; y < tile; ++y)
            for (int x = 0; x < tile; ++x) {
                // The centre lies between pixels 31 and 32, so the half makes the circle
                // symmetric: x 31 gives -0.5 and x 32 gives 0.5.
                double dx = x - tile / 2.0 + 0.5, dy = y - tile / 2.0 + 0.5;
                double d = std::sqrt(dx * dx + dy * dy);
                if (d > tile / 2.0 - 2) continue;
                std::uint32_t c = colours[i];
                // The rim, from radius 26 to 30, gets half the brightness. One shift halves the
                // three channels together, and the mask drops the bit each one spills into the
                // next: 0xF2994AFF becomes 0x794C25FF, where blue would otherwise be 0xA5. Alpha
                // is set back to full.
                if (d > tile / 2.0 - 6) c = (c & 0xFFFFFF00u) == 0 ? c : ((c >> 1) & 0x7F7F7F00u) | 0xFF;
                // Two eyes make every tile a little creature.
                if (std::abs(dy + 6) < 4 && (std::abs(dx - 10) < 4 || std::abs(dx + 10) < 4)) c = 0x2A2723FF;
                sheet.set_pixel(ox + x, oy + y, c);
            }
    }
    auto whole = rt::texture::from_bitmap(sheet);
    std::vector<std::shared_ptr<rt::texture>> out;
    for (int i = 0; i < 8; ++i)
        out.push_back(rt::texture::sub(whole, rt::rect{double((i % cols) * tile), double((i / cols) * tile), double(tile), double(tile)}));
    return out;
}

// The fill leaves a dark border three pixels wide and changes colour at x 128, the middle of the
// bar.
std::shared_ptr<rt::texture> make_bar() {
    rt::bitmap bar(256, 24, 0x2A2723FF);
    for (int y = 3; y < 21; ++y)
        for (int x = 3; x < 253; ++x) bar.set_pixel(x, y, x < 128 ? 0xF2994AFF : 0xF2C94CFF);
    return rt::texture::from_bitmap(bar);
}

// Moves the node by in_dy, then calls itself with the sign turned, so each finished tween starts
// the next. The target is taken from the position at the call: from y 0 with 12 it goes to 12,
// then back to 0.
void bounce(const std::shared_ptr<rt::display_object>& in_node, double in_dy, double in_seconds) {
    auto tw = rt::tween_node(in_node, in_seconds, rt::transition::ease_in_out);
    double target = in_node->y() + in_dy;
    // The callback holds the node weakly, so it does not itself keep it alive; once the node is
    // gone the chain ends.
    std::weak_ptr<rt::display_object> w = in_node;
    tw->animate(rt::props::y(in_node), target).on_complete([w, in_dy, in_seconds] {
        if (auto n = w.lock()) bounce(n, -in_dy, in_seconds);
    });
}

}  // namespace

int main(int argc, char** argv) {
    rt::app_options options = rt::app_options::from_args(argc, argv);
    // Set after the flags are read, so this title replaces whatever from_args left there.
    options.title = "runtime demo";
    rt::app app(options);
    auto stage = app.get_stage();
    auto root = stage->gpu_root();
    // Everything below is placed in a space 768 units wide: a window of 1536 pixels gives scale 2.
    root->set_scale(app.width_px() / 768.0);

    auto tiles = make_tiles();
    auto background = std::make_shared<rt::image>(rt::texture::from_bitmap(rt::bitmap(1, 1, 0xFFF4E0FF)));
    background->set_width(768);
    // Turns the height in pixels into the same units: 2048 pixels at scale 2 are 1024.
    background->set_height(app.height_px() / root->scale_x());
    background->set_blending(false);
    root->add_child(background);

    // A board of creatures, three levels deep, bouncing row by row.
    auto board = std::make_shared<rt::container>();
    board->set_position(48, 120);
    root->add_child(board);
    for (int row = 0; row < 7; ++row) {
        auto line = std::make_shared<rt::container>();
        line->set_y(row * 96);
        board->add_child(line);
        for (int col = 0; col < 7; ++col) {
            // Row 1 starts at tile 3 and row 2 at tile 6, so tiles differ down a column too. The
            // remainder stays below 7, which leaves tile 7 to the spinner.
            auto img = std::make_shared<rt::image>(tiles[(row * 3 + col) % 7]);
            img->set_width(90);
            img->set_height(90);
            img->set_x(col * 96);
            line->add_child(img);
            // Each column takes 0.05 seconds longer per move, from 0.6 to 0.9, so the columns
            // drift out of step.
            bounce(img, 12, 0.6 + 0.05 * col);
        }
    }

    // A greyed row, a mirrored and a turning creature.
    auto greyed = std::make_shared<rt::container>();
    greyed->set_position(48, 820);
    // Set on the container, so one filter covers the whole row of four.
    greyed->set_filter(rt::color_matrix_filter::grey());
    root->add_child(greyed);
    for (int i = 0; i < 4; ++i) {
        auto img = std::make_shared<rt::image>(tiles[i]);
        img->set_x(i * 80);
        greyed->add_child(img);
    }
    auto spinner = std::make_shared<rt::image>(tiles[7]);
    // Half of the 64 pixel tile: it turns about its middle, and the position below places that
    // middle.
    spinner->set_pivot_x(32);
    spinner->set_pivot_y(32);
    spinner->set_position(600, 860);
    root->add_child(spinner);
    rt::tween_node(spinner, 2.0, rt::transition::linear)->animate(rt::props::rotation(spinner), 360);

    // A gauge filling from the left and a frame animation.
    auto gauge = std::make_shared<rt::gauge_image>(make_bar());
    gauge->set_position(256, 960);
    gauge->set_ratio(0);
    root->add_child(gauge);
    std::weak_ptr<rt::gauge_image> wg = gauge;
    // The ratio is tweened through a getter and setter pair. Both hold the gauge weakly and do
    // nothing, or answer 0, once it is gone.
    rt::tween_node(gauge, 2.0, rt::transition::linear)->animate({[wg] { auto g = wg.lock(); return g ? g->ratio() : 0.0; },
                                                    [wg](double v) { if (auto g = wg.lock()) g->set_ratio(v); }},
                                                   1);
    auto clip = std::make_shared<rt::movie_clip>(tiles, 8);
    clip->set_position(352, 1010);
    root->add_child(clip);
    // Being a child of root only places the clip in the scene; the juggler is handed it separately
    // to move its frames on.
    rt::juggler::main().add(clip);

    // The locals live until run() returns and are destroyed in reverse order, so the pointers held
    // here are let go before app.
    return app.run();
}
