#include "ui/popups/chapter_clear/chapter_clear.h"

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/event/event_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/local_data.h"
#include "runtime/display/texture.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/popup_queue_drain.h"
#include "ui/popups/chapter_book/btn_enter.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::chapter_clear {

namespace {

using common_lib::image::image_manager;
using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::popup::gpu::popup_enums;
using ui::util::gpu::util;

constexpr const char* IMG_CLEAR = "popups/chapter_book/img_clear/";
constexpr double PAGE_X = 42;
constexpr double PAGE_Y = 40;
constexpr double RIGHT_X = 388;
constexpr double RIGHT_WIDTH = 300;
constexpr double PICTURE_X = 398;
constexpr double PICTURE_Y = 128;
constexpr double SHARE_X = 408;
constexpr double SHARE_Y = 520;
constexpr double CLOSE_MARGIN = 18;
constexpr std::uint32_t TITLE_COLOR = 0x6B4226;
constexpr std::uint32_t PASS_COLOR = 0xE0563F;

}  // namespace

chapter_clear::chapter_clear() : popup(true, true) { set_removed_when_hidden(); }

chapter_clear::~chapter_clear() { picture_life_.end(); }

void chapter_clear::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind<chapter_clear>(popup_enums::POPUP_CHAPTER_CLEAR);
}

void chapter_clear::init() {
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas("popups/chapter_book/");
}

void chapter_clear::init_contents() {
    init_group();
    img_bg_ = util::init_img(group_, atlas_, "bg");
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_chapter_ = util::init_text(group_, RIGHT_X, 56, RIGHT_WIDTH, 60, 44, TITLE_COLOR, fonts.title_font_gpu(),
                                   rt::h_align::center, rt::v_align::center);
    txt_name_ = util::init_text(group_, RIGHT_X, 350, RIGHT_WIDTH, 50, 34, TITLE_COLOR, fonts.title_font_gpu(),
                                rt::h_align::center, rt::v_align::center);
    txt_pass_ = util::init_text(group_, RIGHT_X, 404, RIGHT_WIDTH, 80, 60, PASS_COLOR, fonts.title_font_gpu(),
                                rt::h_align::center, rt::v_align::center);
    if (txt_pass_) txt_pass_->set_text(text_of(lang_enum::TXT_PASS));
    const double width = img_bg_ ? img_bg_->width() : 0;
    btn_close_ = util::init_btn_using_texture(
        group_, image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_COMMON, "btn/btn_close"),
        nullptr, [this](rt::event&) { close_by(btn_close_); }, 0, 0, false);
    if (btn_close_) btn_close_->set_position(width - btn_close_->width() + CLOSE_MARGIN, -CLOSE_MARGIN);
    set_back_button(btn_close_);
    if (auto texture = atlas_ ? atlas_->get_texture("btn_enter") : nullptr) {
        btn_share_ = std::make_shared<chapter_book::btn_enter>(texture, [this] { share(); });
        btn_share_->set_position(SHARE_X, SHARE_Y);
        group_->add_child(btn_share_);
        btn_share_->init();
        btn_share_->set_text(text_of(lang_enum::TXT_SHARE));
    }
    complete_init();
}

bool chapter_clear::show(const rt::payload& in_obj) {
    if (in_obj.is_number()) world_index_ = static_cast<std::int32_t>(in_obj.as_int());
    if (!popup::show(in_obj)) return false;
    set_info();
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_LEVEL_UP);
    return true;
}

void chapter_clear::set_info() {
    const logic::world::data::world_data* world =
        0 <= world_index_ ? logic::world::local_data::getInstance().get_data_using_index(static_cast<std::uint32_t>(world_index_))
                          : nullptr;
    if (!world) return;
    const std::int32_t level = logic::world::info::world_info_manager::getInstance().get_data(
                                   static_cast<std::uint32_t>(world_index_))->level();
    if (txt_chapter_) txt_chapter_->set_text(text_of(lang_enum::TXT_CHAPTER) + " " + std::to_string(level));
    world_name_ = world->name();
    if (txt_name_) txt_name_->set_text(world_name_);
    picture_life_.renew();
    load_picture("page", img_page_, PAGE_X, PAGE_Y);
    load_picture(world->img_filename(), img_chapter_, PICTURE_X, PICTURE_Y);
}

void chapter_clear::load_picture(const std::string& in_name, std::shared_ptr<rt::image>& out_picture, double in_x,
                                 double in_y) {
    rt::liveness_watch alive = picture_life_.watch();
    common_lib::file_loader::file_loader::getInstance().load_img(
        conf::cdnurl() + logic::enums::IMG_BASE_PATH + IMG_CLEAR + in_name + ".png",
        [this, alive, &out_picture, in_x, in_y](const std::string&, const rt::bitmap& in_bitmap) {
            // A picture that cannot be loaded is left out.
            if (!alive || in_bitmap.empty() || !group_) return;
            auto texture = rt::texture::from_bitmap(rt::bitmap(in_bitmap));
            if (out_picture) out_picture->set_texture(texture);
            else out_picture = util::init_img_using_texture(group_, texture, in_x, in_y, 1);
        },
        true);
}

std::string chapter_clear::share_text() const {
    const std::string text =
        text_of(lang_enum::TXT_SHARE_FIRST) + text_of(lang_enum::TXT_CHAPTER_CLEAR_SHARE) + text_of(lang_enum::TXT_SHARE_END);
    return logic::lang::lang_format::fill(text, {world_name_});
}

// The whole screen, this popup on it, is the shared picture: no picture
// address and no region go with the text.
void chapter_clear::share() {
    if (!act_once()) return;
    logic::event::event_manager::getInstance().share(share_text(), "");
    hide();
    press(btn_share_);
}

void chapter_clear::onHide() {
    popup::onHide();
    ui::popup::popup_queue_drain::pop();
}

bool chapter_clear::clear() {
    picture_life_.end();
    img_page_ = util::clear_img(img_page_);
    img_chapter_ = util::clear_img(img_chapter_);
    txt_chapter_ = util::clear_text(txt_chapter_);
    txt_name_ = util::clear_text(txt_name_);
    txt_pass_ = util::clear_text(txt_pass_);
    btn_close_ = util::clear_btn(btn_close_);
    if (btn_share_) {
        btn_share_->clear();
        btn_share_->remove_from_parent();
        btn_share_.reset();
    }
    return popup::clear();
}

}  // namespace ui::popups::chapter_clear
