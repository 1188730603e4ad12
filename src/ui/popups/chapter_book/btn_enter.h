#pragma once
// The normal-entry button of the chapter book: a nine-slice button with a
// centred label.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"
#include "ui/util/scale9_btn.h"

namespace ui::popups::chapter_book {

class btn_enter : public rt::container {
public:
    static constexpr double WIDTH = 260;
    static constexpr double HEIGHT = 84;

    using click_fn = std::function<void()>;

    btn_enter(std::shared_ptr<rt::texture> in_texture, click_fn in_on_click);
    ~btn_enter() override;

    // Builds the button once the widget is owned.
    virtual void init();

    void set_font_info(std::uint32_t in_color, double in_size);
    void set_text(const std::string& in_text);
    bool clear();

    const std::shared_ptr<rt::text_field>& label() const { return txt_; }
    const std::shared_ptr<ui::util::scale9_btn>& button() const { return btn_; }

protected:
    std::shared_ptr<rt::texture> texture_;
    click_fn on_click_;
    std::shared_ptr<rt::text_field> txt_;
    std::shared_ptr<ui::util::scale9_btn> btn_;
};

// The instant-entry button: the same button with the label on its left,
// a ruby and the price on its right.
class btn_enter_force : public btn_enter {
public:
    btn_enter_force(std::shared_ptr<rt::texture> in_texture, click_fn in_on_click);

    void init() override;

    // Shows "x" and the whole number of rubies.
    void set_cost(double in_ruby);
    bool clear();

    const std::shared_ptr<rt::text_field>& cost_text() const { return txt_cost_; }
    const std::shared_ptr<rt::image>& ruby() const { return img_ruby_; }

private:
    std::shared_ptr<rt::image> img_ruby_;
    std::shared_ptr<rt::text_field> txt_cost_;
};

}  // namespace ui::popups::chapter_book
