/*
 * Builds a new handler object for each factory call, and answers the tips and activity questions
 * through whichever handler AdsInterHandler::Current() gives at that moment. Nothing is stored
 * here, so a replaced handler takes effect on the next call.
 */
#include "game/start/RemoteConfHandlers.h"

#include "game/features/adsettings/AdRemoteHandlers.h"
#include "game/features/servercoin/ServerCoinStepHandler.h"

namespace Tallowin::Game {

std::shared_ptr<Morvik::CreditRCHandler> GameRCHandlers::MakeServerCoinStepHandler() {
    return std::make_shared<ServerCoinStepHandler>();
}
std::shared_ptr<Morvik::CreditRCHandler> GameRCHandlers::MakeShowInterPictureHandler() {
    return std::make_shared<ShowInterPictureHandler>();
}
std::shared_ptr<Morvik::CreditRCHandler> GameRCHandlers::MakeAdsInterHandler() {
    return std::make_shared<AdsInterHandler>();
}
std::shared_ptr<Morvik::CreditRCHandler> GameRCHandlers::MakeIOSRcHandler() { return std::make_shared<IOSRcHandler>(); }

void AdsInterTipsHooks::PlayBoostCloseInter() {
    // The local shared_ptr keeps the handler alive until the call returns, even if its owner lets
    // go of it meanwhile.
    if (auto handler = AdsInterHandler::Current()) handler->PlayBoostCloseInter();
}
void AdsInterTipsHooks::PlayPackCloseInter() {
    if (auto handler = AdsInterHandler::Current()) handler->PlayPackCloseInter();
}

bool AdsInterActivitySwitches::GetSevenActivity() {
    auto handler = AdsInterHandler::Current();
    // The test stops at a null handler, which therefore reads as switched off.
    return handler && handler->GetSevenActivity();
}
bool AdsInterActivitySwitches::GetPhoneActivity() {
    auto handler = AdsInterHandler::Current();
    return handler && handler->GetPhoneActivity();
}

}  // namespace Tallowin::Game
