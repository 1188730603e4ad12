#pragma once
// The closed book of a locked world, opened at its gate: a touch on the
// book opens the chapter book of the same world; the close button or a tap
// beside the book only closes the cover. It pops in, fades out, and goes
// once hidden.
#include <cstdint>
#include <memory>

#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/util/gpu/button.h"

namespace ui::gpu {
class decoration;
}

namespace ui::popups::book_cover {

class book_cover : public popup::gpu::popup {
public:
    static constexpr const char* NEXT_PAGE_FILE = "skeleton_anim/book_cover/next_page";
    static constexpr const char* NEXT_PAGE_ARMATURE = "next_page";

    book_cover();
    ~book_cover() override;

    // Registers the kind with the popup factory.
    static void install();

    // Keeps a world index given, then shows.
    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    std::int32_t world_index() const { return world_index_; }
    const std::shared_ptr<rt::image>& book() const { return img_bg_; }
    const std::shared_ptr<ui::util::gpu::button>& close_button() const { return btn_close_; }
    const std::shared_ptr<rt::text_field>& open_text() const { return txt_open_; }
    const std::shared_ptr<ui::gpu::decoration>& next_page() const { return deco_next_page_; }

protected:
    void init() override;
    void init_contents() override;
    bool init_tween() override;
    void onHide() override;

private:
    void on_touch_book(rt::event& in_event);

    std::int32_t world_index_ = 0;
    std::shared_ptr<ui::util::gpu::button> btn_close_;
    std::shared_ptr<rt::text_field> txt_open_;
    std::shared_ptr<ui::gpu::decoration> deco_next_page_;
    rt::subscription book_touch_;
};

}  // namespace ui::popups::book_cover
