#pragma once
// The first clear of a world's boss stage: the chapter's number, name and
// picture on the open book, "passed", and a button that shares the news
// with the whole screen as its picture. It comes from the popup queue and
// pops the queue again when it has gone, so the next queued popup follows.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/core/liveness.h"
#include "runtime/display/image.h"
#include "runtime/render/bitmap.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::chapter_book {
class btn_enter;
}

namespace ui::popups::chapter_clear {

class chapter_clear : public popup::gpu::popup {
public:
    chapter_clear();
    ~chapter_clear() override;

    static void install();

    // Keeps a world index given, shows and fills itself.
    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    // The text shared: the greeting, the clear line and the sign-off, with
    // the world's name in the first "{0}".
    std::string share_text() const;
    // The share button's press.
    void share();

    std::int32_t world_index() const { return world_index_; }
    const std::string& world_name() const { return world_name_; }
    const std::shared_ptr<rt::text_field>& chapter_text() const { return txt_chapter_; }
    const std::shared_ptr<rt::text_field>& name_text() const { return txt_name_; }
    const std::shared_ptr<rt::text_field>& pass_text() const { return txt_pass_; }
    const std::shared_ptr<rt::image>& page_picture() const { return img_page_; }
    const std::shared_ptr<rt::image>& chapter_picture() const { return img_chapter_; }
    const std::shared_ptr<ui::util::gpu::button>& close_button() const { return btn_close_; }

protected:
    void init() override;
    void init_contents() override;
    void onHide() override;

private:
    void set_info();
    void load_picture(const std::string& in_name, std::shared_ptr<rt::image>& out_picture, double in_x, double in_y);

    std::int32_t world_index_ = 0;
    std::string world_name_;
    std::shared_ptr<rt::image> img_page_;
    std::shared_ptr<rt::image> img_chapter_;
    std::shared_ptr<rt::text_field> txt_chapter_;
    std::shared_ptr<rt::text_field> txt_name_;
    std::shared_ptr<rt::text_field> txt_pass_;
    std::shared_ptr<ui::util::gpu::button> btn_close_;
    std::shared_ptr<chapter_book::btn_enter> btn_share_;
    rt::liveness picture_life_;
};

}  // namespace ui::popups::chapter_clear
