#pragma once
// What both rows of the achievement popup share (544 x 131): the panel,
// the name "[{0}]", the condition text, the rewards of the level shown and
// one shared place that holds exactly one of the gauge, the take button
// and the complete mark. A row skips its refresh while the list is being
// flung and is filled when the fling ends.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "logic/reward/reward_detail_data.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/gpu/list/list_item.h"
#include "ui/popups/achievement/gauge.h"
#include "ui/popups/achievement/reward_list.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::achievement {

class item_abstract : public ui::gpu::list::list_item, public std::enable_shared_from_this<item_abstract> {
public:
    static constexpr double WIDTH = 544;
    static constexpr double HEIGHT = 131;
    // Whether the list is in a fast fling.
    using fling_fn = std::function<bool()>;

    item_abstract(std::shared_ptr<rt::texture_atlas> in_atlas, fling_fn in_is_flinging)
        : list_item(std::move(in_atlas)), is_flinging_(std::move(in_is_flinging)) {}

    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }
    bool clear() override;
    // The data's index, -1 without data.
    virtual std::int32_t achievement_index() const = 0;

    const std::shared_ptr<rt::text_field>& name_text() const { return txt_name_; }
    const std::shared_ptr<rt::text_field>& desc_text() const { return txt_desc_; }
    const std::shared_ptr<ui::util::gpu::text_button>& take_button() const { return btn_take_; }
    const std::shared_ptr<gauge>& progress() const { return gauge_; }
    const std::shared_ptr<rt::container>& complete_mark() const { return complete_; }
    const std::shared_ptr<reward_list>& rewards() const { return reward_list_; }

protected:
    enum class place { gauge, take, complete };

    void init() override;
    bool is_flinging() const { return is_flinging_ && is_flinging_(); }
    void fill(const std::string& in_name, const std::string& in_desc,
              const std::vector<logic::reward::reward_detail_data>& in_rewards);
    void show_place(place in_place);
    virtual void on_take() = 0;

    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::text_field> txt_name_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<reward_list> reward_list_;
    std::shared_ptr<gauge> gauge_;
    std::shared_ptr<ui::util::gpu::text_button> btn_take_;
    std::shared_ptr<rt::container> complete_;

private:
    fling_fn is_flinging_;
};

}  // namespace ui::popups::achievement
