#pragma once
// The reward panel of the level-up popup: a title over the rubies and gold
// a costume level-up pays.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"

namespace ui::popups::levelup {

class reward : public rt::container {
public:
    explicit reward(const std::shared_ptr<rt::texture>& in_bg);

    // Fills the ruby and gold counts; true.
    bool set_info();
    // Releases its pictures and texts; true.
    bool clear();

    const std::shared_ptr<rt::text_field>& txt_ruby() const { return txt_ruby_; }
    const std::shared_ptr<rt::text_field>& txt_gold() const { return txt_gold_; }

private:
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::image> img_ruby_;
    std::shared_ptr<rt::text_field> txt_ruby_;
    std::shared_ptr<rt::image> img_gold_;
    std::shared_ptr<rt::text_field> txt_gold_;
};

}  // namespace ui::popups::levelup
