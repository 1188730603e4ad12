#include "runtime/render/renderer.h"

#include "runtime/render/texture_source.h"

namespace rt {

// Renderer ids key the uploaded copies kept in texture sources, so they come
// from the same counter as every other key of those handles.
renderer::renderer() : id_(texture_source::new_handle_key()) {}

}  // namespace rt
