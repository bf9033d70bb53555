/*
 * The factory hands out a new helper per call, and all its helpers write into the factory's own
 * counters. Totals therefore add up across helpers and stay readable after a helper is gone.
 */
#include "bridges/store/DesktopOppoHelper.h"

namespace bridges {
namespace {

class DesktopOppoHelper final : public Morvik::IOppoHelper {
public:
    DesktopOppoHelper(std::shared_ptr<int> more, std::shared_ptr<int> exit,
                      std::shared_ptr<Morvik::IHostActivity*> activity)
        : m_More(std::move(more)), m_Exit(std::move(exit)), m_Activity(std::move(activity)) {}
    void ShowMore() override { ++*m_More; }
    void ShowExit(Morvik::IHostActivity* activity) override {
        // Only the latest activity is kept, as a plain pointer without ownership.
        ++*m_Exit;
        *m_Activity = activity;
    }

private:
    std::shared_ptr<int> m_More, m_Exit;
    std::shared_ptr<Morvik::IHostActivity*> m_Activity;
};

}  // namespace

std::unique_ptr<Morvik::IOppoHelper> DesktopOppoHelperFactory::Create() {
    ++m_Created;
    return std::make_unique<DesktopOppoHelper>(m_More, m_Exit, m_ExitActivity);
}

}  // namespace bridges
