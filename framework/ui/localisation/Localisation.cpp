/*
 * Connects the language manager, the language table and the translated widgets to the service
 * slots through small adapters. InstallLocalisation fills three slots and keeps a record of what
 * it put there, which UninstallLocalisation uses to take the same objects out again.
 * LoadLanguageNow settles the language and reads its table in one call.
 */
#include "framework/ui/localisation/Localisation.h"

#include <memory>
#include <mutex>

#include "engine/scene/ComponentRegistry.h"
#include "framework/core/ports/ApplicationLanguage.h"
#include "framework/core/ports/LanguageTexts.h"
#include "framework/core/ports/ServiceSlot.h"
#include "framework/resources/tables/TableReadThreadWork.h"
#include "framework/resources/tables/ports/TableLanguage.h"
#include "framework/ui/localisation/AutoTranslation.h"
#include "framework/ui/localisation/I18Mgr.h"
#include "framework/ui/localisation/TDLanguageTable.h"

namespace Morvik {
namespace {

class TableTexts final : public ILanguageTexts {
public:
    std::string Get(std::string_view key) override { return TDLanguageTable::Get(key); }
    std::string GetFormat(std::string_view key, const std::vector<FormatArg>& args) override {
        return TDLanguageTable::GetFormat(key, args);
    }
};

class TableLanguage final : public ITableLanguage {
public:
    std::optional<TDTableMetaData> LanguageMetaData() override { return TDLanguageTable::GetLanguageMetaData(); }
    // The pending table is taken in first, so the widgets are filled from the new rows. This
    // replaces the live table and belongs on the main thread.
    void ReTranslationAll() override {
        TDLanguageTable::AdoptLoaded();
        AutoTranslation::ReTranslationAll();
    }
    std::string LanguagePrefix() override { return I18Mgr::S()->langugePrefix(); }
};

struct Installed {
    std::shared_ptr<ILanguageMgr> languageMgr;
    std::shared_ptr<ILanguageTexts> texts;
    std::shared_ptr<ITableLanguage> tables;
};

// Allocated once and not deleted, so the record remains usable while other statics are being
// destroyed.
Installed& TestInstall() {
    static auto* installed = new Installed();
    return *installed;
}

}  // namespace

// The manager is a process-wide singleton: the slot holds it without owning it.
std::shared_ptr<ILanguageMgr> LocalisationLanguageMgr() {
    return std::shared_ptr<ILanguageMgr>(I18Mgr::S(), [](ILanguageMgr*) {});
}
std::shared_ptr<ILanguageTexts> MakeLocalisationTexts() { return std::make_shared<TableTexts>(); }
std::shared_ptr<ITableLanguage> MakeLocalisationTableLanguage() { return std::make_shared<TableLanguage>(); }

void InstallLocalisation() {
    Installed& installed = TestInstall();
    // The record shares ownership of the two adapters; for the manager it holds a pointer with an
    // empty deleter.
    installed = {LocalisationLanguageMgr(), MakeLocalisationTexts(), MakeLocalisationTableLanguage()};
    ServiceSlot<ILanguageMgr>::Install(installed.languageMgr);
    LanguageTexts::Install(installed.texts);
    ServiceSlot<ITableLanguage>::Install(installed.tables);
}

// The language comes first, because GetLanguageMetaData builds the table name from the prefix.
// AdoptLoaded then makes the parsed rows current without waiting for a lookup.
void LoadLanguageNow() {
    I18Mgr::S()->CheckLanguageEnvironment();
    const TDTableMetaData table = TDLanguageTable::GetLanguageMetaData();
    TableReadThreadWork::ReadSync(table.onParse(), table.tableName());
    TDLanguageTable::AdoptLoaded();
}

// Each slot is given the pointer that was installed in it, so the record may be emptied only after
// the three calls.
void UninstallLocalisation() {
    Installed& installed = TestInstall();
    ServiceSlot<ILanguageMgr>::Uninstall(installed.languageMgr.get());
    if (installed.texts) LanguageTexts::Uninstall(installed.texts.get());
    ServiceSlot<ITableLanguage>::Uninstall(installed.tables.get());
    installed = {};
}

void RegisterLocalisationComponents() {
    static std::once_flag once;
    // A repeated call registers nothing again. The credit variant adds no fields of its own and
    // shares the base's table.
    std::call_once(once, [] {
        engine::ComponentRegistry::register_type<AutoTranslation>("AutoTranslation", AutoTranslation::Fields());
        engine::ComponentRegistry::register_type<AutoTranslation_Creditest>("AutoTranslation_Creditest",
                                                                            AutoTranslation::Fields());
    });
}

}  // namespace Morvik
