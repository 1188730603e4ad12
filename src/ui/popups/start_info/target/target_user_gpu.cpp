/*
 * Lays out a picture with its frame on the left and two text lines on the right, then fills them
 * from the stage info and the user's data. The title before the record is set once on building,
 * while set_info renews the two scores and decides whether the picture shows. clear disposes of
 * what the constructor made, so set_info belongs before it.
 */
#include "ui/popups/start_info/target/target_user_gpu.h"

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::start_info::target {

namespace {
using logic::lang::lang_enum;
using ui::util::gpu::util;
constexpr std::uint32_t TEXT_COLOR = 0x6B3A1E;
constexpr double TEXT_X = 90;
constexpr double TEXT_WIDTH = 300;
constexpr double LINE_HEIGHT = 30;
constexpr double TEXT_SIZE = 22;
}  // namespace

target_user_gpu::target_user_gpu(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    set_touchable(false);
    img_bg_ = util::init_img(nullptr, in_atlas, "score_bg_star3");
    if (img_bg_) add_child(img_bg_);
    pic_ = std::make_shared<ui::user_pic::user_pic>(false);
    pic_->set_position(-18, -18);
    // A texture from the common atlas fills the picture until set_info loads the user's own; the
    // picture is hidden meanwhile.
    pic_->set_pic_using_texture(
        common_lib::image::image_manager::getInstance().get_texture_from_atlas("common", "btn/btn_close"));
    // Brings the widget from its own size to 87: a widget of 174 would be scaled by 0.5.
    pic_->set_scale(PIC_SIZE / ui::user_pic::user_pic::PIC_SIZE);
    pic_->set_visible(false);
    add_child(pic_);
    // Added after the picture so that it is drawn over it, and it starts 4 units further out on
    // both axes.
    img_frame_ = util::init_img(nullptr, in_atlas, "frame_user", -22, -22);
    if (img_frame_) add_child(img_frame_);
    const std::string font = common_lib::font::font_finder::getInstance().title_font_gpu();
    txt_target_ = util::init_text(nullptr, TEXT_X, 0, TEXT_WIDTH, LINE_HEIGHT, TEXT_SIZE, TEXT_COLOR, font);
    // The second line is split in two halves: the title runs from 90 to 240, and the record from
    // 240 to 390, aligned to the right edge.
    txt_title_ = util::init_text(nullptr, TEXT_X, LINE_HEIGHT, TEXT_WIDTH / 2, LINE_HEIGHT, TEXT_SIZE, TEXT_COLOR, font);
    txt_record_ = util::init_text(nullptr, TEXT_X + TEXT_WIDTH / 2, LINE_HEIGHT, TEXT_WIDTH / 2, LINE_HEIGHT, TEXT_SIZE,
                                  TEXT_COLOR, font, rt::h_align::right);
    txt_title_->set_text(logic::lang::text_of(lang_enum::TXT_MY_RECORD) + " :");
    for (const auto& text : {txt_target_, txt_title_, txt_record_}) add_child(text);
}

bool target_user_gpu::set_info(const logic::stage_data::data::stage_data* in_stage_data,
                               const logic::stage_data::info::stage_info_data* in_stage_info) {
    // The stage row is only required to be there; both scores come from the stage info.
    if (!in_stage_data || !in_stage_info) return false;
    using logic::game::UserCurrency;
    txt_target_->set_text(logic::lang::text_of(lang_enum::TXT_SHOP_TARGET_SCORE) + " : " +
                          UserCurrency::thousandsSeperate(in_stage_info->best_score()));
    txt_record_->set_text(UserCurrency::thousandsSeperate(in_stage_info->my_best_score()));
    // The picture comes only from an http(s) address; it shows once it has
    // arrived, and stays hidden when it cannot be loaded.
    const std::string address = logic::user::user_data::getInstance().pic();
    // An empty address stops the test before any load is asked for. Otherwise the load's result
    // sets the visibility, so a picture shown earlier is hidden again when the new one fails.
    pic_->set_visible(!address.empty() && pic_->set_pic_using_url(address));
    return true;
}

void target_user_gpu::clear() {
    img_bg_ = util::clear_img(img_bg_, false);
    img_frame_ = util::clear_img(img_frame_, false);
    if (pic_) {
        pic_->clear();
        pic_ = util::clear_sprite(pic_);
    }
    txt_target_ = util::clear_text(txt_target_);
    txt_title_ = util::clear_text(txt_title_);
    txt_record_ = util::clear_text(txt_record_);
}

}  // namespace ui::popups::start_info::target
