#pragma once
// The built-in UI effects of materials, by shader name. A graphic whose
// material names one draws through its mesh, and the effect rewrites the
// mesh from the material's properties:
//   "UI/ColorFade"    vertex colours times "_Color"
//   "UI/Progress"     only the part left of "_Progress" (0 to 1) of the width
//   "UI/ProgressTint" vertex colours times white blended toward "_Color" by
//                     "_Progress" (0 untouched, 1 the whole tint)
//   "UI/Wipe"         a round hole in the middle, radius "_Radium": 0.46 or
//                     more opens the whole rectangle, 0 or less none of it
//   "UI/HoleOverlay"  a hole at "_CenterX", "_CenterY" (0 to 1 across the
//                     rectangle from the bottom-left) with half-sizes
//                     "_Width", "_Height" (fractions too); "_Shape" 1 is
//                     an ellipse, else a rectangle
#include "engine/platform/Math.h"
#include "engine/render/scene/Mesh.h"

namespace engine {

class Material;

bool has_builtin_effect(const Material& material);
void apply_material_effect(const Material& material, VertexHelper& vh);

// Cuts the mesh to the side x <= max_x (keep_below) or x >= max_x of a vertical line.
void clip_mesh_x(VertexHelper& vh, float x, bool keep_below);

}  // namespace engine
