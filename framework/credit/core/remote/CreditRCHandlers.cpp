/*
 * Turns the text value of each key into the handler's own state. Init starts a fetch, and an
 * accepted reply comes back to OnAccepted, which parses into a local record and moves it into the
 * members only when the whole value could be read. The invitation, tong and notice handlers then
 * raise an event for listeners; the winning tips raise none and are pulled by their readers, who
 * get built-in lines until an answer is taken.
 */
#include "framework/credit/core/remote/CreditRCHandlers.h"

#include "framework/core/events/EventSystem.h"
#include "framework/core/helpers/Helper.h"
#include "framework/core/helpers/RandomHelper.h"
#include "framework/core/log/Log.h"
#include "framework/core/log/TextFormat.h"
#include "framework/credit/core/remote/RemoteValueJson.h"

namespace Morvik {
namespace {

using namespace remote_json;

constexpr const char* kNoData = "the answer has no data";
constexpr const char* kWinningTipsChannel = "all";
// Counts the leading id too, so an entry can bring at most six arguments for its description.
constexpr std::size_t kMostTipFields = 7;

void Raise(CreditRCEvent event) { EventSystem::S()->Send(event); }

}  // namespace

void CreditRCInvitationHandler::Init(const std::string& channelId) {
    CreditRCHandler::Init(channelId);
    FetchParams(channelId);
}

// A value of "3|20000" asks for 3 friends who have each earned 200 yuan. With a single cell both
// needs stay as they were and no event is raised.
std::optional<std::string> CreditRCInvitationHandler::OnAccepted(const RemoteConfResponse& answer) {
    if (!answer.data()) return kNoData;
    std::vector<int> cells = Helper::String2ListInt(answer.data()->v(), "|");
    if (cells.size() < 2) return std::nullopt;
    m_InviteCountNeed = cells[0];
    m_InviteCoinNeed = cells[1];
    Raise(CreditRCEvent::OnCreditRemoteConfFetched_InviteNeed);
    return std::nullopt;
}

// With two reward steps, index 1 gives the second and index 2 gives "0".
std::string CreditRCTongHandler::RCTongConf::GetReward(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= rewardSteps.size()) return "0";
    return rewardSteps[static_cast<std::size_t>(index)];
}

std::optional<CreditRCTongHandler::RCTongConf> CreditRCTongHandler::RCTongConf::FromJson(const std::string& text,
                                                                                         std::string& error) {
    std::optional<Json> json = ObjectOf(text, error);
    if (!json) return std::nullopt;
    // Begins from a new record rather than the one held, so a member the answer leaves out returns
    // to its default, such as "tong_draw_", and not to the value of an earlier answer.
    RCTongConf conf;
    if (!ReadText(*json, "shareUrl", conf.shareUrl, error) || !ReadBool(*json, "isOpen", conf.isOpen, error) ||
        !ReadText(*json, "drawTaskId", conf.drawTaskId, error) ||
        !ReadTextList(*json, "rewardSteps", conf.rewardSteps, error))
        return std::nullopt;
    return conf;
}

void CreditRCTongHandler::Init(const std::string& channelId) {
    CreditRCHandler::Init(channelId);
    FetchParams(channelId);
}

std::optional<std::string> CreditRCTongHandler::OnAccepted(const RemoteConfResponse& answer) {
    if (!answer.data()) return kNoData;
    // An empty value is no failure: the held record stays, nothing is logged and no event goes
    // out.
    if (answer.data()->v().empty()) return std::nullopt;
    std::string error;
    std::optional<RCTongConf> conf = RCTongConf::FromJson(answer.data()->v(), error);
    if (!conf) return error;
    // Stored before the event is raised, so a listener that calls conf() or IsOpen() finds the new
    // values.
    m_Conf = std::move(conf);
    Raise(CreditRCEvent::OnCreditRemoteConfFetched_Tong);
    return std::nullopt;
}

void CreditRCNoticeHandler::Init(const std::string& channelId) {
    CreditRCHandler::Init(channelId);
    // Drops the old lines before asking, so a repeated Init shows none until an answer is taken;
    // m_Data is kept.
    m_NoticeStrArr.clear();
    FetchParams(channelId);
}

void CreditRCNoticeHandler::SetNoticeStrings() {
    if (!m_Data) return;
    std::vector<std::string> lines = Helper::String2ListString(m_Data->content, "|");
    if (!lines.empty()) m_NoticeStrArr = std::move(lines);
}

std::optional<std::string> CreditRCNoticeHandler::OnAccepted(const RemoteConfResponse& answer) {
    if (!answer.data()) return kNoData;
    if (answer.data()->v().empty()) return std::nullopt;
    std::string error;
    std::optional<Json> json = ObjectOf(answer.data()->v(), error);
    NoticeParamsResponse notice;
    // The test of json must come first: it keeps ReadText from dereferencing an empty optional,
    // and error then still holds the reason from ObjectOf.
    if (!json || !ReadText(*json, "content", notice.content, error)) return error;
    m_Data = std::move(notice);
    SetNoticeStrings();
    Raise(CreditRCEvent::OnCreditRemoteConfFetched_Notice);
    return std::nullopt;
}

// Builds the lines by index arithmetic, so each run gets the same list. Entry 0 is "1,无**何,0.3";
// entry 1 takes family 1, one star, given name 7 and amount 1, which makes "1,王*军,0.5". The 93
// entries go through the 31 family names three times.
WinningTipsRCHandler::WinningTipsRCData WinningTipsRCHandler::WinningTipsRCData::Defaults() {
    // Masked winners: a family name, one or two stars, one or two given characters.
    static constexpr const char* kFamily[] = {"无", "王", "李", "张", "刘", "陈", "杨", "赵", "黄", "周", "吴",
                                              "徐", "孙", "胡", "朱", "高", "林", "何", "郭", "马", "罗", "梁",
                                              "宋", "郑", "谢", "韩", "唐", "冯", "于", "董", "萧"};
    static constexpr const char* kGiven[] = {"何",   "明",   "芳",   "伟",   "丽",   "强",   "静",   "军",
                                             "敏",   "杰",   "娟",   "涛",   "磊",   "霞",   "平",   "刚",
                                             "桂英", "秀兰", "建华", "玉梅", "志强", "海燕", "晓东", "文博",
                                             "思雨", "子涵", "浩然", "雨欣", "俊杰", "佳怡"};
    static constexpr const char* kAmounts[] = {"0.3", "0.5", "1", "0.3", "20", "0.5", "50", "1", "88", "0.3", "1"};
    constexpr std::size_t families = std::size(kFamily);
    constexpr std::size_t givens = std::size(kGiven);
    constexpr std::size_t amounts = std::size(kAmounts);
    WinningTipsRCData data;
    for (std::size_t i = 0; i < 93; ++i) {
        const char* stars = i % 3 == 1 ? "*" : "**";
        if (i > 0) data.m_Content += "|";
        data.m_Content +=
            std::string("1,") + kFamily[i % families] + stars + kGiven[(i * 7) % givens] + "," + kAmounts[i % amounts];
    }
    // The id 1 must match the leading "1" of the entries above, otherwise GetRandomTipsShow finds
    // no description and returns "".
    data.lstRcTipsDesc.push_back({1, "恭喜{0}领取分红：{1}元"});
    for (std::size_t i = 0; i < 100; ++i) {
        if (i > 0) data.m_EnterContent += "|";
        // Steps of 5 from index 3 over 11 amounts give "0.3", "88", "1" and so on, visiting each
        // position before one repeats.
        data.m_EnterContent += kAmounts[(i * 5 + 3) % amounts];
    }
    return data;
}

std::optional<WinningTipsRCHandler::WinningTipsRCData> WinningTipsRCHandler::WinningTipsRCData::FromJson(
    const std::string& text, std::string& error) {
    std::optional<Json> json = ObjectOf(text, error);
    if (!json) return std::nullopt;
    // Starts empty, not from Defaults(): an answer without lstRcTipsDesc leaves no descriptions,
    // and GetRandomTipsShow then returns "" for every entry.
    WinningTipsRCData data;
    data.m_EnterTemplate = "{0}元已被抢到";
    if (!ReadText(*json, "m_Content", data.m_Content, error) ||
        !ReadText(*json, "m_EnterTemplate", data.m_EnterTemplate, error) ||
        !ReadText(*json, "m_EnterContent", data.m_EnterContent, error))
        return std::nullopt;
    auto desc = [](const Json& item, WinningTipsItemData& value, std::string& why) {
        if (!item.is_object()) {
            why = "lstRcTipsDesc holds something that is not an object";
            return false;
        }
        return ReadInt(item, "m_Id", value.m_Id, why) && ReadText(item, "m_Desc", value.m_Desc, why);
    };
    if (!ReadList(*json, "lstRcTipsDesc", data.lstRcTipsDesc, error, desc)) return std::nullopt;
    return data;
}

WinningTipsRCHandler::WinningTipsRCHandler(std::string key)
    : CreditRCHandler(std::move(key)), m_WinningTips(WinningTipsRCData::Defaults()) {}

void WinningTipsRCHandler::Init(const std::string& channelId) {
    CreditRCHandler::Init(channelId);
    FetchParams(kWinningTipsChannel);
}

const WinningTipsRCHandler::WinningTipsRCData& WinningTipsRCHandler::winningTipsRCData() {
    // The fetch answers later, so this call still returns the built-in data. After a failed fetch
    // both conditions hold again and the next read retries.
    if (!m_IsHasData && !fetching()) FetchParams(kWinningTipsChannel);
    return m_WinningTips;
}

std::optional<std::string> WinningTipsRCHandler::OnAccepted(const RemoteConfResponse& answer) {
    if (!answer.data()) return kNoData;
    std::string error;
    // Unlike the tong and notice values, an empty text is not let through quietly here: it is no
    // JSON object, so it is reported as a failure and the held data stays.
    std::optional<WinningTipsRCData> data = WinningTipsRCData::FromJson(answer.data()->v(), error);
    if (!data) return error;
    m_WinningTips = std::move(*data);
    m_IsHasData = true;
    return std::nullopt;
}

// Draws an entry, looks up its id among the descriptions and fills that text with the other
// fields. "1,王*军,0.5" with the built-in description gives "恭喜王*军领取分红：0.5元".
std::string WinningTipsRCHandler::GetRandomTipsShow() {
    if (!m_ArrItem) m_ArrItem = Helper::String2ListString(winningTipsRCData().m_Content, "|");
    if (m_ArrItem->empty()) return "";
    const std::string& entry =
        (*m_ArrItem)[static_cast<std::size_t>(RandomHelper::Range(0, static_cast<int>(m_ArrItem->size())))];
    std::vector<std::string> fields = Helper::String2ListString(entry, ",");
    if (fields.empty() || fields.size() > kMostTipFields) return "";
    int id = 0;
    if (!Helper::TryParseInt(fields[0], id)) return "";
    for (const WinningTipsItemData& desc : m_WinningTips.lstRcTipsDesc) {
        // If two descriptions share an id, the first in the list is used.
        if (desc.m_Id != id) continue;
        // Skips the id, so {0} stands for the second field of the entry.
        std::vector<FormatArg> args(fields.begin() + 1, fields.end());
        return FormatText(desc.m_Desc, args);
    }
    return "";
}

std::string WinningTipsRCHandler::GetDividendTipsShow() {
    if (!m_ArrEnterItem) m_ArrEnterItem = Helper::String2ListString(winningTipsRCData().m_EnterContent, "|");
    if (m_ArrEnterItem->empty()) return "";
    const std::string& amount =
        (*m_ArrEnterItem)[static_cast<std::size_t>(RandomHelper::Range(0, static_cast<int>(m_ArrEnterItem->size())))];
    // A drawn amount of "88" reads "已打款88元".
    return Format("已打款{0}元", amount);
}

}  // namespace Morvik
