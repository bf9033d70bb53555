/*
 * Assigns this install a variant for each experiment in a remotely fetched list and remembers the
 * choice. Init starts the fetch, OnParamsFetched parses the list and calls ChooseVariant for each
 * new experiment, and the result goes into m_Variants, from which GetVariantByDesc answers. Until
 * a list has arrived that lookup gives "default", even if a choice from an earlier run is stored
 * in the preferences.
 */
#include "game/features/adsettings/EmbedABMgr.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/scene/Preferences.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/helpers/RandomHelper.h"
#include "framework/core/log/Log.h"
#include "framework/services/analytics/DataAnalysisMgr.h"

namespace Tallowin::Game {
namespace {
constexpr const char* kParamsKey = "embed_ab_params";
constexpr const char* kUnknownVariant = "default";
// ChooseVariant builds a list with one entry per unit of weight, so this cap bounds its memory:
// three variants make at most 3000 entries.
constexpr int kMostWeight = 1000;  // per variant: a larger weight is read as this
}  // namespace

void EmbedABMgr::Init(const std::string& url, const std::string& appName, const std::string& channel) {
    m_Headers["Content-Encoding"] = "gzip";
    if (url.empty() || appName.empty()) return;
    Morvik::CustomExtensions::FetchRemoteConfParams(
        appName, kParamsKey, Morvik::Run<std::string>([](const std::string& value) {
            // The callback captures nothing and asks for the singleton again when the answer
            // arrives; if there is none by then, the answer is dropped.
            if (EmbedABMgr* self = EmbedABMgr::S()) self->OnParamsFetched(value);
        }),
        Morvik::Run<>([] { Morvik::Log::w("embed ab params not fetched"); }), channel, url, m_Headers);
}

std::string EmbedABMgr::GetVariantByDesc(const std::string& desc) const {
    auto it = m_Variants.find(desc);
    return it == m_Variants.end() ? kUnknownVariant : it->second;
}

void EmbedABMgr::OnParamsFetched(const std::string& value) {
    // With exceptions switched off, malformed text gives a discarded value, which is not an array
    // and so ends in the error branch below.
    const nlohmann::json list = nlohmann::json::parse(value, nullptr, false);
    if (!list.is_array()) {
        Morvik::Log::e("embed ab params: the value is not a list");
        return;
    }
    for (const nlohmann::json& item : list) {
        if (!item.is_object() || !item.contains("abdes") || !item["abdes"].is_string()) continue;
        ABParams params;
        params.abdes = item["abdes"].get<std::string>();
        // Holds across fetches too: an experiment already known keeps its variant for this run and
        // is not logged a second time.
        if (m_Variants.count(params.abdes)) continue;
        auto variants = item.find("variant");
        if (variants != item.end() && variants->is_array()) {
            for (const nlohmann::json& entry : *variants) {
                if (!entry.is_object()) continue;
                ABRatio ratio;
                if (entry.contains("variant_name") && entry["variant_name"].is_string())
                    ratio.variant_name = entry["variant_name"].get<std::string>();
                // A missing, fractional or quoted ratio leaves the weight at 0, and such a variant
                // is never drawn.
                if (entry.contains("ratio") && entry["ratio"].is_number_integer())
                    ratio.ratio = entry["ratio"].get<int>();
                params.variant.push_back(std::move(ratio));
            }
        }
        const std::string chosen = ChooseVariant(params);
        m_Variants.emplace(params.abdes, chosen);
        if (auto* hub = Morvik::DataAnalysisMgr::S()) hub->EmbedAbTestLog(params.abdes, chosen);
    }
}

std::string EmbedABMgr::ChooseVariant(const ABParams& params) {
    const std::string key = PREKEY + params.abdes;
    // A stored choice comes before the weights, so changing the ratios remotely does not move an
    // install that has already drawn.
    std::string stored = engine::Preferences::get_string(key, "");
    if (!stored.empty()) return stored;
    std::vector<int> draws;
    // Each variant's index is entered as many times as its weight: ratios 2, 0 and 1 give {0, 0,
    // 2}, so the first variant has two chances in three. The clamp also keeps a negative ratio
    // from turning into a huge unsigned count.
    for (std::size_t i = 0; i < params.variant.size(); ++i)
        draws.insert(draws.end(), static_cast<std::size_t>(std::clamp(params.variant[i].ratio, 0, kMostWeight)),
                     static_cast<int>(i));
    // This fallback is not stored, so a later list with usable weights can still make a real draw.
    if (draws.empty()) return kUnknownVariant;
    Morvik::CustomExtensions::ShuffleList(draws);
    const int index = draws[static_cast<std::size_t>(Morvik::RandomHelper::Range(0, static_cast<int>(draws.size())))];
    const std::string chosen = params.variant[static_cast<std::size_t>(index)].variant_name;
    engine::Preferences::set_string(key, chosen);
    return chosen;
}

}  // namespace Tallowin::Game
