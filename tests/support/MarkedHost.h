#pragma once
// A host activity that carries only its build mark: what the title and the
// credit links read from the phone's host.
#include <optional>
#include <string>
#include <utility>

#include "framework/services/ports/HostBridges.h"

namespace testing_support {

class MarkedHost final : public Morvik::IHostActivity {
public:
    explicit MarkedHost(std::string mark) : m_Mark(std::move(mark)) {}
    void InitBugly() override {}
    void ReportGdtPoint(const std::string&) override {}
    std::string GetCustomMark() override { return m_Mark; }
    std::optional<std::string> GetSecureSetting(const std::string&, std::string&) override { return std::nullopt; }

private:
    std::string m_Mark;
};

}  // namespace testing_support
