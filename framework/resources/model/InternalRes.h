#pragma once
// A built-in resource: "Resources/" + its path in the package's built-in
// resources.
#include <memory>

#include "engine/resources/AsyncLoad.h"
#include "framework/resources/model/AbstractRes.h"

namespace Morvik {

class InternalRes final : public BaseRes {
public:
    static constexpr const char* PREFIX_KEY = "Resources/";

    static InternalRes* Allocate(const std::string& name);
    // The name without its "Resources/" prefix.
    static std::string Name2Path(const std::string& name);

    void AcceptLoaderStrategySync(ResLoader* loader, IResLoaderStrategy* strategy) override;
    void AcceptLoaderStrategyAsync(ResLoader* loader, IResLoaderStrategy* strategy) override;
    bool LoadSync() override;
    void LoadAsync() override;
    void Recycle2Cache() override;
    engine::Routine StartIEnumeratorTask(Run<> finishCallback) override;

protected:
    float CalculateProgress() const override;

private:
    std::shared_ptr<engine::AssetRequest> m_ResourceRequest;
};

}  // namespace Morvik
