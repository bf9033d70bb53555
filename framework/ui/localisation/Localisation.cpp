#include "framework/ui/localisation/Localisation.h"

#include <memory>
#include <mutex>

#include "engine/ComponentRegistry.h"
#include "framework/core/app/ApplicationLanguage.h"
#include "framework/core/services/LanguageTexts.h"
#include "framework/resources/tables/AbstractTableModule.h"
#include "framework/resources/tables/TDAppConfig.h"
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

std::shared_ptr<TableTexts>& Installed() {
    static auto* texts = new std::shared_ptr<TableTexts>();
    return *texts;
}

}  // namespace

void InstallLocalisation() {
    ApplicationLanguage::set_languageMgr(I18Mgr::S());
    Installed() = std::make_shared<TableTexts>();
    LanguageTexts::Install(Installed());
    AbstractTableModule::set_languageMetaDataSource(
        []() -> std::optional<TDTableMetaData> { return TDLanguageTable::GetLanguageMetaData(); });
    AbstractTableModule::set_reTranslationAll([] {
        TDLanguageTable::AdoptLoaded();
        AutoTranslation::ReTranslationAll();
    });
    TDAppConfigTable::set_languagePrefixSource([] { return I18Mgr::S()->langugePrefix(); });
}

void UninstallLocalisation() {
    ApplicationLanguage::set_languageMgr(nullptr);
    if (Installed()) LanguageTexts::Uninstall(Installed().get());
    Installed().reset();
    AbstractTableModule::set_languageMetaDataSource(nullptr);
    AbstractTableModule::set_reTranslationAll(nullptr);
    TDAppConfigTable::set_languagePrefixSource(nullptr);
}

void RegisterLocalisationComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        engine::ComponentRegistry::register_type<AutoTranslation>("AutoTranslation", AutoTranslation::Fields());
        engine::ComponentRegistry::register_type<AutoTranslation_Creditest>("AutoTranslation_Creditest",
                                                                            AutoTranslation::Fields());
    });
}

}  // namespace Morvik
