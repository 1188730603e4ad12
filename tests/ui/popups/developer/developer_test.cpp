// The developers' popup is a debug tool: only a build with the debug tools
// has a class for its kind.
#include <gtest/gtest.h>

#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/developer/developer.h"
#include "ui/popups/option/option_popups.h"

namespace {

using ui::popup::gpu::popup_enums;
using ui::popup::gpu::popup_factory;

TEST(developer_popup_test, its_kind_has_a_class_only_with_the_debug_tools) {
    ui::popups::option::option_popups::install();
    const auto made = popup_factory::getInstance().make_popup(popup_enums::POPUP_DEVELOPER);
#ifdef KOLU_DEBUG_TOOLS
    EXPECT_TRUE(std::dynamic_pointer_cast<ui::popups::developer::developer>(made));
#else
    EXPECT_EQ(made, nullptr);
#endif
}

}  // namespace
