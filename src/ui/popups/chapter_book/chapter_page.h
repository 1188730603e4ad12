#pragma once
// The chapter book's left page: the world's picture, its chapter number,
// name and description, and a lock over the picture while the world
// cannot be entered yet.
#include <cstdint>
#include <memory>

#include "logic/world/data/world_data.h"
#include "runtime/core/liveness.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/render/bitmap.h"
#include "runtime/text/text_field.h"

namespace ui::popups::chapter_book {

class chapter_page : public rt::container {
public:
    static constexpr double PICTURE_X = 36;
    static constexpr double PICTURE_Y = 96;

    chapter_page();
    ~chapter_page() override;

    void init();
    // False for a missing record.
    bool set_info(const logic::world::data::world_data* in_world, bool in_is_enable_enter);
    bool clear();

    std::int32_t world_index() const { return world_index_; }
    const std::shared_ptr<rt::image>& picture() const { return img_world_; }
    const std::shared_ptr<rt::image>& lock() const { return img_lock_; }
    const std::shared_ptr<rt::text_field>& chapter_text() const { return txt_chapter_; }
    const std::shared_ptr<rt::text_field>& name_text() const { return txt_name_; }
    const std::shared_ptr<rt::text_field>& desc_text() const { return txt_desc_; }

private:
    void on_picture(const rt::bitmap& in_bitmap);
    void refresh_lock();

    std::shared_ptr<rt::image> img_world_;
    std::shared_ptr<rt::image> img_lock_;
    std::shared_ptr<rt::text_field> txt_chapter_;
    std::shared_ptr<rt::text_field> txt_name_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::int32_t world_index_ = -1;
    bool is_enable_enter_ = false;
    rt::liveness picture_life_;
};

}  // namespace ui::popups::chapter_book
