#pragma once
// Shown once the map's last stage has been cleared: new chapters are on
// their way, the stars collected so far, and what is left to play, a world
// whose stars fall short of the next world's need, or a stage short of
// three stars; or survival mode, entered as the map's survival icon enters it.
#include <cstdint>
#include <memory>

#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/util/gpu/button.h"
#include "ui/util/scale9_btn.h"

namespace ui::popups::chapter_end {

class chapter_end : public popup::gpu::popup {
public:
    // Step B's need when the table has no world above the one found.
    static constexpr std::uint32_t DEFAULT_NEED_STAR = 60;

    chapter_end();
    ~chapter_end() override;

    static void install();

    // Any argument is ignored; searches and fills itself.
    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    // The search of what is left to play; true when something was found.
    bool search();
    void press_stage();
    void press_survival();

    std::int32_t world_index() const { return world_index_; }
    std::int32_t world_level() const { return world_level_; }
    std::int32_t stage_index() const { return stage_index_; }
    std::uint32_t current_star() const { return current_star_; }
    std::uint32_t need_star() const { return need_star_; }
    const std::shared_ptr<rt::text_field>& desc_text() const { return txt_desc_; }
    const std::shared_ptr<rt::text_field>& total_star_text() const { return txt_total_star_; }
    const std::shared_ptr<rt::text_field>& chapter_star_title() const { return txt_chapter_star_title_; }
    const std::shared_ptr<rt::text_field>& chapter_star_text() const { return txt_chapter_star_; }
    const std::shared_ptr<rt::text_field>& chapter_need_text() const { return txt_chapter_need_; }
    const std::shared_ptr<ui::util::scale9_btn>& stage_button() const { return btn_stage_; }
    const std::shared_ptr<ui::util::scale9_btn>& survival_button() const { return btn_survival_; }

protected:
    void init() override;
    void init_contents() override;

private:
    void set_info();
    bool search_short_world();
    bool search_short_stage();

    std::int32_t world_index_ = -1;
    std::int32_t world_level_ = -1;
    std::int32_t stage_index_ = -1;
    std::uint32_t current_star_ = 0;
    std::uint32_t need_star_ = 0;
    std::shared_ptr<rt::image> img_deco_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<rt::text_field> txt_total_star_title_;
    std::shared_ptr<rt::text_field> txt_total_star_;
    std::shared_ptr<rt::text_field> txt_chapter_star_title_;
    std::shared_ptr<rt::text_field> txt_chapter_star_;
    std::shared_ptr<rt::text_field> txt_chapter_need_;
    std::shared_ptr<ui::util::scale9_btn> btn_stage_;
    std::shared_ptr<ui::util::scale9_btn> btn_survival_;
    std::shared_ptr<ui::util::gpu::button> btn_close_;
};

}  // namespace ui::popups::chapter_end
