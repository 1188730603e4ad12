#pragma once
// One reward of an achievement level: its icon, drawn 60 by 60, and the
// count "x {0}". The icon starts as the placeholder given (none: the count
// shows alone) and becomes the reward type's own picture when its file
// arrives; an icon that arrives after the item was cleared is dropped.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"

namespace ui::popups::achievement {

class reward_item : public rt::container {
public:
    static constexpr double ICON_SIZE = 60;
    static constexpr double SMALL_COUNT_SIZE = 22;
    static constexpr double LARGE_COUNT_SIZE = 30;

    reward_item(std::uint32_t in_type, std::uint32_t in_count, std::shared_ptr<rt::texture> in_placeholder = nullptr);
    // Made and asking for its icon's file.
    static std::shared_ptr<reward_item> make(std::uint32_t in_type, std::uint32_t in_count,
                                             std::shared_ptr<rt::texture> in_placeholder = nullptr);

    // The single layout: the count stands further right, in the large size.
    void set_alone();
    void clear();

    const std::shared_ptr<rt::image>& icon() const { return icon_; }
    const std::shared_ptr<rt::text_field>& count_text() const { return count_; }
    const std::string& icon_path() const { return path_; }

private:
    void load_icon();
    void on_icon_loaded(const rt::bitmap& in_bitmap);

    std::string path_;
    std::shared_ptr<rt::image> icon_;
    std::shared_ptr<rt::texture> loaded_texture_;
    std::shared_ptr<rt::text_field> count_;
};

}  // namespace ui::popups::achievement
