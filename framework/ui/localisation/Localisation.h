#pragma once
// What the localisation puts into the slots the lower layers offer: the
// language manager the application starts, the texts the core formatters read,
// and the language table the table modules reload on a switch (with the
// re-translation after it and the prefix the app-config table reads). The
// composition root fills the slots; tests use Install/UninstallLocalisation.
#include <memory>

namespace Morvik {

class ILanguageMgr;
class ILanguageTexts;
class ITableLanguage;

std::shared_ptr<ILanguageMgr> LocalisationLanguageMgr();
std::shared_ptr<ILanguageTexts> MakeLocalisationTexts();
std::shared_ptr<ITableLanguage> MakeLocalisationTableLanguage();

void InstallLocalisation();
// Picks the language and reads its table now, on this thread: for a start-up
// whose table module does not load the language table yet.
void LoadLanguageNow();
void UninstallLocalisation();
// "AutoTranslation" and "AutoTranslation_Creditest".
void RegisterLocalisationComponents();

}  // namespace Morvik
