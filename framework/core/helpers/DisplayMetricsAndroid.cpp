#include "framework/core/helpers/DisplayMetricsAndroid.h"

#include "engine/scene/Runtime.h"

namespace Morvik {

DisplayMetricsAndroid::Reader DisplayMetricsAndroid::s_Reader;
AndroidDisplayMetrics DisplayMetricsAndroid::s_Values;
bool DisplayMetricsAndroid::s_Read = false;

void DisplayMetricsAndroid::SetReader(Reader reader) {
    s_Reader = std::move(reader);
    s_Values = {};
    s_Read = false;
}

bool DisplayMetricsAndroid::IsAndroid() {
    engine::Runtime* runtime = engine::Runtime::current();
    return runtime && runtime->application().platform() == "Android";
}

const AndroidDisplayMetrics& DisplayMetricsAndroid::Values() {
    if (!s_Read && IsAndroid()) {
        s_Read = true;
        if (s_Reader) s_Values = s_Reader();
    }
    return s_Values;
}

}  // namespace Morvik
