#pragma once
// The reward badge of a toast: the reward's icon, always drawn 37 by 37,
// and "+" with the amount beside it. The icon starts as the shared gold
// picture and is replaced by the reward type's own picture once it loads;
// a picture that never arrives leaves the gold one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"

namespace ui::popups::noti_msg {

class noti_reward : public rt::container {
public:
    static constexpr double ICON_SIZE = 37;
    static constexpr double COUNT_SIZE = 24;

    // The picture path of a reward type, "" when it has none. The rewards
    // feature gives it; until then no badge shows.
    using icon_path_fn = std::function<std::string(std::uint64_t in_reward_type)>;
    static void set_icon_path_lookup(icon_path_fn in_lookup);

    noti_reward();

    // Fills and shows the badge; false (and hidden) for a count of 0 or a
    // reward type without a picture.
    bool set_info(std::uint64_t in_reward_type, std::uint64_t in_count);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Disposes the icon and the count.
    void clear();

    const std::shared_ptr<rt::image>& icon() const { return icon_; }
    const std::shared_ptr<rt::text_field>& count_text() const { return count_; }

private:
    void on_icon_loaded(const rt::bitmap& in_bitmap);

    std::shared_ptr<rt::image> icon_;
    std::shared_ptr<rt::text_field> count_;
    // The icon of the reward type, made here and released with the badge.
    std::shared_ptr<rt::texture> loaded_texture_;
    // Only the picture asked for last may land.
    std::string wanted_path_;
};

}  // namespace ui::popups::noti_msg
