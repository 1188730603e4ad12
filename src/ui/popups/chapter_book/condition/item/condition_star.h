#pragma once
// The star row: the stars collected in the previous world against the
// stars the locked world needs; when short, the shortage box under it
// points to where more stars are to be had.
#include "ui/popups/chapter_book/condition/item/condition_abstract.h"
#include "ui/popups/chapter_book/condition/item/star_lack.h"

namespace ui::popups::chapter_book::condition::item {

class condition_star : public condition_abstract {
public:
    condition_star();

    void init(const std::shared_ptr<rt::texture_atlas>& in_atlas) override;
    bool set_info(std::int32_t in_world_level, double in_current, double in_need) override;
    bool clear() override;

    rt::image* star() const { return img_star_.get(); }
    rt::image* star_fail() const { return img_star_fail_.get(); }
    star_lack* lack() const { return star_lack_.get(); }

protected:
    void init_icon(const std::shared_ptr<rt::texture_atlas>& in_atlas) override;

private:
    std::shared_ptr<rt::image> img_star_;
    std::shared_ptr<rt::image> img_star_fail_;
    std::shared_ptr<star_lack> star_lack_;
};

}  // namespace ui::popups::chapter_book::condition::item
