#pragma once
// The loading overlays on a headless 1080 x 1920 phone: both layer trees and
// the screens on the stage, and a resource root in a temporary directory
// holding a small "loading" skeleton, so the overlays' animation really loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "conf.h"
#include "loading/loading_manager.h"
#include "runtime/codec/picture_encoder.h"
#include "runtime/display/asset_registry.h"
#include "runtime/display/texture.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/io/local_store.h"
#include "runtime/render/bitmap.h"
#include "runtime/skeleton/skeleton_pack.h"
#include "support/app/game_screens.h"

namespace test_loading {

inline std::vector<std::uint8_t> loading_pack() {
    const std::string json = R"({"name":"loading","armatures":[{"name":"loading","bones":[
        {"name":"body","x":75,"y":134,"display":{"texture":"parts/body"}}],
        "animations":[{"name":"loading","loop":true,"duration":24}]}]})";
    const char* atlas = R"(<TextureAtlas><SubTexture name="parts/body" x="0" y="0" width="4" height="4"/></TextureAtlas>)";
    return rt::skeleton_pack::write({json, atlas, *rt::picture_encoder::png(rt::bitmap(4, 4, 0xFFFFFFFF))});
}

inline std::shared_ptr<rt::texture_atlas> common_atlas() {
    auto sheet = rt::texture::from_bitmap(rt::bitmap(8, 4, 0xFFFFFFFF));
    return rt::texture_atlas::parse(sheet, R"(<TextureAtlas>
        <SubTexture name="etc/roni" x="0" y="0" width="4" height="4"/>
        <SubTexture name="etc/popo" x="4" y="0" width="4" height="4"/></TextureAtlas>)");
}

class loading_test : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / ("kolu_loading_" + std::to_string(rt::random::entropy_u64()));
        const auto pack = root_ / "images/skeleton_anim/loading/loading.pack";
        std::filesystem::create_directories(pack.parent_path());
        const std::vector<std::uint8_t> bytes = loading_pack();
        std::ofstream(pack, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        conf::set_cdnurl(root_.string() + "/");
        // The shared atlas with the tips screen's guides is in since start-up.
        rt::asset_registry::main().add_atlas("common", common_atlas());
        phone_.add_screens_with_plain_field();
    }
    void TearDown() override {
        rt::local_store::wait_for_writes();
        std::filesystem::remove_all(root_);
    }

    loading::loading_manager& overlays() { return loading::loading_manager::getInstance(); }
    // Whether what lies beneath the overlays takes touches.
    bool touchable() { return common_lib::layer::gpu::layer_manager::getInstance()->lower_touchable(); }
    // Frames until the condition holds, at most two seconds of them.
    bool frames_until(const std::function<bool()>& in_done) {
        for (int i = 0; i < 120 && !in_done(); ++i) phone_.frame();
        return in_done();
    }

    kolu_test::game_screens phone_;
    std::filesystem::path root_;
};

}  // namespace test_loading
