#pragma once
// The rows of the scene table "ox_scene", in table order. The table lives
// with the game's tables; the composition root fills the slot.
#include <string>
#include <vector>

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

struct OxSceneRow {
    std::string Key;
    std::string OXSceneType;
    std::string IDAndroid;
    int Width = 0;
    int Height = 0;
    std::string Name;  // the title of the scene's page
};

class IOxSceneRows {
public:
    virtual ~IOxSceneRows() = default;
    virtual std::vector<OxSceneRow> Rows() = 0;
};

using OxSceneRowsSlot = ServiceSlot<IOxSceneRows>;

}  // namespace Morvik
