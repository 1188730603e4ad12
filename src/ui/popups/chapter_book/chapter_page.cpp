/*
 * Fills the page's texts at once and its picture later, when the loader delivers it. Each filling
 * renews a liveness mark and starts a load, whose callback acts only while its watch holds. The
 * lock depends on both the picture and the entry flag, so filling and arrival end in the same
 * refresh. init must come first, since it creates the texts and the lock.
 */
#include "ui/popups/chapter_book/chapter_page.h"

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/world/info/world_info_manager.h"
#include "runtime/display/texture.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::chapter_book {

namespace {
using common_lib::image::image_manager;
using ui::util::gpu::util;
constexpr double PAGE_WIDTH = 300;
constexpr double PICTURE_WIDTH = 280;
constexpr double PICTURE_HEIGHT = 210;
constexpr std::uint32_t TITLE_COLOR = 0x6B4226;
constexpr std::uint32_t TEXT_COLOR = 0x4A2C1A;
}  // namespace

chapter_page::chapter_page() = default;

// The load callback keeps a raw this; ending the life makes it find a dead watch instead of
// touching a destroyed page.
chapter_page::~chapter_page() { picture_life_.end(); }

void chapter_page::init() {
    const auto& fonts = common_lib::font::font_finder::getInstance();
    auto me = self<rt::container>();
    txt_chapter_ = util::init_text(me, 10, 28, PAGE_WIDTH, 52, 40, TITLE_COLOR, fonts.title_font_gpu(),
                                   rt::h_align::center, rt::v_align::center);
    txt_name_ = util::init_text(me, 10, 318, PAGE_WIDTH, 46, 34, TITLE_COLOR, fonts.title_font_gpu(), rt::h_align::center,
                                rt::v_align::center);
    txt_desc_ = util::init_text(me, 20, 370, PAGE_WIDTH - 20, 150, 24, TEXT_COLOR, fonts.string_font_gpu(),
                                rt::h_align::center, rt::v_align::top);
    // The lock is stored at half size, like the common widgets.
    img_lock_ = util::init_img_using_texture(
        me, image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_COMMON, "etc/lock"));
    if (img_lock_) {
        util::set_big_scale(img_lock_.get());
        // Centres the lock on the picture area: for a lock 80 wide, x is 36 + (280 - 80) / 2 =
        // 136.
        img_lock_->set_position(PICTURE_X + (PICTURE_WIDTH - img_lock_->width()) / 2,
                                PICTURE_Y + (PICTURE_HEIGHT - img_lock_->height()) / 2);
    }
}

bool chapter_page::set_info(const logic::world::data::world_data* in_world, bool in_is_enable_enter) {
    if (!in_world) return false;
    world_index_ = in_world->index();
    is_enable_enter_ = in_is_enable_enter;
    // Renewed before the watch is taken, so that the new load watches the present life. The book
    // refills on gold changes, so this can run many times for one page.
    picture_life_.renew();
    rt::liveness_watch alive = picture_life_.watch();
    common_lib::file_loader::file_loader::getInstance().load_img(
        conf::cdnurl() + logic::enums::IMG_BASE_PATH + "popups/chapter_book/img/" + in_world->img_filename() + ".png",
        [this, alive](const std::string&, const rt::bitmap& in_bitmap) {
            if (alive) on_picture(in_bitmap);
        },
        true);
    // A negative index has no record to look up, so the level becomes -1 and the chapter text
    // shows that number.
    const std::int32_t level =
        0 <= world_index_ ? logic::world::info::world_info_manager::getInstance().get_level(world_index_) : -1;
    if (txt_chapter_)
        txt_chapter_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_CHAPTER) + " " + std::to_string(level));
    if (txt_name_) txt_name_->set_text(in_world->name());
    if (txt_desc_) txt_desc_->set_text(in_world->desc());
    refresh_lock();
    return true;
}

void chapter_page::on_picture(const rt::bitmap& in_bitmap) {
    // A picture that cannot be loaded leaves the page with its lock.
    if (in_bitmap.empty()) return;
    // The loader lends the bitmap by const reference, so the texture is given a copy.
    auto texture = rt::texture::from_bitmap(rt::bitmap(in_bitmap));
    // A later picture replaces the texture of the image already there, which keeps its place among
    // the children.
    if (img_world_) {
        img_world_->set_texture(texture);
    } else {
        img_world_ = util::init_img_using_texture(self<rt::container>(), texture, PICTURE_X, PICTURE_Y, 0);
    }
    refresh_lock();
}

// The lock shows until the picture is there, then only while the world
// cannot be entered.
void chapter_page::refresh_lock() {
    if (img_lock_ && img_world_) img_lock_->set_visible(!is_enable_enter_);
}

bool chapter_page::clear() {
    // Ended first, or a late picture would build a new image on the cleared page.
    picture_life_.end();
    img_world_ = util::clear_img(img_world_);
    img_lock_ = util::clear_img(img_lock_, false);
    txt_chapter_ = util::clear_text(txt_chapter_);
    txt_name_ = util::clear_text(txt_name_);
    txt_desc_ = util::clear_text(txt_desc_);
    return true;
}

}  // namespace ui::popups::chapter_book
