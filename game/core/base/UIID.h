/*
 * Numbers the game's panels and holds two tables about them: one pairs each id with its name, the
 * other says how the panel is registered. EnumMembers returns the first as a span, and UIIDPanelOf
 * picks a row of the second by using the id's number as the index. The enum and the registration
 * table must therefore keep the same order. Everything here is constexpr, so lookups need no
 * set-up at run time.
 */
#pragma once
// The game's panel ids (0..25) and where each panel's template lies.
#include <array>
#include <span>
#include <string_view>

#include "framework/core/events/EnumNames.h"

namespace Tallowin::Game {

// Each value is also a position in kUIIDPanels. Inserting or renumbering an id in the middle
// shifts the rows that later ids reach, so a new panel goes at the end with the next number, and
// both array sizes of 26 rise with it.
enum class UIID {
    LogoPanel = 0,
    LoadingPanel = 1,
    WorldUIPanel = 2,
    GuideWordsPanel = 3,
    HighlightWorldMaskPanel = 4,
    GuideWordWorldPanel = 5,
    AddressInfoPanel = 6,
    AddressSurePanel = 7,
    WaitUIMaskPanel = 8,
    TipsPanel = 9,
    PersonalCenterPanel = 10,
    WheelPanel = 11,
    WheelBounsPanel = 12,
    OnlinePanel = 13,
    GiftRedeemPanel = 14,
    GiftRedeemTipsPanel = 15,
    RedPacketPanel = 16,
    WareHousePanel = 17,
    MainPanel = 18,
    CropsPanel = 19,
    OrderInfoPanel = 20,
    WithdrawPanel = 21,
    SignTipsPanel = 22,
    PhoneFeeExchangePanel = 23,
    DailySignPanel = 24,
    DailyPhoneSignPanel = 25,
};
// Pairs ids with their names as spelled in the enum. Each row carries its own id, so unlike
// kUIIDPanels this table is not indexed by number here.
inline constexpr std::array<Morvik::EnumMember<UIID>, 26> kUIIDMembers{{
    {UIID::LogoPanel, "LogoPanel"},
    {UIID::LoadingPanel, "LoadingPanel"},
    {UIID::WorldUIPanel, "WorldUIPanel"},
    {UIID::GuideWordsPanel, "GuideWordsPanel"},
    {UIID::HighlightWorldMaskPanel, "HighlightWorldMaskPanel"},
    {UIID::GuideWordWorldPanel, "GuideWordWorldPanel"},
    {UIID::AddressInfoPanel, "AddressInfoPanel"},
    {UIID::AddressSurePanel, "AddressSurePanel"},
    {UIID::WaitUIMaskPanel, "WaitUIMaskPanel"},
    {UIID::TipsPanel, "TipsPanel"},
    {UIID::PersonalCenterPanel, "PersonalCenterPanel"},
    {UIID::WheelPanel, "WheelPanel"},
    {UIID::WheelBounsPanel, "WheelBounsPanel"},
    {UIID::OnlinePanel, "OnlinePanel"},
    {UIID::GiftRedeemPanel, "GiftRedeemPanel"},
    {UIID::GiftRedeemTipsPanel, "GiftRedeemTipsPanel"},
    {UIID::RedPacketPanel, "RedPacketPanel"},
    {UIID::WareHousePanel, "WareHousePanel"},
    {UIID::MainPanel, "MainPanel"},
    {UIID::CropsPanel, "CropsPanel"},
    {UIID::OrderInfoPanel, "OrderInfoPanel"},
    {UIID::WithdrawPanel, "WithdrawPanel"},
    {UIID::SignTipsPanel, "SignTipsPanel"},
    {UIID::PhoneFeeExchangePanel, "PhoneFeeExchangePanel"},
    {UIID::DailySignPanel, "DailySignPanel"},
    {UIID::DailyPhoneSignPanel, "DailyPhoneSignPanel"},
}};
// Overload chosen by the argument's type; the value passed plays no part, and any UIID gives the
// whole table.
constexpr std::span<const Morvik::EnumMember<UIID>> EnumMembers(UIID) { return kUIIDMembers; }

// How a panel is registered: its template path, whether one instance only
// may exist, how many closed ones the panel manager keeps, and whether the
// template comes from an asset bundle.
struct UIIDPanel {
    // Repeats the row's position. UIIDPanelOf does not compare it with the id asked for, so a
    // misplaced row would go unnoticed there.
    UIID id;
    // A view of a string literal, which lives as long as the program; a row built from a temporary
    // string would dangle.
    std::string_view path;
    bool singleton;
    int cacheCount;
    bool assetBundle;
};

// Row n must describe the id with value n: WheelPanel is 11, so UIIDPanelOf reads the twelfth row,
// "WheelPanel/WheelPanel". The lookup has no range check, so an id cast from a number must lie in
// 0..25. The folder in a path need not match the panel's name: SignTipsPanel lies under
// "DailySign/". The rows that come from an asset bundle also keep no closed instance.
inline constexpr std::array<UIIDPanel, 26> kUIIDPanels{{
    {UIID::LogoPanel, "LogoPanel/LogoPanel", true, 0, false},
    {UIID::LoadingPanel, "GamePanel/LoadingPanel", true, 1, false},
    {UIID::WorldUIPanel, "GamePanel/WorldUIPanel", true, 0, false},
    {UIID::GuideWordsPanel, "Guide/GuideWordsPanel", true, 0, false},
    {UIID::HighlightWorldMaskPanel, "Guide/HighlightWorldMaskPanel", true, 0, false},
    {UIID::GuideWordWorldPanel, "Guide/GuideWordWorldPanel", true, 0, false},
    {UIID::AddressInfoPanel, "AddressPanel/AddressInfoPanel", true, 0, false},
    {UIID::AddressSurePanel, "AddressPanel/AddressSurePanel", true, 0, false},
    {UIID::WaitUIMaskPanel, "Guide/WaitUIMaskPanel", true, 0, false},
    {UIID::TipsPanel, "TipsPanel/TipsPanel", true, 1, false},
    {UIID::PersonalCenterPanel, "PersonalCenterPanel/PersonalCenterPanel", true, 1, false},
    {UIID::WheelPanel, "WheelPanel/WheelPanel", true, 1, false},
    {UIID::WheelBounsPanel, "WheelPanel/WheelBounsPanel", true, 1, false},
    {UIID::OnlinePanel, "OnlinePanel/OnlinePanel", true, 1, false},
    {UIID::GiftRedeemPanel, "GiftRedeemPanel/GiftRedeemPanel", true, 1, false},
    {UIID::GiftRedeemTipsPanel, "GiftRedeemPanel/GiftRedeemTipsPanel", true, 1, false},
    {UIID::RedPacketPanel, "RedPacketPanel/RedPacketPanel", true, 1, false},
    {UIID::WareHousePanel, "WareHousePanel/WareHousePanel", true, 1, false},
    {UIID::MainPanel, "MainPanel/MainPanel", true, 1, false},
    {UIID::CropsPanel, "CropsPanel/CropsPanel", true, 1, false},
    {UIID::OrderInfoPanel, "OrderInfoPanel/OrderInfoPanel", true, 1, false},
    {UIID::WithdrawPanel, "WithdrawPanel/WithdrawPanel", true, 1, false},
    {UIID::SignTipsPanel, "DailySign/SignTipsPanel", true, 0, true},
    {UIID::PhoneFeeExchangePanel, "DailySign/PhoneFeeExchangePanel", true, 0, true},
    {UIID::DailySignPanel, "DailySign/DailySignPanel", true, 0, true},
    {UIID::DailyPhoneSignPanel, "DailyPhoneSignPanel/DailyPhoneSignPanel", true, 0, false},
}};

// The registration of a panel id.
constexpr const UIIDPanel& UIIDPanelOf(UIID id) { return kUIIDPanels[static_cast<std::size_t>(id)]; }

}  // namespace Tallowin::Game
