#pragma once
// A language layer for table tests: a fixed language table and prefix, and a
// count of re-translations. Fills its slot while it lives.
#include <memory>
#include <optional>
#include <string>

#include "framework/core/ports/ServiceSlot.h"
#include "framework/resources/tables/ports/TableLanguage.h"

namespace table_test {

class FakeTableLanguage final : public Morvik::ITableLanguage {
public:
    std::optional<Morvik::TDTableMetaData> LanguageMetaData() override { return metaData; }
    void ReTranslationAll() override { ++retranslations; }
    std::string LanguagePrefix() override { return prefix; }

    std::optional<Morvik::TDTableMetaData> metaData;
    std::string prefix;
    int retranslations = 0;
};

// Installs a FakeTableLanguage for the scope.
class TableLanguageScope {
public:
    TableLanguageScope() { Morvik::ServiceSlot<Morvik::ITableLanguage>::Install(m_Fake); }
    ~TableLanguageScope() { Morvik::ServiceSlot<Morvik::ITableLanguage>::Uninstall(m_Fake.get()); }
    FakeTableLanguage& operator*() { return *m_Fake; }
    FakeTableLanguage* operator->() { return m_Fake.get(); }

private:
    std::shared_ptr<FakeTableLanguage> m_Fake = std::make_shared<FakeTableLanguage>();
};

}  // namespace table_test
