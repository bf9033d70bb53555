#include "framework/core/helpers/DisplayMetricsAndroid.h"

#include "engine/scene/Runtime.h"

namespace Morvik {

bool DisplayMetricsAndroid::IsAndroid() {
    engine::Runtime* runtime = engine::Runtime::current();
    return runtime && runtime->application().platform() == "Android";
}

const AndroidDisplayMetrics& DisplayMetricsAndroid::Values() {
    static const AndroidDisplayMetrics none;
    if (!IsAndroid()) return none;
    // The reader read from is held, so a later reader never passes for it.
    static auto* readFrom = new std::shared_ptr<IDisplayMetricsReader>();
    static auto* values = new AndroidDisplayMetrics();
    std::shared_ptr<IDisplayMetricsReader> reader = DisplayMetricsReaderSlot::Get();
    if (reader != *readFrom) {
        *readFrom = reader;
        *values = reader ? reader->Read() : AndroidDisplayMetrics{};
    }
    return *values;
}

}  // namespace Morvik
