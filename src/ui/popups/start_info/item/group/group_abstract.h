#pragma once
// A titled row of three item slots in the start information's slot bar:
// a tab on the left names the row's item type, a framed band on the right
// holds the slots. It fills and pops its slots as every slot row does.
#include <cstdint>
#include <memory>

#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/popups/survival_start_info/item/group/group_abstract.h"
#include "ui/util/scale9_image.h"

namespace ui::popups::start_info::item::group {

class group_abstract : public survival_start_info::item::group::group_abstract {
public:
    static constexpr std::size_t SLOT_COUNT = 3;

    group_abstract(const std::shared_ptr<rt::texture_atlas>& in_atlas, std::uint32_t in_type);

    // Also lets the backgrounds and the title go. True.
    bool clear() override;

    const std::shared_ptr<rt::text_field>& title() const { return txt_title_; }
    const std::shared_ptr<ui::util::scale9_image>& tab() const { return img_left_; }
    const std::shared_ptr<ui::util::scale9_image>& band() const { return img_right_; }

protected:
    // The tab's title, written top to bottom.
    void set_title(const std::string& in_text);

private:
    std::shared_ptr<ui::util::scale9_image> img_right_;
    std::shared_ptr<ui::util::scale9_image> img_left_;
    std::shared_ptr<rt::text_field> txt_title_;
};

}  // namespace ui::popups::start_info::item::group
