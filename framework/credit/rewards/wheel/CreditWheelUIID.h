#pragma once
// The prize wheel's panel id in the credit panels' numbering, and where its
// layout lives.
namespace Morvik {

enum class CreditWheelUIID { CreditWheelPanel = 400008 };

inline constexpr const char* CREDIT_WHEEL_PANEL_PATH = "CreditPanels_Blue/CreditWheelPanel/CreditWheelPanel";

}  // namespace Morvik
