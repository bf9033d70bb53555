#pragma once
// The framework's static grab-bag of small operations on scene objects,
// colours, texts, lists, time stamps and outside services. One class, its
// members defined in one source file per topic (CustomExtensions_<Topic>.cpp).
// Main thread only.
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/WebRequest.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/platform/Math.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/events/EnumNames.h"
#include "framework/core/events/Run.h"
#include "framework/core/helpers/RandomHelper.h"
#include "framework/core/log/Log.h"
#include "framework/core/ports/AssetLoader.h"
#include "framework/core/time/DateTime.h"

namespace engine {
class Animator;
class ClipAnimation;
class Camera;
class RenderTexture;
class Texture;
class Sprite;
class SpriteAtlas;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace Morvik {

// Base of the classes that CustomExtensions::CreateHandler makes by name.
class ICustomHandler {
public:
    virtual ~ICustomHandler() = default;
};

class CustomExtensions {
public:
    // Time stamps (CustomExtensions_Time.cpp)
    //
    // Three bases are in use, and a record keeps the base of the operation
    // that wrote it:
    //   local milliseconds  GetTimeStamp()      the local calendar reading counted
    //                                           from 1970-01-01 as if it were UTC
    //   UTC milliseconds    GetTimeStampUni(), CurrentTimeMillis()
    //   UTC seconds         GetTimeStampUniSec() (rounded, not truncated)
    // Stamps are decimal text. The readers treat a stamp as local
    // milliseconds; one that is not a decimal 64-bit integer, or that leaves
    // the calendar, is logged and answered with none.

    // The tick count of 1970-01-01 00:00 (despite the name).
    static constexpr std::int64_t Jan1st1970Ms = DateTime::EpochTicks;

    // Unix milliseconds, truncated.
    static std::int64_t CurrentTimeMillis();
    static std::int64_t CurrentTimeMillis(std::int64_t ticks);
    static std::string GetTimeStamp();
    static std::string GetTimeStampUni();
    static std::string GetTimeStampUniSec();
    // Milliseconds from 1970-01-01 of a zone-less time, halves to even.
    static std::string GetTimeStamp(const DateTime& time);
    static std::optional<std::string> GetTimeStampAfterSec(std::string_view stamp, double sec);

    static std::optional<DateTime> GetTimeFromTimestamp(std::string_view stamp);
    // Whole seconds from the stamp to local now (positive for the past), and the reverse.
    static std::optional<std::int64_t> GetSecFromTimestamps(std::string_view stamp);
    static std::optional<std::int64_t> GetSecToTimestamps(std::string_view stamp);
    // "m:s" of the time left until the stamp, without leading zeros.
    static std::optional<std::string> GetTimeStrToTimestamps(std::string_view stamp);
    // "h:m:s" left until local midnight; the argument is not used.
    static std::string GetTimeStrToDayEnd(std::string_view stamp);

    // Day checks (CustomExtensions_Time.cpp)
    //
    // Days are whole local calendar dates: 1 March and 1 April are different
    // days, and 31 December is one day before 1 January.

    // Whole days since the date stored under dayKey in the stored
    // preferences ("yyyy-MM-dd"), storing today's date when a new day began:
    // 999999 for a fresh key, -1 (and today stored) for a text that is not a
    // date, negative (nothing stored) for a date in the future.
    static int CheckIsNewDay(std::string_view dayKey);
    // false for an empty stamp.
    static bool CheckIsNewDayByTimeStamp(std::string_view stamp);
    // Days from the stamp's date to today; -1 for an empty stamp.
    static int GetPassDayByTimeStamp(std::string_view stamp);

    // Placement and scene walks (CustomExtensions_Scene.cpp)
    //
    // Placements rotate about z only, so an angle vector sets its z part.
    // Every operation does nothing on a missing object.

    // Position 0, no rotation, scale scaleRate; the local flag has no effect.
    static void ResetTrans(engine::Transform* placement, float scaleRate = 1, bool local = true);
    static void ResetTrs(engine::GameObject* object);
    static void ResetLocalAngle(engine::GameObject* object);
    static void ResetLocalPos(engine::GameObject* object);
    static void SetLocalPos(engine::GameObject* object, engine::Vec3 value);
    static void SetPos(engine::GameObject* object, engine::Vec3 value);
    static void SetAngle(engine::GameObject* object, engine::Vec3 value);
    // One component of the world (SetX...) or local (SetLocalX...) position.
    static void SetX(engine::Transform* placement, float value);
    static void SetY(engine::Transform* placement, float value);
    static void SetZ(engine::Transform* placement, float value);
    static void SetLocalX(engine::Transform* placement, float value);
    static void SetLocalY(engine::Transform* placement, float value);
    static void SetLocalZ(engine::Transform* placement, float value);
    static std::vector<engine::Transform*> GetChildTrsList(engine::Transform* placement);
    // Breadth first: the object, its children, then their children, each
    // generation in child order; inactive objects too.
    static void IterateSceneObject(engine::GameObject* object, const std::function<void(engine::GameObject*)>& handler);
    static void SetAllLayer(engine::GameObject* object, int layer);
    // The first toggle of the group that is on, or null.
    static engine::Toggle* GetActive(const engine::ToggleGroup* toggleGroup);
    template <typename T>
    static T* AddMissingComponent(engine::GameObject* object) {
        if (!object) return nullptr;
        if (T* existing = object->template get_component<T>()) return existing;
        return object->template add_component<T>();
    }
    // Every collision shape on an active object of the subtree.
    static void SetColliderEnable(engine::GameObject* object, bool state);
    // The physics bodies on the active objects of the subtree. A body whose
    // object is tagged "StayKinematic" is made kinematic whatever the state.
    static void SetRigidBodiesKinematic(engine::GameObject* object, bool state);
    static void AddRigidBodiesForce(engine::GameObject* object, engine::Vec3 force,
                                    engine::ForceMode mode = engine::ForceMode::Force);
    static void SetRigidBodiesDrag(engine::GameObject* object, float value);
    static void SetRigidBodiesAngularDrag(engine::GameObject* object, float value);
    // Turns about the vertical axis only, toward (target.x, own y, target.z).
    // Placements turn about z alone, so a turn about the vertical axis shows
    // as facing right (scale x positive) or left (scale x negative).
    static void LookAtXZ(engine::Transform* placement, engine::Vec3 target);

    // Drawing and animation.
    // Size of the bounds of the object's own renderer; (0,0,0) without one.
    static engine::Vec3 GetMeshSize(engine::GameObject* object);
    // Mean of the bounds centres of the active renderers of the subtree;
    // (0,0,0) when there is none.
    static engine::Vec3 GetMeshCenter(engine::GameObject* object);
    // A new size x size texture with the target's pixels from (0, 0); the
    // target becomes the active one and stays so. Null (logged) without a target.
    static std::shared_ptr<engine::Texture> toTexture(engine::RenderTexture* renderTarget, int size);
    // Holds the pose of the state at the normalized time (the animator does not advance).
    static void SampleAnim(engine::Animator* animator, const std::string& stateName, float normalizedTime,
                           int layer = 0);
    static void PlayAnim(engine::Animator* animator, const std::string& stateName);
    // A clip animation frozen at the normalized time of the state (speed 0).
    static void SampleAnim(engine::ClipAnimation* clipAnimation, const std::string& stateName, float normalizedTime);
    // Plays the state at speed 1.
    static void PlayAnim(engine::ClipAnimation* clipAnimation, const std::string& stateName);

    // Screen, scene and UI positions: the scene camera maps the screen or
    // scene point to the viewport, the UI camera maps that to the UI world.
    static void ScreenPosition2UIPosition(const engine::Camera* sceneCam, const engine::Camera* uiCam,
                                          engine::Vec3 screenPos, engine::Transform* uiTarget);
    static void ScenePosition2UIPosition(const engine::Camera* sceneCam, const engine::Camera* uiCam,
                                         engine::Vec3 scenePos, engine::Transform* uiTarget);
    // The local (x, y, 0) uiTarget would get; uiTarget is left where it was.
    static engine::Vec3 GetScreenPosition2UIPosition(const engine::Camera* sceneCam, const engine::Camera* uiCam,
                                                     engine::Vec3 screenPos, engine::Transform* uiTarget);
    static engine::Vec3 GetScenePosition2UIPosition(const engine::Camera* sceneCam, const engine::Camera* uiCam,
                                                    engine::Vec3 scenePos, engine::Transform* uiTarget);
    static engine::Vec3 UIPosToScenePos(const engine::Camera* sceneCam, const engine::Camera* uiCam,
                                        engine::Vec3 uiPos);
    // Against the screen's dots per inch (160 per point).
    static float Pixel2DP(float pixel);
    static float DP2Pixel(float dp);

    // Colours, texts, lists and utilities (CustomExtensions_Text.cpp)

    // "RRGGBB" (or "RRGGBBAA" with alpha), no "#"; none (logged) for text
    // that is not hexadecimal or too short.
    static std::optional<engine::Color> HexToColor(std::string_view hex, bool alpha = false);
    // (0,0,0,0) for the empty text; else the text read as a hexadecimal integer.
    static std::optional<engine::Color> StringToColor(std::string_view text);
    // Bits 16-23 red, 8-15 green, 0-7 blue; the top byte is ignored.
    static engine::Color IntToColor(std::int64_t value);

    // Removes leading copies of item (a one-character text).
    static std::string TrimHeadChar(std::string_view text, std::string_view item);
    // Pieces of count characters (code points); the last holds the rest.
    // Empty (logged) for a count below 1.
    static std::vector<std::string> MySplit(std::string_view text, int count);
    static std::string StringForMultiLine(std::string_view target, int lineByteCount);

    // Fisher-Yates with a fresh time-seeded generator.
    template <typename T>
    static void ShuffleList(std::vector<T>& list) {
        std::minstd_rand random(ShuffleSeed());
        for (std::size_t n = list.size(); n > 1; --n) {
            std::size_t k = std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
            std::swap(list[k], list[n - 1]);
        }
    }
    // The input's elements in random order (RandomHelper); the input is left empty.
    template <typename T>
    static std::vector<T> GetRandomList(std::vector<T>& input) {
        std::vector<T> result;
        result.reserve(input.size());
        while (!input.empty()) {
            int index = RandomHelper::Range(0, static_cast<int>(input.size()));
            result.push_back(std::move(input[static_cast<std::size_t>(index)]));
            input.erase(input.begin() + index);
        }
        return result;
    }
    // None (logged) for a range outside data.
    template <typename T>
    static std::optional<std::vector<T>> SubArray(const std::vector<T>& data, int index, int length) {
        if (index < 0 || length < 0 ||
            static_cast<std::size_t>(index) + static_cast<std::size_t>(length) > data.size()) {
            Log::e("SubArray: range {0}+{1} outside {2} elements", index, length, data.size());
            return std::nullopt;
        }
        return std::vector<T>(data.begin() + index, data.begin() + index + length);
    }

    // Runs the action once after delay seconds of real time (the next frame
    // at the earliest), as a routine of host; none without a host.
    static engine::RoutineId CallWithDelay(engine::Component* host, std::function<void()> action, float delay);
    // Runs the action and logs "<tag> 运行用时 : <milliseconds> ".
    static void ProcessFuncRunTime(std::string_view tag, const std::function<void()>& action);

    // The sprite named spriteName (an image loaded through the loader), else
    // that sprite in the atlas assetName, which becomes the one set of the
    // shared lookup; none otherwise.
    static std::shared_ptr<engine::Sprite> FindSprite(IAssetLoader* loader, const std::string& assetName,
                                                      const std::string& spriteName);

    // Classes that CreateHandler may make, by full name ("Tallowin.Game.X").
    using HandlerFactory = std::function<std::unique_ptr<ICustomHandler>()>;
    static bool RegisterHandlerClass(std::string fullName, HandlerFactory factory);
    template <typename T>
    requires std::derived_from<T, ICustomHandler> && std::default_initializable<T>
    static bool RegisterHandlerClass(std::string fullName) {
        return HandlerClasses().register_class<T>(std::move(fullName));
    }
    static engine::ClassRegistry<ICustomHandler>& HandlerClasses();
    // None for an empty name, an unknown class ("Handler Class Not Registered:"),
    // a failed creation, or an object that is not a T.
    template <typename T>
    static std::unique_ptr<T> CreateHandler(std::string_view className) {
        std::unique_ptr<ICustomHandler> made = CreateHandlerObject(className);
        if (T* typed = dynamic_cast<T*>(made.get())) {
            made.release();
            return std::unique_ptr<T>(typed);
        }
        return nullptr;
    }
    // The member of E named exactly text; none (logged) for no such member.
    template <typename E>
    requires NamedEnum<E>
    static std::optional<E> GetStringEnum(std::string_view text) {
        std::optional<E> value = EnumParse<E>(text);
        if (!value) Log::e("GetStringEnum: no member named " + std::string(text));
        return value;
    }

    // Service shortcuts (CustomExtensions_Services.cpp)

    static bool IsAdReady(const std::string& adInterface);
    // (no such placement, or its interval passed) and its first interface has an advert ready.
    static bool IsMixViewAdReady(const std::string& adPlacement);
    // A forced rewarded video for placement pId on interface inter. Paid out:
    // callBack(clicked), the common callback, the reward event, and one reward
    // counted for inter; otherwise failCallback. This form also reports
    // "ads_show_ylhm_<inter>" with "success" or "defeat", and toasts only for
    // "MainReward".
    static void PlayAd(const std::string& tag, Run<bool> callBack, Run<> failCallback, const std::string& inter,
                       const std::string& pId);
    // The same without the readiness event, toasting for every placement;
    // callBack gets (clicked, transaction id).
    static void PlayAd(const std::string& tag, Run<bool, std::string> callBack, Run<> failCallback,
                       const std::string& inter, const std::string& pId);
    // An interstitial through the ad display (no reward, no result), when
    // interface inter has one ready; reports "ads_show_ylhm_<inter>" as PlayAd does.
    static void PlayInter(const std::string& tag, const std::string& inter, const std::string& pId);

    static bool IsPermissionGranted(const std::string& permission);
    // Nothing when already held; else one request whose answer calls one of
    // the three callbacks with the name, on the main thread.
    static void RequestPermission(const std::string& permission, Run<std::string> onGrantedCallback,
                                  Run<std::string> onDeniedCallback, Run<std::string> onDeniedAndDontAskAgainCallback);
    // The same, calling grantedCallback when the permission is already held.
    static void RequestPermission(const std::string& permission, Run<std::string> onGrantedCallback,
                                  Run<std::string> onDeniedCallback, Run<std::string> onDeniedAndDontAskAgainCallback,
                                  Run<> grantedCallback);
    // One request for those not yet held, in list order; with none,
    // onGrantedCallback("") at once.
    static void RequestPermissions(const std::vector<std::string>& permissions, Run<std::string> onGrantedCallback,
                                   Run<std::string> onDeniedCallback, Run<std::string> onDeniedAndDontAskAgainCallback);
    // Phone state (its grant calls grantedCallback), storage and coarse location.
    static void RequestSensitivePermissions(Run<std::string> grantedCallback);

    // The package's channel id, else the ad-mediation SDK's channel.
    static std::string GetSDKChannel();

    // One value of the remote key/value settings: GET baseUrl +
    // "/v1/kv/<app>/<channel>/<key>" (each segment percent-encoded; a
    // segment holding a separator or "..", or ".", is refused), time-out from the setting
    // "remote_conf_timeout_seconds" (15), 3 retries 5 s apart. Exactly one
    // of the callbacks runs (when given), on the main thread.
    static void FetchRemoteConfParams(const std::string& appName, const std::string& key,
                                      Run<std::string> responseCallback, Run<> failedCallback,
                                      const std::string& channelId, const std::string& baseUrl,
                                      const std::map<std::string, std::string>& headers);
    // None (logged) when a segment is refused.
    static std::optional<engine::WebRequest> GetRequestHelper_GetRemoteConf(
        const std::string& appName, const std::string& key, const std::string& channelId, const std::string& baseUrl,
        const std::map<std::string, std::string>& headers);

    static void ShowToast(const std::string& text);
    // Through the vibrator while the stored "BuzzState" (1) is above 0.
    static void DoBuzz(std::int64_t milliseconds);
    // The stored attribution "AppsFlyerAttr", trimmed, in lower case, is "non-organic".
    static bool IsAfNonOrganic();

private:
    static unsigned ShuffleSeed();
    static std::unique_ptr<ICustomHandler> CreateHandlerObject(std::string_view className);

    // The one sprite set FindSprite looked in last; held weakly, so it does
    // not keep the atlas loaded past its loader.
    static inline std::weak_ptr<engine::SpriteAtlas> m_GlobalSprHandler;
};

}  // namespace Morvik
