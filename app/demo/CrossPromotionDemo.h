#pragma once
// A look at the cross-promotion panel over a sample app list.
#include "engine/scene/Runtime.h"

namespace Tallowin::App {

void ShowCrossPromotionDemo(engine::Runtime& runtime);

}  // namespace Tallowin::App
