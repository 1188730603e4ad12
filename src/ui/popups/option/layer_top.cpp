/*
 * Lays out a column of check boxes over a framed background, one for each type that
 * option_switches counts. A box starts from option_switches::stored_state() and reports a touch
 * straight to option_switches::apply(), so this layer keeps no switch values. The slot picture
 * comes from the popup's own atlas and the check mark from the shared outgame atlas.
 */
#include "ui/popups/option/layer_top.h"

#include "common_lib/image/image_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "runtime/display/asset_registry.h"
#include "ui/popups/option/check_box_type1.h"
#include "ui/popups/option/option_switches.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::option {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::lang::lang_enum;

// The label of each switch, in the switches' order (the text ids are
// variables, not constants, so no constant table can hold them).
std::int32_t label_of(int in_type) {
    // The table is filled at each call, so it picks up the ids' current values. in_type is used as
    // the index and must lie between 0 and COUNT - 1.
    const std::int32_t labels[option_switches::COUNT] = {
        lang_enum::TXT_OPTION_MUSIC, lang_enum::TXT_OPTION_EFFECT, lang_enum::TXT_OPTION_VIBRATION,
        lang_enum::TXT_OPTION_HEART, lang_enum::TXT_OPTION_PUSH};
    return labels[in_type];
}
}  // namespace

std::shared_ptr<layer_top> layer_top::create(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    auto layer = std::make_shared<layer_top>(in_atlas);
    layer->build();
    return layer;
}

void layer_top::build() {
    const auto panel = self<rt::container>();
    img_bg_ = gpu_util::init_scale9_img_type6(panel, 0, 0, WIDTH, HEIGHT);
    const auto outgame = rt::asset_registry::main().get_atlas(common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME);
    const auto check = outgame ? outgame->get_texture(TEXTURE_CHECK) : nullptr;
    const auto slot = atlas_ ? atlas_->get_texture(TEXTURE_SLOT) : nullptr;
    // Without both textures the panel keeps its background and has no boxes; clear() then simply
    // has nothing to loop over.
    if (!check || !slot) return;
    auto& lang = logic::lang::lang_manager::getInstance();
    for (int type = 0; type < option_switches::COUNT; ++type) {
        // The callback captures the type by value and not the layer, so it adds no ownership
        // circle.
        auto box = std::make_shared<check_box_type1>(
            check, slot, lang.get_text(label_of(type)), [type](bool in_state) { option_switches::apply(type, in_state); },
            option_switches::stored_state(type));
        box->build();
        // Rows are 63 apart: type 0 sits at y = 9 and type 4 at 9 + 63 * 4 = 261, inside the
        // panel's height of 321.
        box->set_position(START_POS_X, START_POS_Y + OFFSET_POS_Y * type);
        add_child(box);
        boxes_.push_back(box);
    }
}

void layer_top::clear() {
    for (auto& box : boxes_) {
        box->clear();
        box->remove_from_parent();
    }
    boxes_.clear();
    img_bg_ = gpu_util::clear_scale9_img(img_bg_);
    atlas_.reset();
}

}  // namespace ui::popups::option
