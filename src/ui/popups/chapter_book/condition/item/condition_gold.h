#pragma once
// The gold row: the gold normal entry costs against the player's gold,
// with a shortage line under it when there is too little.
#include "runtime/text/text_field.h"
#include "ui/popups/chapter_book/condition/item/condition_abstract.h"

namespace ui::popups::chapter_book::condition::item {

class condition_gold : public condition_abstract {
public:
    static constexpr std::uint32_t LACK_COLOR = 0xAB232F;

    condition_gold();

    void init(const std::shared_ptr<rt::texture_atlas>& in_atlas) override;
    bool set_info(std::int32_t in_world_level, double in_current, double in_need) override;
    bool clear() override;

    const std::shared_ptr<rt::text_field>& lack_text() const { return txt_lack_; }

protected:
    void init_icon(const std::shared_ptr<rt::texture_atlas>& in_atlas) override;

private:
    std::shared_ptr<rt::image> img_gold_;
    std::shared_ptr<rt::text_field> txt_lack_;
};

}  // namespace ui::popups::chapter_book::condition::item
