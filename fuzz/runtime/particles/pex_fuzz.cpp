// .pex particle descriptions, read and then run for a second of frames as
// the screens run a particle system, and drawn once.
#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/display/stage.h"
#include "runtime/particles/particle_system.h"
#include "runtime/render/headless_renderer.h"
#include "runtime/render/painter.h"
#include "support/fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* in_data, std::size_t in_size) {
    kolu_fuzz::fuzz_env::get();
    static rt::headless_renderer renderer{32, 32};
    static rt::painter painter{renderer};
    const std::string pex(kolu_fuzz::as_text(in_data, in_size));
    auto system = rt::particle_system::from_pex(pex, rt::texture::from_bitmap(rt::bitmap(4, 4, 0xFFFFFFFF)));
    if (!system) return 0;
    auto stage = rt::stage::create(32, 32);
    stage->gpu_root()->add_child(system);
    system->start();
    for (int frame = 0; frame < 60; ++frame) system->advance_sec(1.0 / 60);
    painter.begin_frame(0x000000);
    stage->render_tree(painter);
    painter.end_frame();
    return 0;
}
