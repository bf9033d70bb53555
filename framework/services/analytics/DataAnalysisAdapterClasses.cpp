/*
 * Binds five adapter classes to the text keys they are looked up by. A key does not follow its C++
 * name, so renaming a class must leave the key alone for existing configuration records.
 */
#include "framework/services/analytics/DataAnalysisAdapterClasses.h"

#include "framework/services/analytics/AppsflyerDataAdapter.h"
#include "framework/services/analytics/DataAnalysisAdapters.h"

namespace Morvik {

void RegisterDataAnalysisAdapterClasses(engine::ClassRegistry<IDataAnalysisAdapter>& registry) {
    registry.register_class<AppsflyerDataAdapter>("Morvik.AppsflyerDataAdapter");
    registry.register_class<TalkingDataAdapter>("Morvik.TalkingDataAdapter");
    registry.register_class<GASdkAdapter>("Morvik.GASdkAdapter");
    registry.register_class<EmbedSDKAdapter>("Morvik.EmbedSDKAdapter");
    registry.register_class<UmengAdapter>("Morvik.UmengAdapter");
}

}  // namespace Morvik
