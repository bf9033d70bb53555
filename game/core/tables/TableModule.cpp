/*
 * Decides which tables are loaded at start and finishes the set-up once they are in. Other layers
 * hand in readers through RegisterReader; BuildPreLoadList then walks PRELOAD_TABLES in order and
 * takes the game's own meta data first, a registered reader second. The result goes into the
 * shared TableConfig arrays, and OnTableLoadFinish uses the loaded const table to set the default
 * button sound. A reader has to be registered before InitPreLoadTableMetaData runs, because one
 * added later does not enter the list already built.
 */
#include "game/core/tables/TableModule.h"

#include <algorithm>
#include <optional>

#include "framework/ads/tables/TDAdConfig.h"
#include "framework/ads/tables/TDAdNativeView.h"
#include "framework/ads/tables/TDAdPlacement.h"
#include "framework/core/log/Log.h"
#include "framework/core/ports/ServiceSlot.h"
#include "framework/credit/core/tables/CreditTableSetup.h"
#include "framework/guide/tables/TDGuide.h"
#include "framework/resources/tables/TDAppConfig.h"
#include "framework/resources/tables/TDConst.h"
#include "framework/resources/tables/ports/TableLanguage.h"
#include "framework/ui/widgets/SmallControls.h"
#include "game/core/base/GameSounds.h"
#include "game/core/tables/GameTables.h"

namespace Tallowin::Game {

using Morvik::TDTableMetaData;

std::vector<TDTableMetaData>& TableModule::Readers() {
    // A local static is created on first use, so even a registration made during static
    // initialisation finds a constructed vector.
    static std::vector<TDTableMetaData> readers;
    return readers;
}

bool TableModule::RegisterReader(TDTableMetaData meta) {
    const std::string& name = meta.tableName();
    // name may refer into meta, so both checks and their log lines come before the move below.
    if (std::find(PRELOAD_TABLES.begin(), PRELOAD_TABLES.end(), name) == PRELOAD_TABLES.end()) {
        Morvik::Log::e("TableModule: {0} is not a start-up table", name);
        return false;
    }
    auto& readers = Readers();
    // The first registration wins; a second one under the same name leaves it in place.
    if (std::any_of(readers.begin(), readers.end(), [&](const TDTableMetaData& m) { return m.tableName() == name; })) {
        Morvik::Log::e("TableModule: a reader for {0} is already registered", name);
        return false;
    }
    readers.push_back(std::move(meta));
    return true;
}

void TableModule::ClearReaders() { Readers().clear(); }

namespace {

std::optional<TDTableMetaData> OwnMeta(std::string_view name) {
    if (name == Morvik::TDConstTable::FILE_NAME) return Morvik::TDConstTable::metaData();
    if (name == "language") {
        // The language table comes from a service. Without that service the result is empty, and
        // BuildPreLoadList falls back to a registered reader of the same name.
        auto languages = Morvik::ServiceSlot<Morvik::ITableLanguage>::Get();
        return languages ? languages->LanguageMetaData() : std::nullopt;
    }
    if (name == Morvik::TDGuideTable::FILE_NAME) return Morvik::TDGuideTable::metaData();
    if (name == Morvik::TDGuideStepTable::FILE_NAME) return Morvik::TDGuideStepTable::metaData();
    if (name == Morvik::TDAdConfigTable::FILE_NAME) return Morvik::TDAdConfigTable::metaData();
    if (name == Morvik::TDAdPlacementTable::FILE_NAME) return Morvik::TDAdPlacementTable::metaData();
    if (name == Morvik::TDAdNativeViewTable::FILE_NAME) return Morvik::TDAdNativeViewTable::metaData();
    if (name == Morvik::TDAppConfigTable::FILE_NAME) return Morvik::TDAppConfigTable::metaData();
    if (name == TDNotificatorTable::FILE_NAME) return TDNotificatorTable::metaData();
    if (name == TDUnitTable::FILE_NAME) return TDUnitTable::metaData();
    if (name == TDOxSceneTable::FILE_NAME) return TDOxSceneTable::metaData();
    if (name == TDPartTimeActivityTable::FILE_NAME) return TDPartTimeActivityTable::metaData();
    return std::nullopt;
}

}  // namespace

std::vector<TDTableMetaData> TableModule::BuildPreLoadList() {
    std::vector<TDTableMetaData> list;
    std::string missing;
    for (std::string_view name : PRELOAD_TABLES) {
        // Own meta data goes first, so a reader registered for "unit", which RegisterReader
        // accepts, is passed over here.
        if (std::optional<TDTableMetaData> own = OwnMeta(name)) {
            list.push_back(std::move(*own));
            continue;
        }
        // Readers are copied into the list, not moved, so the list can be built again with the
        // same result.
        const auto& readers = Readers();
        auto it = std::find_if(readers.begin(), readers.end(),
                               [&](const TDTableMetaData& m) { return m.tableName() == name; });
        if (it != readers.end())
            list.push_back(*it);
        else
            missing += (missing.empty() ? "" : ", ") + std::string(name);
    }
    // The tables of the layers still to come (the ads, the features): one line.
    if (!missing.empty()) Morvik::Log::i("TableModule: no reader yet, not loaded: {0}", missing);
    return list;
}

void TableModule::InitPreLoadTableMetaData() {
    // The assignment replaces the whole array, so combining the credit tables before it would lose
    // them.
    Morvik::TableConfig::preLoadTableArray = BuildPreLoadList();
    // The credit layer's tables follow the game's.
    Morvik::CreditTableSetup::CombineMetaData(Morvik::TableConfig::preLoadTableArray);
    Morvik::TableConfig::delayLoadTableArray.clear();
}

void TableModule::OnTableLoadFinish() {
    // The arrays for ConstType are set up first, because the query below looks up its value by
    // that enum.
    Morvik::TDConstTable::InitArrays<ConstType>();
    // The buttons' default click, by the name the const table gives it.
    Morvik::SoundButton::set_defaultClickSound(
        SoundResource(Morvik::TDConstTable::QueryString(ConstType::SOUND_DEFAULT_BUTTON, "")));
    Morvik::CreditTableSetup::OnTableLoaded();
}

}  // namespace Tallowin::Game
