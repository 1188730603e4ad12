#pragma once
// Where text sits in its box.
namespace rt {

enum class h_align { left, center, right };
enum class v_align { top, center };

}  // namespace rt
