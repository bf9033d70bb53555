#pragma once
// The coupon panels' ids in the credit panels' numbering, and their layouts.
namespace Morvik {

enum class CreditCouponUIID {
    CreditCouponPanel = 400026,
    CreditCouponRulePanel = 400027,
    CreditCouponGetMoneyPanel = 400028,
};

inline constexpr const char* CREDIT_COUPON_PANEL_PATH = "CreditPanels_Blue/CreditCouponPanel/CreditCouponPanel";
inline constexpr const char* CREDIT_COUPON_RULE_PANEL_PATH =
    "CreditPanels_Blue/CreditCouponRulePanel/CreditCouponRulePanel";
inline constexpr const char* CREDIT_COUPON_GET_MONEY_PANEL_PATH =
    "CreditPanels_Blue/CreditCouponGetMoneyPanel/CreditCouponGetMoneyPanel";

}  // namespace Morvik
