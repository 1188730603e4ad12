#pragma once
// The font of each role of text: a font name for text fields of the GPU
// display tree, a font type for classic text. Body text, titles and
// numbers take the platform's text font (type 1), or "arial" (type 0)
// when it has none.
#include <string>

namespace common_lib::font {

class font_finder {
public:
    static font_finder& getInstance();

    font_finder(const font_finder&) = delete;
    font_finder& operator=(const font_finder&) = delete;

    std::string string_font_gpu() const;
    std::string title_font_gpu() const;
    std::string number_font_gpu() const;
    // The text font with no fallback: "" while type 1 has no name.
    std::string name_font_gpu() const;
    unsigned string_font_classic() const;
    unsigned title_font_classic() const;
    unsigned number_font_classic() const;
    unsigned name_font_classic() const;

private:
    font_finder() = default;

    static std::string text_font_name();
    static unsigned text_font_type();
};

}  // namespace common_lib::font
