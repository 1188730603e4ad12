#pragma once
// The title of the tips screen: one line of text with a guide character
// peeking over its top-left corner, Roni for item tips and Popo for card
// tips, drawn at double size from the "common" atlas.
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"

namespace loading::loading_tuto {

class loading_tuto_title : public rt::container {
public:
    static constexpr int TYPE_NONE = -1;
    static constexpr int TYPE_RONI = 0;
    static constexpr int TYPE_POPO = 1;
    static constexpr double TEXT_WIDTH = 352;
    static constexpr double TEXT_HEIGHT = 61;
    static constexpr const char* ATLAS = "common";

    loading_tuto_title();

    // True when the picture changed; false for the type already shown, an
    // unknown type or a picture the atlas does not hold (the old one stays).
    bool set_texture(int in_type);
    int texture_type() const { return type_; }

    const std::string& text() const { return text_->text(); }
    void set_text(std::string in_text) { text_->set_text(std::move(in_text)); }

private:
    std::shared_ptr<rt::text_field> text_;
    std::shared_ptr<rt::image> guide_;
    int type_ = TYPE_NONE;
};

}  // namespace loading::loading_tuto
