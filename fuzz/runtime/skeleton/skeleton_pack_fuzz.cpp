// Skeleton packs (data, atlas XML and sheet in one file), read as the
// skeleton loader reads a pack of the cache; every armature of a pack that
// loads is built, each of its animations played for half a second and the
// figure drawn, as the screens show it. Each input gets a factory of its
// own, so a name loaded by one input is not "already there" for the next.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/asset_registry.h"
#include "runtime/display/stage.h"
#include "runtime/render/headless_renderer.h"
#include "runtime/render/painter.h"
#include "runtime/skeleton/skeleton_factory.h"
#include "support/fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* in_data, std::size_t in_size) {
    kolu_fuzz::fuzz_env::get();
    static rt::headless_renderer renderer{32, 32};
    static rt::painter painter{renderer};
    rt::asset_registry registry;
    rt::skeleton_factory factory(registry);
    bool answered = false;
    std::string loaded;
    rt::load_handle handle = factory.parse_pack(std::vector<std::uint8_t>(in_data, in_data + in_size),
                                                [&](rt::skeleton_load_status in_status, const std::string& in_name) {
                                                    answered = true;
                                                    if (in_status == rt::skeleton_load_status::loaded) loaded = in_name;
                                                });
    if (!kolu_fuzz::fuzz_env::pump([&] { return answered; }, 4)) kolu_fuzz::fail("a pack was never answered");
    if (loaded.empty()) return 0;

    auto stage = rt::stage::create(32, 32);
    for (const auto& armature_data : factory.data(loaded)->armatures()) {
        auto figure = factory.build_armature(armature_data.name);
        if (!figure) continue;
        stage->gpu_root()->add_child(figure);
        for (const std::string& animation : figure->animation_names()) {
            figure->play(animation);
            for (int frame = 0; frame < 30; ++frame) figure->advance_sec(1.0 / 60);
        }
    }
    painter.begin_frame(0x000000);
    stage->render_tree(painter);
    painter.end_frame();
    return 0;
}
