/*
 * Lays out one row per condition kind and judges them together for the chapter book. init asks the
 * factory for each kind in turn and stacks the rows; set_info then looks them up by kind, feeds
 * each its held and needed amounts and joins the answers into one. It can be repeated as the
 * player's gold changes.
 */
#include "ui/popups/chapter_book/condition/condition_list.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"
#include "logic/world/info/world_info_manager.h"
#include "ui/popups/chapter_book/condition/condition_enum.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::chapter_book::condition {

using ui::util::gpu::util;

namespace {
constexpr double TITLE_HEIGHT = 52;
constexpr std::uint32_t TITLE_COLOR = 0xFFFFFF;
}  // namespace

condition_list::condition_list() = default;

condition_list::~condition_list() = default;

void condition_list::init(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    const auto plate = in_atlas ? in_atlas->get_texture("title_layer") : nullptr;
    if (plate) img_title_ = util::init_scale9_img(self<rt::container>(), plate, 0, 0, WIDTH, TITLE_HEIGHT, 20, 16, 40, 36);
    txt_title_ = util::init_text(self<rt::container>(), 0, 0, WIDTH, TITLE_HEIGHT, 30, TITLE_COLOR,
                                 common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::center,
                                 rt::v_align::center);
    if (txt_title_) {
        txt_title_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_ENTER_CONDITION));
        // White on the lit plate: the plate's deepened rim keeps it read.
        ui::util::gpu::caption_rim::apply(*txt_title_, ui::util::gpu::caption_rim::face_of(plate));
    }
    double y = FIRST_ROW_Y;
    // The rows land at y 60 and 60 + 205 = 265; a kind the factory does not make leaves no gap.
    for (unsigned type = condition_enum::TYPE_START; condition_enum::TYPE_END > type; ++type) {
        auto made = factory_.make(type, in_atlas);
        if (!made) continue;
        made->set_position(0, y);
        add_child(made);
        condition_vec_.push_back(made);
        y += ROW_GAP;
    }
}

item::condition_abstract* condition_list::row(unsigned in_type) const {
    // Searched by kind and not by position, as init may skip a kind. The list keeps ownership, so
    // the pointer holds until clear.
    for (const auto& each : condition_vec_)
        if (each->type() == in_type) return each.get();
    return nullptr;
}

bool condition_list::set_info(const logic::world::data::world_data& in_world) {
    auto& worlds = logic::world::info::world_info_manager::getInstance();
    const std::int32_t level = 0 <= in_world.index() ? worlds.get_data(static_cast<std::uint32_t>(in_world.index()))->level() : -1;
    bool all_met = true;
    if (auto* star = row(condition_enum::TYPE_STAR)) {
        // Level 3 asks for the stars of 2. Level 1 and below count as holding 0, and the test also
        // keeps level - 1 from wrapping when made unsigned.
        const double held = 1 < level ? worlds.get_star(static_cast<std::uint32_t>(level - 1)) : 0;
        const bool met = star->set_info(level, held, in_world.need_star());
        // Set both ways on each filling, so the row can move back up. When met it sits at 150,
        // closer to the gold row at 265.
        star->set_y(met ? STAR_ROW_MET_Y : FIRST_ROW_Y);
        all_met = met && all_met;
    }
    // The gold row is filled before all_met is looked at; with the operands swapped, an unmet star
    // row would leave it stale.
    if (auto* gold = row(condition_enum::TYPE_GOLD))
        all_met = gold->set_info(level, logic::user::user_data::getInstance().gold(), in_world.need_gold()) && all_met;
    return all_met;
}

bool condition_list::clear() {
    for (const auto& each : condition_vec_) {
        each->clear();
        each->remove_from_parent();
    }
    condition_vec_.clear();
    img_title_ = util::clear_scale9_img(img_title_);
    txt_title_ = util::clear_text(txt_title_);
    return true;
}

}  // namespace ui::popups::chapter_book::condition
