#pragma once
// The developers' picture with a close button, a debug tool: it is compiled
// only into builds with the debug tools on. A tap outside the picture
// closes it too. Once hidden it is removed from the popup manager.
#ifdef KOLU_DEBUG_TOOLS
#include <memory>

#include "ui/popup/gpu/popup.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::developer {

class developer : public popup::gpu::popup {
public:
    developer();
    ~developer() override;

    bool clear() override;

    const std::shared_ptr<util::gpu::button>& close_button() const { return btn_close_; }

protected:
    void init() override;
    void init_contents() override;

private:
    void on_close();

    std::shared_ptr<util::gpu::button> btn_close_;
};

}  // namespace ui::popups::developer
#endif
