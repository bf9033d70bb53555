/*
 * Leaves the given registry unchanged, so no adapter class is registered here.
 */
#include "framework/services/DataAnalysisAdapterClasses.h"

namespace Morvik {

void RegisterDataAnalysisAdapterClasses(engine::ClassRegistry<IDataAnalysisAdapter>& /*registry*/) {}

}  // namespace Morvik
