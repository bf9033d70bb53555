#pragma once
// Puts the localisation into the slots the lower layers offer: the language
// manager the application starts, the texts the core formatters read, the
// language table the table modules reload on a switch and the re-translation
// after it, and the prefix the app-config table reads.
namespace Morvik {

void InstallLocalisation();
void UninstallLocalisation();
// "AutoTranslation" and "AutoTranslation_Creditest".
void RegisterLocalisationComponents();

}  // namespace Morvik
