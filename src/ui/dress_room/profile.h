#pragma once
// The name plate of the room screens: a face in its frame, the room's
// title with the owner's name, and the owner's stars against the stars the
// numbered stages hold so far.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/user_pic/user_pic.h"

namespace ui::dress_room {

class profile : public rt::container {
public:
    static constexpr std::size_t NAME_LENGTH = 10;

    explicit profile(const std::shared_ptr<rt::texture_atlas>& in_atlas);

    bool set_info_name(const std::string& in_name);
    bool set_info_star(std::uint32_t in_star);
    bool set_info_pic(const std::string& in_url);
    // False for no texture.
    bool set_info_pic_using_texture(const std::shared_ptr<rt::texture>& in_texture);
    // False while there is no face.
    bool reset_pic();
    bool clear();

    const std::shared_ptr<rt::text_field>& txt_name() const { return txt_name_; }
    const std::shared_ptr<rt::text_field>& txt_my_star() const { return txt_my_star_; }
    const std::shared_ptr<rt::text_field>& txt_total_star() const { return txt_total_star_; }
    const std::shared_ptr<ui::user_pic::user_pic>& pic() const { return pic_; }

private:
    std::shared_ptr<ui::user_pic::user_pic> pic_;
    std::shared_ptr<rt::image> img_star_;
    std::shared_ptr<rt::text_field> txt_my_star_;
    std::shared_ptr<rt::text_field> txt_total_star_;
    std::shared_ptr<rt::text_field> txt_name_;
};

}  // namespace ui::dress_room
