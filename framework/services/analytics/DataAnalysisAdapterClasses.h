#pragma once
// The analytics adapter classes a configuration record may name, each under
// its full class name ("Morvik.GASdkAdapter").
#include "engine/scene/ClassRegistry.h"
#include "framework/services/analytics/IDataAnalysisAdapter.h"

namespace Morvik {

void RegisterDataAnalysisAdapterClasses(engine::ClassRegistry<IDataAnalysisAdapter>& registry);

}  // namespace Morvik
