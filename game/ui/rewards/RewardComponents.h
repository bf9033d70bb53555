#pragma once
// What the composition root calls for the floating rewards, the drifting
// object and the winnings marquee: their components for the game scene and
// the main panel's template, and the marquee's table reader.

namespace Tallowin::Game {

// FlowCtrl, FlowGo, FlotageCtrl, WinningTips, WinningTipsItem.
void RegisterRewardComponents();

}  // namespace Tallowin::Game
