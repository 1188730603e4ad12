#pragma once
// The UI framework on a headless phone, 1080 x 1920 unless a test asks for
// another (the README's pictures are taken at 384 x 683): both layer trees on the
// stage, a plain "common" atlas in the shared registry, and helpers that
// make solid textures and press the pointer at design coordinates.
#include <gtest/gtest.h>

#include <memory>

#include "common_lib/image/image_manager.h"
#include "common_lib/layer/layer_enum.h"
#include "runtime/display/asset_registry.h"
#include "runtime/display/container.h"
#include "runtime/display/texture.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/render/bitmap.h"
#include "support/app/game_screens.h"

namespace ui_test {

inline std::shared_ptr<rt::texture> solid(int in_w, int in_h, std::uint32_t in_rgba = 0xFFFFFFFF) {
    return rt::texture::from_bitmap(rt::bitmap(in_w, in_h, in_rgba));
}

// The textures of the "common" atlas the fixed button and panel looks use.
inline std::shared_ptr<rt::texture_atlas> common_atlas() {
    return rt::texture_atlas::parse(solid(256, 256), R"(<TextureAtlas>
        <SubTexture name="btn/btn_type3" x="0" y="0" width="120" height="30"/>
        <SubTexture name="btn/btn_type8" x="0" y="40" width="70" height="30"/>
        <SubTexture name="scale9/layer1" x="0" y="80" width="44" height="44"/></TextureAtlas>)");
}

class ui_fixture : public ::testing::Test {
public:
    explicit ui_fixture(int in_width_px = 1080, int in_height_px = 1920) : phone_(in_width_px, in_height_px) {}

    // Design units per pixel of this phone: 768 / 1080 at its usual size.
    double px(double in_design) { return in_design * phone_.app().ratio(); }
    void down(double in_x, double in_y) { phone_.app().app().pointer_down(px(in_x), px(in_y)); }
    void move(double in_x, double in_y) { phone_.app().app().pointer_move(px(in_x), px(in_y), true); }
    void up(double in_x, double in_y) { phone_.app().app().pointer_up(px(in_x), px(in_y)); }
    void cancel() { phone_.app().app().set_focus(false); }
    std::shared_ptr<rt::container> layer(common_lib::layer::layer_id in_id) { return phone_.gpu()->get_layer(in_id); }
    std::shared_ptr<rt::container> screen() { return layer(common_lib::layer::layer_enum::LAYER_STAGE); }

    kolu_test::game_screens phone_;
};

}  // namespace ui_test
