// Atlas XML: the regions of a sheet as the atlas loader reads them, then
// every region drawn as the screens draw it, on a small sheet.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/image.h"
#include "runtime/display/stage.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/render/headless_renderer.h"
#include "runtime/render/painter.h"
#include "support/fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* in_data, std::size_t in_size) {
    kolu_fuzz::fuzz_env::get();
    static rt::headless_renderer renderer{32, 32};
    static rt::painter painter{renderer};
    auto sheet = rt::texture::from_bitmap(rt::bitmap(64, 64, 0x336699FF));
    const auto atlas = rt::texture_atlas::parse(sheet, std::string(kolu_fuzz::as_text(in_data, in_size)));
    if (!atlas) return 0;
    auto stage = rt::stage::create(32, 32);
    for (const std::string& name : atlas->get_names()) {
        auto picture = std::make_shared<rt::image>(atlas->get_texture(name));
        picture->bounds_in(stage.get());
        stage->gpu_root()->add_child(picture);
    }
    painter.begin_frame(0x000000);
    stage->render_tree(painter);
    painter.end_frame();
    renderer.pixels();
    return 0;
}
