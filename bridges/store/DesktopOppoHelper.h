#pragma once
// Desktop stand-in for the OPPO store's helper: each call makes a new helper
// object, as the Android side does; the factory counts what they showed.
#include <memory>

#include "framework/services/ports/SupportBridges.h"

namespace bridges {

class DesktopOppoHelperFactory final : public Morvik::IOppoHelperFactory {
public:
    std::unique_ptr<Morvik::IOppoHelper> Create() override;

    int created() const { return m_Created; }
    int moreShown() const { return *m_More; }
    int exitShown() const { return *m_Exit; }
    Morvik::IHostActivity* lastExitActivity() const { return *m_ExitActivity; }

private:
    int m_Created = 0;
    std::shared_ptr<int> m_More = std::make_shared<int>(0);
    std::shared_ptr<int> m_Exit = std::make_shared<int>(0);
    std::shared_ptr<Morvik::IHostActivity*> m_ExitActivity = std::make_shared<Morvik::IHostActivity*>(nullptr);
};

}  // namespace bridges
