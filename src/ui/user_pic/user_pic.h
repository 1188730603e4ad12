#pragma once
// A player's picture, shown 80 x 80 whatever the size of its texture,
// optionally inside the round frame (the picture then sits at 9, 10 under
// it). Rows and popups place it and refill it when they show another
// player. Pictures by address come through the file loader's cache; the
// widget shows only the picture asked for last, and one that arrives after
// clear() or after a newer request is ignored. Not touchable.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/core/liveness.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/render/bitmap.h"

namespace ui::user_pic {

class user_pic : public rt::container {
public:
    static constexpr double PIC_SIZE = 80;
    static constexpr double PIC_X_IN_FRAME = 9;
    static constexpr double PIC_Y_IN_FRAME = 10;
    static constexpr const char* FRAME_ATLAS = "common";
    static constexpr const char* FRAME_TEXTURE = "etc/pic_frame";

    // The frame is left out when it is not asked for or its texture is missing.
    explicit user_pic(bool in_is_frame = true);
    ~user_pic() override;

    // A picture from the web: only an absolute http or https address is
    // fetched. A refused address (false) or a picture that cannot be loaded
    // shows in_default when one is given, else leaves the widget as it was.
    bool set_pic_using_url(const std::string& in_url, std::shared_ptr<rt::texture> in_default = nullptr);
    // A picture file below the resource root, named by a server answer (the
    // staff's messages); a name that would leave the root is refused like
    // an address.
    bool set_pic_using_resource(const std::string& in_name, std::shared_ptr<rt::texture> in_default = nullptr);
    // The widget owns the texture it makes of the bitmap; false when none can be made.
    bool set_pic_using_bitmap(const rt::bitmap& in_bitmap);
    // A texture the caller keeps owning; false on null.
    bool set_pic_using_texture(std::shared_ptr<rt::texture> in_texture);

    // Hides the picture (the frame stays); false before any picture.
    bool reset();
    // Releases the frame and the picture; true.
    bool clear();

    const std::shared_ptr<rt::image>& frame() const { return frame_; }
    const std::shared_ptr<rt::image>& pic() const { return pic_; }

private:
    bool load(const std::string& in_address, std::shared_ptr<rt::texture> in_default);
    void on_loaded(std::uint64_t in_request, const rt::bitmap& in_bitmap, const std::shared_ptr<rt::texture>& in_default);
    // Shows the texture; with in_owned the widget disposes it when it is replaced or cleared.
    bool show_texture(std::shared_ptr<rt::texture> in_texture, bool in_owned);
    void release_owned_texture();

    std::shared_ptr<rt::image> frame_;
    std::shared_ptr<rt::image> pic_;
    std::shared_ptr<rt::texture> owned_texture_;
    // Every new picture request takes the next number; an answer for an
    // older one is ignored.
    std::uint64_t request_ = 0;
    // Held weakly by the loader's callbacks; clear() replaces it.
    rt::liveness life_;
};

}  // namespace ui::user_pic
