#pragma once
// The message of a run that ended with the heroine caught.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/text/text_field.h"

namespace stages::game::result::fail::mission {

class fail_msg_gpu : public rt::container {
public:
    static constexpr double WIDTH = 480;
    static constexpr double HEIGHT = 60;

    fail_msg_gpu();

    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    bool clear();
    const std::shared_ptr<rt::text_field>& txt() const { return txt_; }

private:
    std::shared_ptr<rt::text_field> txt_;
};

}  // namespace stages::game::result::fail::mission
