#pragma once
// The line of advice at the bottom of the tips screen: a 700 x 160 box of
// white text centred both ways.
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/text/text_field.h"

namespace loading::loading_tuto {

class loading_tuto_msg : public rt::container {
public:
    static constexpr double WIDTH = 700;
    static constexpr double HEIGHT = 160;

    loading_tuto_msg();

    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    const std::string& text() const { return text_->text(); }
    void set_text(std::string in_text) { text_->set_text(std::move(in_text)); }

private:
    std::shared_ptr<rt::text_field> text_;
};

}  // namespace loading::loading_tuto
