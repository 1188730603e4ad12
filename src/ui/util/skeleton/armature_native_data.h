#pragma once
// The classic display list's twin of armature_data. Both trees are made of
// the same display objects here, so the twin is the same record.
#include "ui/util/skeleton/armature_data.h"

namespace ui::util::skeleton {

using armature_native_data = armature_data;

}  // namespace ui::util::skeleton
