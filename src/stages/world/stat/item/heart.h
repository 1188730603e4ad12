#pragma once
// The stat bar's hearts: the count drawn on the heart and, beside it, the
// time to the next heart or the word for full; while hearts are unlimited,
// the remaining period in cyan on the unlimited heart. It follows the heart
// manager from its first refresh on, also while the bar is hidden.
#include "stages/world/stat/item/stat_item.h"

namespace stages::world::stat::item {

class heart : public stat_item {
public:
    static constexpr const char* ACTION = "stat_heart";
    static constexpr std::uint32_t NORMAL_COLOR = 0x291A09;
    static constexpr std::uint32_t INFINITE_COLOR = 0x23C6C1;
    static constexpr double COUNT_SIZE = 28;

    bool refresh() override;
    void onClick() override;
    // One state of the heart manager {heart, max_heart, time, unlimited_time}.
    void on_heart_info(const rt::payload& in_info);

    const std::shared_ptr<rt::text_field>& txt_count() const { return txt_count_; }
    bool is_infinite() const { return is_infinite_; }

protected:
    void init_img() override;
    void init_desc_txt() override;
    rt::h_align desc_align() const override { return rt::h_align::left; }

private:
    std::shared_ptr<rt::text_field> txt_count_;
    bool is_infinite_ = false;
    rt::subscription heart_listener_;
};

}  // namespace stages::world::stat::item
