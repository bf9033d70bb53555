#pragma once
// A/B variants from the remote list "embed_ab_params": each experiment
// ("abdes") picks one of its variants by weight once per install and keeps
// it under "embed_prekey_" + abdes in the stored preferences.
#include <map>
#include <string>
#include <vector>

#include "framework/core/singletons/TSingleton.h"

namespace Tallowin::Game {

class EmbedABMgr : public Morvik::TSingleton<EmbedABMgr> {
public:
    struct ABRatio {
        std::string variant_name;
        int ratio = 0;  // weight
    };
    struct ABParams {
        std::string abdes;
        std::vector<ABRatio> variant;
    };

    static constexpr const char* PREKEY = "embed_prekey_";

    void OnSingletonInit() override {}

    // Fetches the list when the address and the app name are both given.
    void Init(const std::string& url, const std::string& appName, const std::string& channel);
    // The experiment's variant, "default" for an unknown one.
    std::string GetVariantByDesc(const std::string& desc) const;

    // Takes a fetched value: every experiment enters with its variant (the
    // first of a repeated name wins) and is logged to the analytics A/B log.
    void OnParamsFetched(const std::string& value);
    // The stored variant of the experiment, or one drawn by weight and stored.
    static std::string ChooseVariant(const ABParams& params);

private:
    std::map<std::string, std::string> m_Headers;
    std::map<std::string, std::string> m_Variants;  // abdes -> chosen variant
};

}  // namespace Tallowin::Game
