/*
 * Converts each asset path of a loaded bundle to its load name and adds it to the given loader,
 * with no listener attached.
 */
#include "framework/ui/panels/UILoaderStrategy.h"

#include "framework/resources/files/FilePath.h"
#include "framework/resources/model/AssetBundleRes.h"
#include "framework/resources/model/ResLoader.h"

namespace Morvik {

void UILoaderStrategy::QueueBundleAssets(ResLoader* loader, AssetBundleRes* res) {
    if (!loader || !res) return;
    std::shared_ptr<engine::AssetBundle> bundle = res->assetBundle();
    // A record that holds no bundle queues nothing.
    if (!bundle) return;
    const std::vector<std::string> names = bundle->asset_names();
    for (auto it = names.rbegin(); it != names.rend(); ++it)
        loader->Add2Load(PathHelper::FullAssetPath2Name(*it), ResListener(), false);
}

}  // namespace Morvik
