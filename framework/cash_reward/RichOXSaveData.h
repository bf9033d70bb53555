#pragma once
// The cash-reward SDK's user id, kept across runs in its own save file.
#include <string>
#include <string_view>

#include "framework/core/persistence/DataClassHandler.h"
#include "framework/core/persistence/FieldTable.h"

namespace Morvik {

class RichOXSaveData : public IDataClass {
public:
    static constexpr std::string_view TYPE_NAME = "Morvik.RichOXSaveData";
    RichOXSaveData();

    std::string userId;

    void InitWithEmptyData() override;
    void SetUserId(const std::string& id);

    static const FieldTable<RichOXSaveData>& Fields();
};

class RichOXSaveDataHandler : public DataClassHandler<RichOXSaveData> {
public:
    static inline DataDirtyRecorder s_Recorder;
    // Loads the record and saves it automatically from now on.
    RichOXSaveDataHandler();
};

}  // namespace Morvik
