/*
 * Turns one ranking entry into a visible row, building the display objects on the first fill and
 * reusing them afterwards. set_info copies the entry in, and refresh then calls init, which builds
 * only once, and writes the entry into the texts, face, background and buttons. The row kind,
 * fixed at construction, selects between the stage badge with a world name and the score line, and
 * decides whether an add-friend button may appear. clear drops the entry, so refresh refuses until
 * set_info is called again.
 */
#include "ui/popups/ranking_worldmap/list/item.h"

#include "common_lib/font/font_finder.h"
#include "logic/friend/friend_manager.h"
#include "logic/user/user_data.h"
#include "logic/world/world_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::ranking_worldmap::list {

namespace {
using gpu_util = ui::util::gpu::util;

// Positions are in the row's own frame. The rank column ends at 6 + 66 = 72, where the face
// begins; the name line covers y 12 to 50, and the second line starts at 58.
constexpr double RANK_X = 6;
constexpr double RANK_WIDTH = 66;
constexpr double RANK_SIZE = 34;
constexpr double FACE_X = 72;
constexpr double FACE_Y = 14;
constexpr double TEXT_X = 160;
constexpr double NAME_Y = 12;
constexpr double NAME_WIDTH = 170;
constexpr double LINE_HEIGHT = 38;
constexpr double NAME_SIZE = 26;
constexpr double SECOND_Y = 58;
constexpr double STAGE_SIZE = 22;
constexpr double WORLD_GAP = 6;
constexpr double WORLD_SIZE = 20;
constexpr double SCORE_SIZE = 28;
constexpr std::uint32_t RANK_COLOR = 0x8A5A36;
constexpr std::uint32_t NAME_COLOR = 0x4A2C1A;
constexpr std::uint32_t STAGE_COLOR = 0xFFFFFF;
constexpr std::uint32_t WORLD_COLOR = 0x8A5A36;
constexpr std::uint32_t SCORE_COLOR = 0xE8436B;
constexpr const char* TEXTURE_BG = "list_item";
constexpr const char* TEXTURE_BG_ME = "list_item_me";
constexpr const char* TEXTURE_STAGE = "stage_info";
}  // namespace

item::item(row_kind in_kind, std::shared_ptr<rt::texture_atlas> in_atlas, fling_fn in_is_strong_auto_move)
    : row(std::move(in_atlas)), kind_(in_kind), is_strong_auto_move_(std::move(in_is_strong_auto_move)) {}

void item::init() {
    // refresh calls this on each fill, so an existing layer marks the row as built and keeps the
    // parts from being added twice.
    if (layer_) return;
    layer_ = std::make_shared<rt::container>();
    img_bg_ = gpu_util::init_img(layer_, atlas_, TEXTURE_BG);
    // The stage branch below reads btn_home_'s x, so the buttons have to be made before it.
    init_buttons(WIDTH, HEIGHT);
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_rank_ = gpu_util::init_text(layer_, RANK_X, 0, RANK_WIDTH, HEIGHT, RANK_SIZE, RANK_COLOR, fonts.title_font_gpu(),
                                    rt::h_align::center, rt::v_align::center);
    // The row's own frame: the face sits on the row's background.
    init_face(FACE_X, FACE_Y);
    txt_name_ = gpu_util::init_text(layer_, TEXT_X, NAME_Y, NAME_WIDTH, LINE_HEIGHT, NAME_SIZE, NAME_COLOR,
                                    fonts.string_font_gpu(), rt::h_align::left, rt::v_align::center);
    if (is_stage()) {
        img_stage_ = gpu_util::init_img(layer_, atlas_, TEXTURE_STAGE, TEXT_X, SECOND_Y);
        // When no badge image was made, the level still gets a box of 76 x 38, and the world's
        // name keeps a place to start from.
        const double stage_width = img_stage_ ? img_stage_->width() : LINE_HEIGHT * 2;
        const double stage_height = img_stage_ ? img_stage_->height() : LINE_HEIGHT;
        txt_stage_ = gpu_util::init_text(layer_, TEXT_X, SECOND_Y, stage_width, stage_height, STAGE_SIZE, STAGE_COLOR,
                                         fonts.title_font_gpu(), rt::h_align::center, rt::v_align::center);
        // The world's name runs up to the house button.
        const double world_x = TEXT_X + stage_width + WORLD_GAP;
        // The width is what remains between the badge and the house button, less a gap of 6 on
        // both sides. With the 76 wide fallback, the name starts at 160 + 76 + 6 = 242.
        txt_world_ = gpu_util::init_text(layer_, world_x, SECOND_Y, btn_home_->x() - WORLD_GAP - world_x, stage_height,
                                         WORLD_SIZE, WORLD_COLOR, fonts.string_font_gpu(), rt::h_align::left,
                                         rt::v_align::center);
    } else {
        txt_score_ = gpu_util::init_text(layer_, TEXT_X, SECOND_Y - 4, NAME_WIDTH, LINE_HEIGHT, SCORE_SIZE, SCORE_COLOR,
                                         fonts.title_font_gpu(), rt::h_align::left, rt::v_align::center);
    }
}

void item::refresh_buttons() {
    btn_home_->refresh(info_.uid);
    btn_home_->show();
    // On an all-players row a stranger gets the add-friend button instead.
    const bool offers_heart =
        !is_all() || is_me() || logic::friend_::friend_manager::getInstance().get_friend(info_.uid) != nullptr;
    // The two buttons share one spot, so one is hidden whenever the other is shown. Friend rows
    // and the player's own row get the heart without a friend lookup.
    if (offers_heart) {
        btn_add_friend_->hide();
        btn_heart_->refresh(info_.uid);
        btn_heart_->show();
    } else {
        btn_heart_->hide();
        btn_add_friend_->refresh(info_.uid, info_.name);
        btn_add_friend_->show();
    }
}

bool item::set_info(const rt::payload& in_info) {
    auto info = in_info.as_object<row_info>();
    // A payload of another type leaves the previous entry as it was.
    if (!info) return false;
    info_ = *info;
    has_info_ = true;
    return true;
}

// has_info_ is tested first, so a row without an entry is not taken for the player's, whatever uid
// it still holds.
bool item::is_me() const { return has_info_ && info_.uid == logic::user::user_data::getInstance().uid(); }

bool item::refresh() {
    if (!has_info_) return false;
    // Tested before init, so a row first attached during a fling builds nothing; the refresh after
    // the fling both builds and fills it. An empty function counts as no fling.
    if (is_strong_auto_move_ && is_strong_auto_move_()) return false;
    init();
    show_rank(info_.rank);
    show_name(info_.name, info_.uid);
    if (is_stage()) {
        txt_stage_->set_text(std::to_string(info_.stage_level));
        // A level no world holds keeps the name it had.
        if (const auto* world = logic::world::world_manager::getInstance().get_world_data_using_stage_level(info_.stage_level))
            txt_world_->set_text(world->name());
    } else {
        show_score(info_.score);
    }
    show_face(info_.full_set_index);
    // Chosen again on each fill, because set_info may have brought another player's entry. If the
    // atlas has no such texture, the current background stays.
    if (img_bg_ && atlas_) {
        if (auto texture = atlas_->get_texture(is_me() ? TEXTURE_BG_ME : TEXTURE_BG)) img_bg_->set_texture(texture);
    }
    refresh_buttons();
    return true;
}

// Releases the parts that only stage rows have and leaves the shared ones to clear_parts. Dropping
// the fling test also frees what its closure holds.
bool item::clear() {
    img_stage_ = gpu_util::clear_img(img_stage_, false);
    txt_stage_ = gpu_util::clear_text(txt_stage_);
    txt_world_ = gpu_util::clear_text(txt_world_);
    has_info_ = false;
    is_strong_auto_move_ = nullptr;
    return clear_parts();
}

}  // namespace ui::popups::ranking_worldmap::list
