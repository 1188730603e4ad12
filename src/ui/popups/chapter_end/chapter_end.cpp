#include "ui/popups/chapter_end/chapter_end.h"

#include <set>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/all_world/local_data.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/survival/survival_manager.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/local_data.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::chapter_end {

namespace {

using common_lib::image::image_manager;
using logic::lang::lang_enum;
using logic::lang::text_of;
using logic::world::connection_data;
using ui::popup::gpu::popup_enums;
using ui::util::gpu::util;

constexpr double ROW_TOTAL_Y = 318;
constexpr double ROW_CHAPTER_Y = 378;
constexpr double BUTTON_Y = 462;
constexpr double BUTTON_WIDTH = 250;
constexpr double BUTTON_HEIGHT = 80;
// The stage and survival buttons stand side by side, this far apart.
constexpr double BUTTON_GAP = 20;
constexpr double CLOSE_MARGIN = 18;
constexpr std::uint32_t TEXT_COLOR = 0x6B4226;
// Deep enough to read on the cream page.
constexpr std::uint32_t VALUE_COLOR = 0xC23A26;

logic::world::info::world_info_manager& worlds() { return logic::world::info::world_info_manager::getInstance(); }

const logic::world::data::world_data* world_row(std::int32_t in_index) {
    return 0 <= in_index ? logic::world::local_data::getInstance().get_data_using_index(static_cast<std::uint32_t>(in_index))
                         : nullptr;
}

std::uint32_t stars_of(std::int32_t in_stage_index) {
    return logic::stage_data::info::stage_info_manager::getInstance().get_star(static_cast<std::uint32_t>(in_stage_index));
}

// The first stage on a world's main path with fewer than three stars; with
// in_or_last, the path's last stage when every one holds three.
std::int32_t first_short_stage(const logic::world::data::world_data& in_world, bool in_or_last) {
    std::set<const connection_data*> seen;
    std::int32_t last = -1;
    for (const connection_data* node = in_world.root_stage(); node && seen.insert(node).second; node = node->first_next()) {
        if (3 > stars_of(node->index())) return node->index();
        last = node->index();
    }
    return in_or_last ? last : -1;
}

// The worlds in the order of the main path of the graph of worlds.
template <class Fn>
bool walk_worlds(Fn&& in_visit) {
    std::set<const connection_data*> seen;
    for (const connection_data* node = logic::all_world::local_data::getInstance().data().root_world();
         node && seen.insert(node).second; node = node->first_next()) {
        if (const auto found = in_visit(*node)) return *found;
    }
    return false;
}

}  // namespace

chapter_end::chapter_end() : popup(true, true) { set_removed_when_hidden(); }

chapter_end::~chapter_end() = default;

void chapter_end::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind<chapter_end>(popup_enums::POPUP_CHAPTER_END);
}

void chapter_end::init() {
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas("popups/chapter_end/");
}

// One sheet serves every phone, slow ones included, so the panel is always
// drawn at its own size.
void chapter_end::init_contents() {
    init_group();
    img_bg_ = util::init_img(group_, atlas_, "bg");
    const double width = img_bg_ ? img_bg_->width() : 0;
    img_deco_ = util::init_img(group_, atlas_, "deco");
    if (img_deco_) img_deco_->set_position((width - img_deco_->width()) / 2, 24);
    const auto& fonts = common_lib::font::font_finder::getInstance();
    auto text = [&](double in_x, double in_y, double in_w, double in_h, double in_size, std::uint32_t in_color,
                    rt::h_align in_align) {
        return util::init_text(group_, in_x, in_y, in_w, in_h, in_size, in_color, fonts.title_font_gpu(), in_align,
                               rt::v_align::center);
    };
    txt_desc_ = text(40, 200, width - 80, 100, 34, TEXT_COLOR, rt::h_align::center);
    if (txt_desc_) txt_desc_->set_text(text_of(lang_enum::TXT_NEW_CHAPTER_WORKING));
    txt_total_star_title_ = text(60, ROW_TOTAL_Y, 300, 50, 30, TEXT_COLOR, rt::h_align::left);
    if (txt_total_star_title_) txt_total_star_title_->set_text(text_of(lang_enum::TXT_TOTAL_STAR));
    txt_total_star_ = text(width - 260, ROW_TOTAL_Y, 200, 50, 32, VALUE_COLOR, rt::h_align::right);
    txt_chapter_star_title_ = text(60, ROW_CHAPTER_Y, 300, 50, 30, TEXT_COLOR, rt::h_align::left);
    txt_chapter_star_ = text(width - 260, ROW_CHAPTER_Y, 120, 50, 32, VALUE_COLOR, rt::h_align::right);
    txt_chapter_need_ = text(width - 140, ROW_CHAPTER_Y, 80, 50, 32, TEXT_COLOR, rt::h_align::left);
    auto make_button = [&](const char* in_texture, std::int32_t in_label, double in_x, auto in_action) {
        auto texture = atlas_ ? atlas_->get_texture(in_texture) : nullptr;
        if (!texture) return std::shared_ptr<ui::util::scale9_btn>();
        auto label = util::init_text(nullptr, 0, 0, BUTTON_WIDTH, BUTTON_HEIGHT - 6, 30, 0xFFFFFF, fonts.title_font_gpu(),
                                     rt::h_align::center, rt::v_align::center);
        if (label) label->set_text(text_of(in_label));
        return util::init_scale9_btn(group_, texture, nullptr, nullptr, [in_action](rt::event&) { in_action(); }, in_x,
                                     BUTTON_Y, BUTTON_WIDTH, BUTTON_HEIGHT, 30, 30, texture->width() - 30,
                                     texture->height() - 30, label);
    };
    btn_stage_ = make_button("btn_stage", lang_enum::TXT_TAKE_STAR, width / 2 - BUTTON_GAP / 2 - BUTTON_WIDTH,
                             [this] { press_stage(); });
    btn_survival_ = make_button("btn_survival", lang_enum::TXT_GO_SURVIVAL_MODE, width / 2 + BUTTON_GAP / 2,
                                [this] { press_survival(); });
    btn_close_ = util::init_btn_using_texture(
        group_, image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_COMMON, "btn/btn_close"),
        nullptr, [this](rt::event&) { close_by(btn_close_); }, 0, 0, false);
    if (btn_close_) btn_close_->set_position(width - btn_close_->width() + CLOSE_MARGIN, -CLOSE_MARGIN);
    set_back_button(btn_close_);
    complete_init();
}

bool chapter_end::show(const rt::payload&) {
    if (!popup::show()) return false;
    set_info();
    return true;
}

bool chapter_end::search() {
    world_index_ = -1;
    world_level_ = -1;
    stage_index_ = -1;
    current_star_ = 0;
    need_star_ = 0;
    return search_short_world() || search_short_stage();
}

// The first world whose stars fall short of what the next world needs.
bool chapter_end::search_short_world() {
    return walk_worlds([this](const connection_data& in_node) -> std::optional<bool> {
        const std::int32_t level = worlds().get_level(in_node.index());
        if (0 >= level) return false;
        const auto* next = world_row(worlds().get_index(static_cast<std::uint32_t>(level + 1)));
        if (!next) return false;
        const std::uint32_t held = worlds().get_star(static_cast<std::uint32_t>(level));
        if (held >= next->need_star()) return std::nullopt;
        const auto* world = world_row(in_node.index());
        world_index_ = in_node.index();
        world_level_ = level;
        stage_index_ = world ? first_short_stage(*world, true) : -1;
        current_star_ = held;
        need_star_ = next->need_star();
        return true;
    });
}

// The first world with a stage on its main path short of three stars.
bool chapter_end::search_short_stage() {
    return walk_worlds([this](const connection_data& in_node) -> std::optional<bool> {
        const auto* world = world_row(in_node.index());
        const std::int32_t level = worlds().get_level(in_node.index());
        if (!world || 0 >= level || !world->root_stage()) return false;
        const std::int32_t stage = first_short_stage(*world, false);
        if (-1 == stage) return std::nullopt;
        const auto* next = world_row(worlds().get_index(static_cast<std::uint32_t>(level + 1)));
        world_index_ = in_node.index();
        world_level_ = level;
        stage_index_ = stage;
        current_star_ = worlds().get_star(static_cast<std::uint32_t>(level));
        need_star_ = next ? next->need_star() : DEFAULT_NEED_STAR;
        return true;
    });
}

void chapter_end::set_info() {
    const bool found = search();
    if (btn_stage_) btn_stage_->set_enabled(found);
    for (const auto* row : {&txt_chapter_star_title_, &txt_chapter_star_, &txt_chapter_need_})
        if (*row) (*row)->set_visible(found);
    // Every world counts towards the total shown, against every stage's three stars.
    std::uint32_t total = 0;
    for (std::uint32_t level = 1; 0 <= worlds().get_index(level); ++level) total += worlds().get_star(level);
    const std::uint32_t last = logic::stage_data::info::stage_info_manager::getInstance().last_level();
    if (txt_total_star_) txt_total_star_->set_text(std::to_string(total) + "/" + std::to_string(3 * last));
    if (txt_chapter_star_title_)
        txt_chapter_star_title_->set_text(
            logic::lang::lang_format::fill(text_of(lang_enum::TXT_CHAPTER_STAR), {std::to_string(world_level_)}));
    if (txt_chapter_star_) txt_chapter_star_->set_text(std::to_string(current_star_));
    if (txt_chapter_need_) txt_chapter_need_->set_text("/" + std::to_string(need_star_));
}

void chapter_end::press_stage() {
    if (!act_once()) return;
    press(btn_stage_);
    hide();
    logic::game::game_manager::getInstance().show_start_info_popup(world_index_, stage_index_, false);
}

void chapter_end::press_survival() {
    if (!act_once()) return;
    press(btn_survival_);
    hide();
    logic::survival::survival_manager::getInstance().check_enter();
}

bool chapter_end::clear() {
    img_deco_ = util::clear_img(img_deco_, false);
    for (auto* field : {&txt_desc_, &txt_total_star_title_, &txt_total_star_, &txt_chapter_star_title_,
                        &txt_chapter_star_, &txt_chapter_need_})
        *field = util::clear_text(*field);
    btn_stage_ = util::clear_scale9_btn(btn_stage_);
    btn_survival_ = util::clear_scale9_btn(btn_survival_);
    btn_close_ = util::clear_btn(btn_close_);
    return popup::clear();
}

}  // namespace ui::popups::chapter_end
