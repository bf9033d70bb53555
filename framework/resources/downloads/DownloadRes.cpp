/*
 * Connects this folder's resource kinds to the factory by storing small creator lambdas, each of
 * which forwards a name to the Allocate of its class. Four kinds can be made from a name prefix,
 * and two of them also from an asset type value. The same run sizes two object pools and describes
 * the public fields of NetImageView, so that templates can fill them by name.
 */
#include "framework/resources/downloads/DownloadRes.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/resources/downloads/HotUpdateRes.h"
#include "framework/resources/downloads/NetImageView.h"
#include "framework/resources/downloads/NetRes.h"
#include "framework/resources/model/ResFactory.h"

namespace Morvik {

void RegisterDownloadRes() {
    // The initialiser of a function-local static runs once, even when several threads arrive
    // together, so the bool exists only to carry that effect.
    static const bool registered = [] {
        ObjectPool<NetImageRes>::S()->Init(20, 0);
        ObjectPool<LocalAudioRes>::S()->Init(5, 0);
        ResFactory::RegisterResCreate(HotUpdateRes::PREFIX_KEY,
                                      [](const std::string& name) -> IRes* { return HotUpdateRes::Allocate(name); });
        ResFactory::RegisterResCreate(NetImageRes::PREFIX_KEY,
                                      [](const std::string& name) -> IRes* { return NetImageRes::Allocate(name); });
        ResFactory::RegisterResCreate(NetTextRes::PREFIX_KEY,
                                      [](const std::string& name) -> IRes* { return NetTextRes::Allocate(name); });
        ResFactory::RegisterResCreate(LocalAudioRes::PREFIX_KEY,
                                      [](const std::string& name) -> IRes* { return LocalAudioRes::Allocate(name); });
        // Only these two kinds are also registered here by type; the text and audio kinds are
        // registered by prefix alone.
        ResFactory::RegisterTypeCreate(eResType::kHotUpdateRes,
                                       [](const std::string& name) -> IRes* { return HotUpdateRes::Allocate(name); });
        ResFactory::RegisterTypeCreate(eResType::kNetImageRes,
                                       [](const std::string& name) -> IRes* { return NetImageRes::Allocate(name); });
        engine::ComponentRegistry::register_type<NetImageView>(
            "NetImageView",
            {engine::field("m_Image", &NetImageView::m_Image), engine::field("m_PrefixKey", &NetImageView::m_PrefixKey),
             engine::field("m_Url", &NetImageView::m_Url),
             engine::field("m_HideWhenLoading", &NetImageView::m_HideWhenLoading),
             engine::field("m_HideWhenNullUrl", &NetImageView::m_HideWhenNullUrl)});
        return true;
    }();
    (void)registered;
}

}  // namespace Morvik
