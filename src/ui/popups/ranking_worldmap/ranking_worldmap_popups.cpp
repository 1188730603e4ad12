#include "ui/popups/ranking_worldmap/ranking_worldmap_popups.h"

#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/ranking_worldmap/ranking_worldmap.h"

namespace ui::popups::ranking_worldmap {

void ranking_worldmap_popups::install() {
    using ui::popup::gpu::popup_enums;
    ui::popup::gpu::popup_factory::getInstance().add_kind<ranking_worldmap>(popup_enums::POPUP_RANKING_WORLDMAP);
}

}  // namespace ui::popups::ranking_worldmap
