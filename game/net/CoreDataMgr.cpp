/*
 * Builds game-server requests, sends them through the web client and sorts the answers into data
 * for the caller or log lines. A request from GetRequest goes to RequestMsgHandle::Request, whose
 * reply handler lets HandleResponse decode the body and then runs the end callback. The data
 * callback runs only for a usable answer, while the end callback also follows failures, so callers
 * should finish their waiting in the end callback. The remaining functions sign parameters, build
 * query strings and read JSON records without throwing on malformed text.
 */
#include "game/net/CoreDataMgr.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/net/UrlEncode.h"
#include "engine/net/WebClient.h"
#include "engine/scene/Runtime.h"
#include "engine/text/Case.h"
#include "engine/text/Numbers.h"
#include "framework/core/app/Settings.h"
#include "framework/core/log/Log.h"
#include "framework/core/persistence/EncryptUtil.h"

namespace Tallowin::Game {

namespace {

std::string Trim(const std::string& text) { return std::string(engine::trim_blanks(text)); }

// Reads a field as text whatever its JSON type: "ab" gives ab, 12 gives "12", true gives "true". A
// missing or null field gives an empty string, so callers cannot tell the two apart. The object
// must really be a JSON object.
std::string TextOf(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

// Without a request or a network, requestEnd runs at once, inside this call; otherwise it runs
// from the reply handler. Callers must cope with both timings.
void RequestMsgHandle::Request(std::optional<engine::WebRequest> request, ActionData actionData, RequestEnd requestEnd,
                               bool needDeserialize) {
    if (!request || !CoreDataMgr::IsHasInternet()) {
        if (requestEnd) requestEnd();
        return;
    }
    // The answer needs the request it belongs to; the client takes its own copy.
    auto sent = std::make_shared<engine::WebRequest>(*request);
    engine::WebClient::get().send(*request,
                                  [sent, actionData = std::move(actionData), requestEnd = std::move(requestEnd),
                                   needDeserialize](const engine::WebResponse& response) {
                                      if (!response.has_reply())
                                          Morvik::Log::e(": err.StatusCode {0}", response.error);
                                      else
                                          HandleResponse(*sent, response, actionData, needDeserialize);
                                      // Runs after the data callback and also when there was no
                                      // reply, so it marks the end of the request, not its
                                      // success.
                                      if (requestEnd) requestEnd();
                                  });
}

// Success has two levels: the HTTP status must be 200, and in decoded mode the body's own code
// must be 0. Everything else is logged and actionData is not called.
void RequestMsgHandle::HandleResponse(const engine::WebRequest& request, const engine::WebResponse& response,
                                      const ActionData& actionData, bool needDeserialize) {
    const long status = response.status;
    if (status == 200) {
        if (!needDeserialize) {
            if (actionData) actionData(std::nullopt, response.text());
            return;
        }
        // The last argument turns parse exceptions off; broken text yields a discarded value,
        // which the object check below rejects.
        const nlohmann::json body = nlohmann::json::parse(response.text(), nullptr, false);
        if (!body.is_object()) {
            Morvik::Log::e("ErrorCode  :  an answer that is not a JSON object  url= {0}", request.url);
            return;
        }
        ResponseContent content;
        // A missing or non-integer code leaves the default 0, which counts as success.
        if (auto code = body.find("code"); code != body.end() && code->is_number_integer())
            content.code = code->get<int>();
        content.msg = TextOf(body, "msg");
        if (content.code != 0) {
            ResponseDefault(request, content);
            return;
        }
        if (auto data = body.find("data"); data != body.end() && data->is_object()) content.data = *data;
        // The comparison is case-sensitive, and content.data is none when "data" was missing or
        // not an object, so actionData has to check it.
        if ((request.method == "GET" || request.method == "POST") && actionData) actionData(content.data, {});
        return;
    }
    switch (status) {
        case 405: Morvik::Log::e("ErrorCode  :  服务端异常"); break;
        case 500:
        case 602: Morvik::Log::e("ErrorCode  :  解密后数据不标准{0}  {1}", status, request.url); break;
        case 600: Morvik::Log::e("ErrorCode  :  客户端请求无效"); break;
        case 601: Morvik::Log::e("ErrorCode  : 密钥可能过期"); break;
        case 603: Morvik::Log::e(" ErrorCode: Please phone time nuclear is modified   时间不对"); break;
        case -1: Morvik::Log::e("ErrorCode  :  接口-非正常形式提交"); break;
        default: Morvik::Log::e("ErrorCode  :异常 default : {0} url= {1}", status, request.url); break;
    }
}

void RequestMsgHandle::ResponseDefault(const engine::WebRequest& request, const ResponseContent& content) {
    Morvik::Log::e("<color=green>请求操作失败 code={0}  mgs={1}  Timeout={2}</color>", content.code, content.msg,
                   request.timeout_seconds);
}

engine::WebRequest CoreDataMgr::GetRequest(const std::string& style, const std::string& url, int retry,
                                           double retrySecondsDelay) {
    engine::WebRequest request;
    request.method = style;
    request.url = url;
    request.timeout_seconds = REQUEST_TIMEOUT;
    request.retries = retry;
    request.retry_delay_seconds = retrySecondsDelay;
    return request;
}

void CoreDataMgr::CommonTimeGet(std::function<void(const std::optional<std::string>&)> callBack, int retry,
                                double RetrySecondsDelay) {
    // Whichever comes first, the data or the end, answers; the other finds the callback gone.
    auto once = std::make_shared<std::function<void(const std::optional<std::string>&)>>(std::move(callBack));
    // The callback is moved out and cleared before it is called, so the end callback that follows
    // a successful answer does nothing. Both lambdas share it through once, and an empty callback
    // is ignored from the start.
    auto answer = [once](const std::optional<std::string>& text) {
        if (!*once) return;
        auto call = std::move(*once);
        *once = nullptr;
        call(text);
    };
    RequestMsgHandle::Request(
        GetRequest("GET", "", retry, RetrySecondsDelay),
        [answer](const std::optional<nlohmann::json>&, const std::string& text) { answer(Trim(text)); },
        [answer] { answer(std::nullopt); }, false);
}

std::string CoreDataMgr::GetSign(const std::map<std::string, std::string>& map) {
    const std::string key = Morvik::Settings::Get(SIGN_KEY_SETTING, "");
    if (key.empty()) {
        Morvik::Log::w("CoreDataMgr: no signing key in the setting {0}; nothing is signed", SIGN_KEY_SETTING);
        return {};
    }
    // With key "K" and entries b=2, a=1 the hashed text is "Ka=1&b=2": the map sorts by name, so
    // insertion order has no effect on the signature.
    std::string text = key;
    for (const auto& [name, value] : map) text.append(name).append("=").append(value).append("&");
    // Only a loop that ran leaves an "&" to remove; with an empty map this would cut the key's
    // last character.
    if (!map.empty()) text.pop_back();
    return engine::ascii_lower(Morvik::EncryptUtil::Md532(text));
}

// Entries keep the order of the vector. The pair (a, "x y") gives "?&a=x%20y", and an empty list
// gives "?".
std::string CoreDataMgr::GetAttrInfo(const std::vector<std::pair<std::string, std::string>>& map) {
    std::string query = "?";
    for (const auto& [name, value] : map)
        query.append("&").append(engine::percent_encode(name)).append("=").append(engine::percent_encode(value));
    return query;
}

bool CoreDataMgr::IsHasInternet() {
    return engine::Runtime::get().application().internet_reachability() != engine::NetworkReachability::NotReachable;
}

keyValue keyValue::FromJson(const nlohmann::json& object) {
    if (!object.is_object()) return {};
    return {TextOf(object, "name"), TextOf(object, "value")};
}

// Unparsable text, a wrong root type or a missing list gives an empty result. List items that are
// not objects are skipped, and absent fields become empty strings.
Game_All_Data Game_All_Data::FromJsonText(const std::string& text) {
    Game_All_Data all;
    const nlohmann::json tree = nlohmann::json::parse(text, nullptr, false);
    if (!tree.is_object()) return all;
    auto list = tree.find("game_lists");
    if (list == tree.end() || !list->is_array()) return all;
    for (const nlohmann::json& game : *list) {
        if (!game.is_object()) continue;
        all.game_Info_Datas.push_back({TextOf(game, "game_icon_url_square"), TextOf(game, "game_name"),
                                       TextOf(game, "slogan"), TextOf(game, "game_id")});
    }
    return all;
}

}  // namespace Tallowin::Game
