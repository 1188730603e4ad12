#pragma once
// Under a star row that is not met: which chapter lacks stars, and a
// button to the first stage on that chapter's main path still short of
// three stars. When no such stage is left the button shows the error
// message instead, and the chapter book stays.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::chapter_book::condition::item {

class star_lack : public rt::container {
public:
    static constexpr std::uint32_t COLOR = 0xAB232F;

    star_lack();
    ~star_lack() override;

    void init(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    // For the world of that level, the one that lacks stars.
    bool set_info(std::int32_t in_world_level);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    bool clear();

    std::int32_t world_index() const { return world_index_; }
    std::int32_t stage_index() const { return stage_index_; }
    const std::shared_ptr<rt::text_field>& chapter_text() const { return txt_chapter_; }
    const std::shared_ptr<rt::text_field>& lack_text() const { return txt_lack_; }
    const std::shared_ptr<ui::util::gpu::text_button>& button() const { return btn_get_star_; }
    // The button's press.
    void press();

private:
    std::shared_ptr<rt::text_field> txt_chapter_;
    std::shared_ptr<rt::text_field> txt_lack_;
    std::shared_ptr<ui::util::gpu::text_button> btn_get_star_;
    std::int32_t world_index_ = -1;
    std::int32_t stage_index_ = -1;
};

}  // namespace ui::popups::chapter_book::condition::item
