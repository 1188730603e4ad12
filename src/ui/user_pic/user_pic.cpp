#include "ui/user_pic/user_pic.h"

#include <utility>

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/image/image_manager.h"
#include "conf.h"
#include "runtime/io/join_path.h"
#include "runtime/io/url_loader.h"
#include "ui/util/gpu/util.h"

namespace ui::user_pic {

using ui::util::gpu::util;

user_pic::user_pic(bool in_is_frame) {
    set_touchable(false);
    if (!in_is_frame) return;
    auto texture = common_lib::image::image_manager::getInstance().get_texture_from_atlas(FRAME_ATLAS, FRAME_TEXTURE);
    if (!texture) return;
    frame_ = util::init_img_using_texture(nullptr, texture, 0, 0);
    util::set_big_scale(frame_.get());
    add_child(frame_);
}

user_pic::~user_pic() { release_owned_texture(); }

bool user_pic::set_pic_using_url(const std::string& in_url, std::shared_ptr<rt::texture> in_default) {
    // Addresses come from server answers: anything but the web would make
    // the loader read a local file of the server's choosing.
    if (!rt::url_loader::is_remote(in_url)) {
        ++request_;
        if (in_default) show_texture(std::move(in_default), false);
        return false;
    }
    return load(in_url, std::move(in_default));
}

bool user_pic::set_pic_using_resource(const std::string& in_name, std::shared_ptr<rt::texture> in_default) {
    const auto path = rt::join_path(conf::cdnurl(), in_name);
    if (!path) {
        ++request_;
        if (in_default) show_texture(std::move(in_default), false);
        return false;
    }
    return load(path->string(), std::move(in_default));
}

bool user_pic::load(const std::string& in_address, std::shared_ptr<rt::texture> in_default) {
    const std::uint64_t request = ++request_;
    rt::liveness_watch life = life_.watch();
    common_lib::file_loader::file_loader::getInstance().load_img(
        in_address, [this, life, request, in_default](const std::string&, const rt::bitmap& in_bitmap) {
            if (life) on_loaded(request, in_bitmap, in_default);
        });
    return true;
}

void user_pic::on_loaded(std::uint64_t in_request, const rt::bitmap& in_bitmap,
                         const std::shared_ptr<rt::texture>& in_default) {
    if (in_request != request_) return;
    if (!in_bitmap.empty()) {
        if (auto texture = rt::texture::from_bitmap(in_bitmap)) {
            show_texture(std::move(texture), true);
            return;
        }
    }
    if (in_default) show_texture(in_default, false);
}

bool user_pic::set_pic_using_bitmap(const rt::bitmap& in_bitmap) {
    if (in_bitmap.empty()) return false;
    auto texture = rt::texture::from_bitmap(in_bitmap);
    if (!texture) return false;
    ++request_;
    return show_texture(std::move(texture), true);
}

bool user_pic::set_pic_using_texture(std::shared_ptr<rt::texture> in_texture) {
    if (!in_texture) return false;
    ++request_;
    return show_texture(std::move(in_texture), false);
}

bool user_pic::show_texture(std::shared_ptr<rt::texture> in_texture, bool in_owned) {
    if (!pic_) {
        const bool framed = frame_ != nullptr;
        pic_ = util::init_img_using_texture(nullptr, in_texture, framed ? PIC_X_IN_FRAME : 0,
                                            framed ? PIC_Y_IN_FRAME : 0);
        add_child_at(pic_, 0);
    } else {
        pic_->set_texture(in_texture);
        pic_->set_visible(true);
    }
    pic_->set_width(PIC_SIZE);
    pic_->set_height(PIC_SIZE);
    release_owned_texture();
    if (in_owned) owned_texture_ = std::move(in_texture);
    return true;
}

void user_pic::release_owned_texture() {
    if (owned_texture_) owned_texture_->dispose();
    owned_texture_.reset();
}

bool user_pic::reset() {
    if (!pic_) return false;
    pic_->set_visible(false);
    return true;
}

bool user_pic::clear() {
    life_.renew();
    // Atlas textures are shared with every other user: only the picture
    // made here is released with its texture.
    frame_ = util::clear_img(frame_, false);
    pic_ = util::clear_img(pic_, false);
    release_owned_texture();
    return true;
}

}  // namespace ui::user_pic
