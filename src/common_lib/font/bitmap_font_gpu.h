#pragma once
// The two bitmap fonts compiled into the program: the general one and the
// number font of the score pop-ups and the item-slot counts. Each is made
// on its first request and kept; text fields ask for it by its face name.
#include <memory>

#include "runtime/text/bitmap_font.h"

namespace common_lib::font {

class bitmap_font_gpu {
public:
    static constexpr const char* TAG = "bitmap_font_gpu";

    static bitmap_font_gpu& getInstance();

    bitmap_font_gpu(const bitmap_font_gpu&) = delete;
    bitmap_font_gpu& operator=(const bitmap_font_gpu&) = delete;

    // The general font; none when it cannot be made.
    std::shared_ptr<rt::bitmap_font> get_font();
    // The number font; none when it cannot be made. Callers pass its face
    // name as the font name of text fields.
    std::shared_ptr<rt::bitmap_font> get_number_font();

private:
    bitmap_font_gpu() = default;

    // Makes the font from its embedded sheet and descriptor on first use,
    // and registers it with the text renderer on every call.
    static std::shared_ptr<rt::bitmap_font> provide(std::shared_ptr<rt::bitmap_font>& io_font, const char* in_sheet,
                                                    const char* in_descriptor);

    std::shared_ptr<rt::bitmap_font> font_;
    std::shared_ptr<rt::bitmap_font> font_number_;
};

}  // namespace common_lib::font
