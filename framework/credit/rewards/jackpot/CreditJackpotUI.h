#pragma once
// The jackpot's panel ids and template paths, for the credit panel list.
namespace Morvik::CreditJackpotUI {

inline constexpr int CreditPrizeAddressPanel = 400017;
inline constexpr int CreditGetPiecePanel = 400025;
// The jackpot's own panel: the board, the prizes, more chances and the rules.
inline constexpr int CreditJackpotPanel = 400041;
inline constexpr int CreditCommonPopPanel = 400003;
inline constexpr int CreditPoptipPanel = 400024;
inline constexpr int MaskPanel = 100008;

inline constexpr const char* PRIZE_ADDRESS_PATH = "CreditPanels_Common/CreditPrizeAddressPanel/CreditPrizeAddressPanel";
inline constexpr const char* GET_PIECE_PATH = "CreditPanels_Blue/CreditGetPiecePanel/CreditGetPiecePanel";
inline constexpr const char* JACKPOT_PATH = "CreditPanels_Blue/CreditJackpotPanel/CreditJackpotPanel";

}  // namespace Morvik::CreditJackpotUI
