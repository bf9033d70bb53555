#pragma once
namespace Morvik {

struct EngineDefine {
    // Stored preference that switches vibration (vibrate while > 0; default 1).
    static constexpr const char* BUZZ_STATE = "BuzzState";
};

}  // namespace Morvik
