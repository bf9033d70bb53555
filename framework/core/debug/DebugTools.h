#pragma once
// The developer tools of a run that is not in release mode (--debug): the
// log copy of DebugLogger (file and screen, as the configuration says) and,
// with screen output, the memory monitor's lines. A release run starts none.
#include "framework/core/app/AppConfig.h"

namespace Morvik {

void StartDebugTools(const AppConfig& config);

}  // namespace Morvik
