/*
 * Connects game code to ads, permissions, remote configuration, toasts, vibration and stored
 * preferences. Rewarded ads first pass a readiness check, then share one display routine that
 * settles reward or failure when the ad service reports back. Remote configuration is fetched in
 * two stages: a request is built from checked path segments, then sent, and its reply is reduced
 * to a single value or a failure callback. Callbacks may be left empty, as they are tested before
 * being run here.
 */
#include "framework/core/helpers/CustomExtensions.h"

#include <cmath>

#include "engine/net/UrlEncode.h"
#include "engine/net/WebClient.h"
#include "engine/platform/RelativePath.h"
#include "engine/scene/Preferences.h"
#include "engine/scene/Runtime.h"
#include "framework/core/app/Settings.h"
#include "framework/core/helpers/Helper.h"
#include "framework/core/helpers/TextCase.h"
#include "framework/core/ports/AdDisplayService.h"
#include "framework/core/ports/AdRewardListener.h"
#include "framework/core/ports/AdRewardRecorder.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/ports/AndroidPermissionsManager.h"
#include "framework/core/ports/CustomVibration.h"
#include "framework/core/ports/NativeToast.h"
#include "framework/core/ports/SplitAppHandler.h"
#include "framework/core/ports/ToastService.h"
#include "framework/core/remote/RemoteConfResponse.h"

namespace Morvik {
namespace {

// Tells the player that the video is loading and to try again later.
constexpr const char* kLoadingVideoToast = "正在加载视频，请稍后再试";
constexpr const char* kMainRewardPlacement = "MainReward";
// Keep in step with the "15" passed as the setting's default and with the number in the warning
// below.
constexpr double kRemoteConfDefaultTimeout = 15;
constexpr int kRemoteConfRetries = 3;
constexpr double kRemoteConfRetryDelay = 5;

double RemoteConfTimeout() {
    std::string text = Settings::Get("remote_conf_timeout_seconds", "15");
    double seconds = 0;
    // The negated comparison also rejects NaN, which "seconds <= 0" would let through. Text such
    // as "abc", "0" or "-3" falls back to 15, while "2.5" is used as it is.
    if (!Helper::TryParseDouble(text, seconds) || !(seconds > 0) || !std::isfinite(seconds)) {
        Log::w("remote_conf_timeout_seconds is not a positive number; using 15");
        return kRemoteConfDefaultTimeout;
    }
    return seconds;
}

void RunIfSet(const Run<>& callback) {
    if (callback) callback();
}

// Shows a ready rewarded video; a full watch pays onReward (clicked, transaction id)
// and books the reward, anything less runs failCallback.
void ShowRewarded(const std::string& tag, const std::string& inter, const std::string& pId,
                  Run<bool, std::string> onReward, Run<> failCallback) {
    // Callers must have seen IsAdReady return true first: that check is false when there is no ad
    // service, and the service is dereferenced below without another test.
    AdDisplayRequest request;
    request.placementId = pId;
    request.forceShow = true;
    // Captures copies, so the strings and callbacks remain valid if the result arrives after this
    // function has returned.
    request.onAdShowResult = [tag, inter, onReward, failCallback](bool shown, bool rewarded, bool clicked, std::string,
                                                                  std::string transactionId) {
        // An ad that was shown but not watched to its reward counts as a failure, the same as one
        // that never appeared.
        if (!(shown && rewarded)) {
            RunIfSet(failCallback);
            return;
        }
        // The caller's reward runs first, before the listener, the analytics event and the record,
        // so those three follow whatever state the callback has changed.
        if (onReward) onReward(clicked, transactionId);
        if (auto listener = AdRewardListenerSlot::Get()) listener->OnAdRewarded();
        AnalyticsHub::CorvaneEvt_ADReward(tag);
        AdRewardRecorder::RecordAdReward(inter);
    };
    AdDisplayService::Get()->Show(std::move(request), tag);
}

}  // namespace

bool CustomExtensions::IsAdReady(const std::string& adInterface) {
    auto ads = AdDisplayService::Get();
    return ads && ads->IsAdReady(adInterface);
}

// The time limit applies only to placements the service knows; an unknown one skips it. Both kinds
// still need a ready ad, so a known placement inside its waiting time is refused even when an ad
// is loaded.
bool CustomExtensions::IsMixViewAdReady(const std::string& adPlacement) {
    auto ads = AdDisplayService::Get();
    if (!ads) return false;
    bool timeOk = !ads->HasPlacement(adPlacement) || ads->IsTimeShowAble(adPlacement);
    return timeOk && ads->IsPlacementAdReady(adPlacement, 0);
}

// Reports readiness to analytics before deciding, so failed attempts are counted too. When no ad
// is ready, only the MainReward placement shows the loading toast, but failCallback runs for every
// placement.
void CustomExtensions::PlayAd(const std::string& tag, Run<bool> callBack, Run<> failCallback, const std::string& inter,
                              const std::string& pId) {
    AnalyticsHub::CustomEvent(Format("ads_show_ylhm_{0}", inter), IsAdReady(inter) ? "success" : "defeat");
    if (!IsAdReady(inter)) {
        if (pId == kMainRewardPlacement) ToastService::ShowToast(kLoadingVideoToast);
        RunIfSet(failCallback);
        return;
    }
    // Adapts the one-argument callback to the shared routine by dropping the transaction id.
    ShowRewarded(
        tag, inter, pId,
        [callBack](bool clicked, std::string) {
            if (callBack) callBack(clicked);
        },
        failCallback);
}

void CustomExtensions::PlayInter(const std::string& tag, const std::string& inter, const std::string& pId) {
    // Readiness is read once so that the reported event and the decision to show cannot disagree.
    const bool ready = IsAdReady(inter);
    AnalyticsHub::CustomEvent(Format("ads_show_ylhm_{0}", inter), ready ? "success" : "defeat");
    if (!ready) return;
    if (auto display = AdDisplayService::Get()) display->PlayInter(tag, inter, pId);
}

// Variant for callers that need the transaction id. It differs from the other overload in showing
// the loading toast for every placement and in sending no readiness event.
void CustomExtensions::PlayAd(const std::string& tag, Run<bool, std::string> callBack, Run<> failCallback,
                              const std::string& inter, const std::string& pId) {
    if (!IsAdReady(inter)) {
        ToastService::ShowToast(kLoadingVideoToast);
        RunIfSet(failCallback);
        return;
    }
    ShowRewarded(tag, inter, pId, callBack, failCallback);
}

bool CustomExtensions::IsPermissionGranted(const std::string& permission) {
    return AndroidPermissionsManager::IsPermissionGranted(permission);
}

void CustomExtensions::RequestPermission(const std::string& permission, Run<std::string> onGrantedCallback,
                                         Run<std::string> onDeniedCallback,
                                         Run<std::string> onDeniedAndDontAskAgainCallback) {
    // A permission already held ends the call without running any callback; use the overload with
    // grantedCallback when the caller has to continue in that case.
    if (IsPermissionGranted(permission)) return;
    AndroidPermissionsManager::RequestPermission(
        {permission},
        std::make_shared<AndroidPermissionCallback>(std::move(onGrantedCallback), std::move(onDeniedCallback),
                                                    std::move(onDeniedAndDontAskAgainCallback)));
}

// Runs grantedCallback only when the permission is already held; the outcome of an actual request
// goes to the other three callbacks.
void CustomExtensions::RequestPermission(const std::string& permission, Run<std::string> onGrantedCallback,
                                         Run<std::string> onDeniedCallback,
                                         Run<std::string> onDeniedAndDontAskAgainCallback, Run<> grantedCallback) {
    if (IsPermissionGranted(permission)) {
        RunIfSet(grantedCallback);
        return;
    }
    RequestPermission(permission, std::move(onGrantedCallback), std::move(onDeniedCallback),
                      std::move(onDeniedAndDontAskAgainCallback));
}

// Asks only for what is missing: with A held and B not, the request contains just B.
void CustomExtensions::RequestPermissions(const std::vector<std::string>& permissions,
                                          Run<std::string> onGrantedCallback, Run<std::string> onDeniedCallback,
                                          Run<std::string> onDeniedAndDontAskAgainCallback) {
    std::vector<std::string> missing;
    for (const std::string& permission : permissions)
        if (!IsPermissionGranted(permission)) missing.push_back(permission);
    if (missing.empty()) {
        // When nothing is missing, which includes an empty input list, the granted callback runs
        // once with an empty string, so it must not assume it receives a permission name.
        if (onGrantedCallback) onGrantedCallback(std::string());
        return;
    }
    AndroidPermissionsManager::RequestPermission(
        missing, std::make_shared<AndroidPermissionCallback>(std::move(onGrantedCallback), std::move(onDeniedCallback),
                                                             std::move(onDeniedAndDontAskAgainCallback)));
}

void CustomExtensions::RequestSensitivePermissions(Run<std::string> grantedCallback) {
    // Only the phone state request carries the caller's callback; the outcomes of the other two
    // are not reported back.
    RequestPermission("android.permission.READ_PHONE_STATE", std::move(grantedCallback), nullptr, nullptr);
    RequestPermission("android.permission.WRITE_EXTERNAL_STORAGE", nullptr, nullptr, nullptr);
    RequestPermission("android.permission.ACCESS_COARSE_LOCATION", nullptr, nullptr, nullptr);
}

std::string CustomExtensions::GetSDKChannel() {
    std::optional<std::string> id = SplitAppHandler::GetChannelId();
    Log::i("channel id: " + id.value_or(""));
    // A missing and an empty channel id are treated alike: both fall through to the ad service's
    // channel, and to an empty string if there is no service.
    if (id && !id->empty()) return *id;
    auto ads = AdDisplayService::Get();
    return ads ? ads->GetChannel() : std::string();
}

std::optional<engine::WebRequest> CustomExtensions::GetRequestHelper_GetRemoteConf(
    const std::string& appName, const std::string& key, const std::string& channelId, const std::string& baseUrl,
    const std::map<std::string, std::string>& headers) {
    // Each value must be a single path segment, checked before encoding, so that none can change
    // the shape of the URL. One refusal cancels the whole request.
    for (const std::string* segment : {&appName, &channelId, &key}) {
        if (!engine::is_safe_relative_path(*segment, {.one_segment = true})) {
            Log::e("remote conf : refused path segment \"" + *segment + "\"");
            return std::nullopt;
        }
    }
    engine::WebRequest request;
    request.method = "GET";
    // The path order is app, channel, key, which differs from the parameter order: "demo", key
    // "k1" and channel "c1" give /v1/kv/demo/c1/k1. The path brings its own leading slash, so
    // baseUrl should end without one.
    request.url = baseUrl + Format("/v1/kv/{0}/{1}/{2}", engine::percent_encode(appName),
                                   engine::percent_encode(channelId), engine::percent_encode(key));
    request.timeout_seconds = RemoteConfTimeout();
    request.content_type = "application/json";
    for (const auto& [name, value] : headers) request.headers.emplace_back(name, value);
    request.retries = kRemoteConfRetries;
    request.retry_delay_seconds = kRemoteConfRetryDelay;
    request.lenient_gzip = true;  // the service labels its answers gzip, packed or not
    return request;
}

void CustomExtensions::FetchRemoteConfParams(const std::string& appName, const std::string& key,
                                             Run<std::string> responseCallback, Run<> failedCallback,
                                             const std::string& channelId, const std::string& baseUrl,
                                             const std::map<std::string, std::string>& headers) {
    std::optional<engine::WebRequest> request =
        GetRequestHelper_GetRemoteConf(appName, key, channelId, baseUrl, headers);
    if (!request || !engine::Runtime::current()) {
        // A refused segment has already been logged by the builder, so only the missing runtime is
        // reported here. Both cases run failedCallback before this method returns.
        if (request) Log::e("remote conf : no runtime to send the request");
        RunIfSet(failedCallback);
        return;
    }
    engine::WebClient::get().send(
        std::move(*request), [responseCallback, failedCallback](const engine::WebResponse& reply) {
            try {
                // Without a reply there is no status worth logging, so this case is split from the
                // next one, where a status other than 200 or any error text counts as failure.
                if (!reply.has_reply()) {
                    RunIfSet(failedCallback);
                    Log::e(reply.error);
                    return;
                }
                if (reply.status != 200 || !reply.error.empty()) {
                    RunIfSet(failedCallback);
                    Log::e("{0} >>> {1}", reply.status, reply.error);
                    return;
                }
                std::optional<RemoteConfResponse> answer = RemoteConfResponse::FromJson(reply.text());
                // An empty value is treated as a failure, so responseCallback never receives an
                // empty string.
                if (answer && answer->success() && answer->data() && !answer->data()->v().empty()) {
                    if (responseCallback) responseCallback(answer->data()->v());
                } else {
                    RunIfSet(failedCallback);
                }
            } catch (const std::exception& e) {
                Log::e(std::string("remote conf :") + e.what());
            } catch (...) {
                Log::e("remote conf :unknown failure");
            }
        });
}

void CustomExtensions::ShowToast(const std::string& text) { NativeToast::ShowToast(text); }

void CustomExtensions::DoBuzz(std::int64_t milliseconds) {
    // The default of 1 keeps vibration on until a value of 0 or less is stored.
    if (engine::Preferences::get_int("BuzzState", 1) > 0) CustomVibration::Vibrate(milliseconds);
}

bool CustomExtensions::IsAfNonOrganic() {
    // The stored text is normalised before comparing, so the literal must stay in lower case. With
    // nothing stored the answer is false.
    return TrimLower(engine::Preferences::get_string("AppsFlyerAttr", "")) == "non-organic";
}

}  // namespace Morvik
