/*
 * Gathers fixed texts as compile-time constants, so that senders and readers of an event,
 * parameter or stored key can share one spelling.
 */
#pragma once
// The names of the analytics events, stored keys and parameters that the
// system defines in one place.
namespace Morvik {

// The members are static and constexpr, so no object is needed and the header can be included in
// many sources without a separate definition. They are plain character pointers: comparing two
// with == compares addresses, so compare through std::string or strcmp.
struct DataAnalysisDefine {
    // Stored keys.
    static constexpr const char* FIRST_INSTALL_TIMESTAMP = "game_first_install_timestamp_2019";
    // The stored keys name data already saved on devices. Changing such a text makes the old entry
    // unreachable, and code reading it sees the value as missing.
    static constexpr const char* HAS_RETENTION = "retention_flag_day1";
    static constexpr const char* FIRST_INSTALL_TIME = "game_first_install_time_9999";
    static constexpr const char* REMAIN_EVENT_DAY = "remain_event_day_record_2020";

    // Retention and the first coin.
    static constexpr const char* W_RETENTION = "w_retention";
    // CheckRetention in DataAnalysisMgr.cpp writes this text and that of W_RETENTION as literals,
    // so a change here does not reach the events it sends.
    static constexpr const char* DAY1_RETENTION = "day1_retention";
    // The text has no w_ prefix and a singular coin, unlike the constant's name; search for the
    // text itself when matching reports.
    static constexpr const char* W_FIRST_GET_COINS = "first_get_coin";

    // Key behaviours.
    static constexpr const char* W_KEY_BEHAVIOR_1 = "w_key_behavior1";
    // CustomEvent_KeyBehavior builds these names from "w_key_behavior" and the index rather than
    // reading the constants; index 2 gives exactly this text, so both places must keep the same
    // pattern.
    static constexpr const char* W_KEY_BEHAVIOR_2 = "w_key_behavior2";
    // The name exists, but CustomEvent_KeyBehavior refuses index 3, so it is not sent by that
    // route.
    static constexpr const char* W_KEY_BEHAVIOR_3 = "w_key_behavior3";
    static constexpr const char* W_KEY_BEHAVIOR_4 = "w_key_behavior4";
    static constexpr const char* W_KEY_BEHAVIOR_5 = "w_key_behavior5";
    static constexpr const char* W_KEY_BEHAVIOR_6 = "w_key_behavior6";
    static constexpr const char* W_KEY_BEHAVIOR_7 = "w_key_behavior7";
    static constexpr const char* W_KEY_BEHAVIOR_8 = "w_key_behavior8";
    static constexpr const char* W_KEY_BEHAVIOR_9 = "w_key_behavior9";
    static constexpr const char* W_KEY_BEHAVIOR_10 = "w_key_behavior10";
    // Matches the upper bound of 11 in CustomEvent_KeyBehavior; a twelfth name would need that
    // bound raised too.
    static constexpr const char* W_KEY_BEHAVIOR_11 = "w_key_behavior11";

    // The data platform's events.
    static constexpr const char* W_GUIDE = "w_guide";
    static constexpr const char* W_CHECK_IN = "w_check_in";
    static constexpr const char* W_SIGNUP = "w_sign_up";
    static constexpr const char* W_COIN_ACQUIRED = "w_coin_acquired";
    static constexpr const char* W_COIN_USED = "w_coin_used";
    static constexpr const char* W_LEVEL_UP = "w_level_up";
    static constexpr const char* W_TOOL_ACQUIRED = "w_tool_acquired";
    static constexpr const char* W_TOOL_UPDATE = "w_tool_update";
    static constexpr const char* W_TOOL_USED = "w_tool_used";
    static constexpr const char* W_TOOL_SOLD = "w_tool_sold";
    static constexpr const char* W_GAME_MATCH = "w_game_match";
    static constexpr const char* W_START_PLAY = "w_start_play";
    static constexpr const char* W_END_PLAY = "w_end_play";
    static constexpr const char* W_TASK = "w_task";
    static constexpr const char* W_ADSCENE_SHOW = "w_adscene_show";
    // The identifier begins with a lower-case w, as does the next one, and C++ names are
    // case-sensitive.
    static constexpr const char* w_ADREWARD_CLICK = "w_adreward_click";
    static constexpr const char* w_AD_REWARD = "w_ad_reward";
    // The words are swapped in the text: SHARE_START is reported as start_share, and SHARE_OPEN as
    // open_share.
    static constexpr const char* W_SHARE_START = "w_start_share";
    static constexpr const char* W_SHARE_OPEN = "w_open_share";
    static constexpr const char* W_WITHDRAW = "w_withdraw";
    static constexpr const char* W_WITHDRAW_FAIL = "w_withdraw_fail";
    static constexpr const char* W_PURCHASE_REQUEST = "w_purchase_request";
    // Distinct from PURCHASE_PRODUCT_FAILED further down, whose text is "ProductRequestFailed";
    // the two count as separate events.
    static constexpr const char* W_PURCHASE_FAILED = "w_purchase_failed";
    static constexpr const char* W_PURCHASE_SUCCESS = "w_purchase_success";
    static constexpr const char* W_PURCHASE_CANCEL = "w_purchase_cancel";
    static constexpr const char* W_LOG_IN = "w_log_in";
    static constexpr const char* W_LOGOUT = "w_log_out";
    static constexpr const char* W_AD_IMP = "w_ad_imp";
    static constexpr const char* W_PAGE_VIEW = "w_page_view";
    // The text is just "w_click", without the word page.
    static constexpr const char* W_PAGE_CLICK = "w_click";

    // Events of other modules.
    static constexpr const char* SHARE_POSTCARD = "Share2Social";
    static constexpr const char* CROSS_EXT = "CrossExt";
    static constexpr const char* OPEN_MARKET = "OpenMarketRatePage";
    static constexpr const char* PURCHASE_PRODUCT_FAILED = "ProductRequestFailed";
    static constexpr const char* AF_WATCH_AD = "af_watch_ad";
    static constexpr const char* PANEL_EVENT = "PanelEvent";
    static constexpr const char* SINGLE_PANEL_EVENT = "SinglePanelEvent";
    static constexpr const char* W_RATE_STAR = "w_rate_star";
    // OPEN_MARKET and this constant carry different texts, "OpenMarketRatePage" and
    // "w_open_market_rate_page", so swapping one for the other changes which event is reported.
    static constexpr const char* W_OPEN_MARKET = "w_open_market_rate_page";

    // Parameter and ad-event names.
    static constexpr const char* AF_SDK_VALUE = "af_revenue";
    static constexpr const char* TT_AD_SHOW = "ad_show";
    static constexpr const char* TT_AD_CLICK = "ad_button_click";
    static constexpr const char* TT_AD_VIEW = "ad_view";
    static constexpr const char* TT_AD_POSITION = "ad_position";
    // The text does not mention ads, so as a parameter it gets its meaning from the event it is
    // sent with.
    static constexpr const char* TT_IS_AD_SUCCESS = "is_success";
    static constexpr const char* TT_AD_COMPLETE = "is_completed";

    // Advertiser user actions.
    static constexpr const char* START_APP = "START_APP";
    // Not interchangeable with W_PAGE_VIEW: the text is upper case and has no prefix.
    static constexpr const char* PAGE_VIEW = "PAGE_VIEW";
    static constexpr const char* REGISTER = "REGISTER";
    static constexpr const char* VIEW_CONTENT = "VIEW_CONTENT";
    static constexpr const char* CONSULT = "CONSULT";
    static constexpr const char* ADD_TO_CART = "ADD_TO_CART";
    static constexpr const char* PURCHASE = "PURCHASE";
    static constexpr const char* SEARCH = "SEARCH";
    static constexpr const char* ADD_TO_WISHLIST = "ADD_TO_WISHLIST";
    static constexpr const char* INITIATE_CHECKOUT = "INITIATE_CHECKOUT";
    static constexpr const char* COMPLETE_ORDER = "COMPLETE_ORDER";
    static constexpr const char* DOWNLOAD_APP = "DOWNLOAD_APP";
    static constexpr const char* RATE = "RATE";
    static constexpr const char* RESERVATION = "RESERVATION";
    static constexpr const char* SHARE = "SHARE";
    static constexpr const char* APPLY = "APPLY";
    static constexpr const char* CLAIM_OFFER = "CLAIM_OFFER";
    static constexpr const char* NAVIGATE = "NAVIGATE";
    // In this last group each text equals its identifier, so renaming a constant alone would break
    // that match without changing what is sent.
    static constexpr const char* PRODUCT_RECOMMEND = "PRODUCT_RECOMMEND";
};

}  // namespace Morvik
