/*
 * Gathers constants and a few adjustable values in classes that serve as named scopes; their
 * members are static, so no instance is needed. The constexpr members are fixed at compile time,
 * and for the strings the text is what counts, because events, keys and effects are matched by it
 * and not by the member's name. The static inline members are variables shared by the whole
 * program: they start from the defaults given here and can be overwritten during a run, so code
 * should read them when needed and not keep an early copy.
 */
#pragma once
// The game's fixed names and numbers: advert placements, analytics event ids,
// preference keys, effect names, and the few values the remote configuration
// replaces at run time.
#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace Tallowin::Game {

class Define {
public:
    static constexpr std::string_view AD_PLACEMENT_INTER = "Inter";
    static constexpr std::string_view AD_PLACEMENT_MIXVIEW = "MixView";
    static constexpr int LANDS_INIT_UNLOCK_SUM = 4;
    // A plain C string, unlike the string_view constants around it, so it can go directly to code
    // that takes const char* or std::string; a string_view converts to neither implicitly.
    static constexpr const char* CROPS_ATLAS = "sprite_atlas_crops";  // the crops' icons
    static constexpr float FRAM_CROP_MOVE_TIME = 0.3f;
    static constexpr int DIAMOND_BOOST_SPEND = 100;
    static constexpr int DIAMOND_SINGLE_BOOST_SPEND = 15;
    static constexpr int DIAMOND_BOOST_TIME = 600;
    static constexpr int CLOCK_TASK_TIMES_DAILY = 10;
    static constexpr std::string_view W_OPEN_SHARE = "w_open_share";
    static constexpr std::string_view W_START_SHARE = "w_start_share";
    static constexpr std::string_view FISSION_LEVLE_KEY = "fission_level_key";
    static constexpr std::string_view POST_CORVANE_KEY = "post_corvane_key";
    static constexpr std::string_view MOBLINK_SCENE_RESTORED = "moblink_scene_restored";
    static constexpr std::string_view MOBLINK_NEW_USER = "moblink_new_user";
    static constexpr std::string_view MOBLINK_OLD_USER = "moblink_old_user";
    static constexpr std::string_view MOBLINK_SHARE_DO = "moblink_share_do";
    static constexpr std::string_view MOBLINK_SHARE_FAILED = "moblink_share_failed";
    // WECHAT_SHARE_CANCLE below holds this same text, so a total for this id includes cancelled
    // shares, and a comparison by text cannot tell the two apart.
    static constexpr std::string_view WECHAT_SHARE_SUCCESS = "wechat_share_success";
    static constexpr std::string_view WECHAT_SHARE_FAKE = "wechat_share_fake";
    // The cancel event has always been reported under the success id.
    static constexpr std::string_view WECHAT_SHARE_CANCLE = "wechat_share_success";
    static constexpr std::string_view WECHAT_SHARE_FAILED = "wechat_share_failed";
    static constexpr std::string_view EFF_CROP_RIPE_MOVER = "eff_crop_ripe_move";
    static constexpr std::string_view EFF_RIPE_REDPACKET_MOVE = "eff_ripe_redpacket_move";
    static constexpr std::string_view EFF_HARVEST_RESULT_TIP = "eff_harvest_result_tip";
    static constexpr std::string_view EFF_CROP_BOOST_TIP = "eff_crop_boost_tip";
    // Name and text differ here: the ripe effect is looked up as "eff_crop_harvest". Search for
    // the text as well as the member name when tracing an effect.
    static constexpr std::string_view EFF_CROP_RIPE = "eff_crop_harvest";
    static constexpr std::string_view EFF_CROP_PLANTING = "eff_crop_planting";
    static constexpr std::string_view EFF_CROP_LAND_UNLOCK = "eff_spin_land_lock";
    // This name and the next lack the "eff_" prefix of the others, so the prefix cannot be used to
    // recognise an effect.
    static constexpr std::string_view EFF_CROP_LAND_GROWTH = "QuickenGrowth";
    static constexpr std::string_view EFF_CROP_LAND_COLLECT = "CollectionRespose";

    // Set at run time (credit login panel, remote configuration handlers).
    static inline bool PANEL_POP_IS_SHOW = true;
    // Being inline, this is one variable across all source files, and a change made in one is seen
    // in the others. A plain static member that is not constant would need a separate definition
    // in a source file.
    static inline bool SHOW_AD_TIP = true;
    static inline int WITHDRAW_COUNT = 10;
    // Hours of the day at which counters refill.
    static inline std::array<int, 1> TIME_GET_REFRESH = {24};
    // The values rise in shrinking steps, from 15 between the first two to about 0.1 at the end,
    // and stop short of 100. Valid indexes are 0 to 13, and operator[] on std::array does not
    // check them.
    static inline std::array<float, 14> DUJIE_PROGRESS = {50, 65, 71, 76, 80, 85, 89, 93, 95, 96, 97, 98, 99, 99.1f};

    // The game's display title, by the custom mark of the host.
    static std::string PRODUCT_NAME();
    // Takes the mark as an argument, so a title can be found without asking the host; PRODUCT_NAME
    // passes in the current mark. The whole text is compared and case counts, so "RIR" gets the
    // default title.
    static std::string ProductNameFor(std::string_view customMark);
};

// Event ids, matched as exact text. Their style is mixed, as in "Order_level" beside
// "guide_finish", so changing the case of one would start a separate event.
class DefineDot {
public:
    static constexpr std::string_view STAGE_UNLOCK = "stage_unlock";
    static constexpr std::string_view STAGE_COMPLE = "stage_comple";
    static constexpr std::string_view STAGE_REDEEM = "stage_redeem";
    static constexpr std::string_view Click_Enter_Game = "click_enter_game";
    static constexpr std::string_view Sign_In_First = "sign_in_first";
    static constexpr std::string_view Sign_In = "sign_in";
    static constexpr std::string_view guide_finish = "guide_finish";
    static constexpr std::string_view Panel_Open = "panel_open";
    static constexpr std::string_view Withdraw_Success = "withdraw_success";
    static constexpr std::string_view Order_level = "Order_level";
    static constexpr std::string_view Zhon_Zhi = "zhonzhi";
    static constexpr std::string_view Shou_Huo = "shouhuo";
    static constexpr std::string_view Reward_Daily = "reward_daily";
    static constexpr std::string_view Speed_One = "speed_one";
    static constexpr std::string_view Speed_All_Diamond = "speed_all_diamond";
    static constexpr std::string_view Story_Red = "story_red";
    static constexpr std::string_view Story_Quwancheng = "story_quwancheng";
    static constexpr std::string_view Story_Kongbaichufanhui = "story_kongbaichufanhui";
    static constexpr std::string_view Draw_Go = "draw_go";
    // Holds the same text as STAGE_REDEEM above, so events sent through either member are counted
    // under one id.
    static constexpr std::string_view Stage_Redeem = "stage_redeem";
    // The digit in the text is not the number in the name: ECPM60 goes with "w_key_behavior5" and
    // ECPM80 with "w_key_behavior6".
    static constexpr std::string_view W_KEY_ECPM60 = "w_key_behavior5";
    static constexpr std::string_view W_KEY_ECPM80 = "w_key_behavior6";
};

// Further event ids, kept apart from DefineDot. The member name is not always a guide to the text:
// Welfare_click_icon is sent as "click_activity".
class DefineOnlineDot {
public:
    static constexpr std::string_view Click_get_reward = "click_get_reward";
    static constexpr std::string_view Welfare_click_icon = "click_activity";
    static constexpr std::string_view Daily_sign = "daily_sign";
    static constexpr std::string_view Daily_sign_double = "daily_sign_double";
    static constexpr std::string_view Online_time = "online_time";
    static constexpr std::string_view Online_time_GetGift = "online_time_GetGift";
    static constexpr std::string_view Online_time_GetGift_double = "online_time_GetGift_double";
};

// Lookup tables indexed from 0, with seven sign-in items and five bar stages. An entry of 600 is
// shown as 6000. The bar's fill is a fraction from 0 to 1 that grows in unequal steps (0.2, 0.25,
// 0.29, 0.26), so it has to be looked up by stage and cannot be computed from the stage number.
class DefineOnine {
public:
    // Coin reward of each sign-in item (shown multiplied by 10).
    static inline std::array<int, 7> SIGN_IN_REWARD = {600, 1, 700, 800, 900, 1000, 1};
    // Fill of the online-reward bar at each count-down stage.
    static inline std::array<float, 5> ONLINE_REWARD_PROGRESS = {0, 0.2f, 0.45f, 0.74f, 1};
};

class DefineTaskDot {};

// One-letter platform codes; the credit requests carry the same "a" under their "platform" key.
class PhonePlatform {
public:
    static constexpr std::string_view Android = "a";
    static constexpr std::string_view Ios = "i";
};

}  // namespace Tallowin::Game
