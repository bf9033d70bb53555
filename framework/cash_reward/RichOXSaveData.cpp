#include "framework/cash_reward/RichOXSaveData.h"

#include "engine/scene/Runtime.h"

namespace Morvik {

RichOXSaveData::RichOXSaveData() { SetDirtyRecorder(&RichOXSaveDataHandler::s_Recorder); }

void RichOXSaveData::InitWithEmptyData() {
    userId.clear();
    SetDataDirty();
}

void RichOXSaveData::SetUserId(const std::string& id) {
    userId = id;
    SetDataDirty();
}

const FieldTable<RichOXSaveData>& RichOXSaveData::Fields() {
    static const FieldTable<RichOXSaveData> table{{"userId", &RichOXSaveData::userId}};
    return table;
}

RichOXSaveDataHandler::RichOXSaveDataHandler() {
    Unload();
    Load();
    if (engine::Runtime::current()) EnableAutoSave();
}

}  // namespace Morvik
