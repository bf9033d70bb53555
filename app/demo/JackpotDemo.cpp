/*
 * Opens the jackpot panel without the normal start-up, by doing its groundwork in one frame: the
 * credit tables are read, the jackpot is started, its record is adjusted and then the panel is
 * opened. The adjustment sits between the start and the opening so that the panel comes up on the
 * prepared record.
 */
#include "app/demo/JackpotDemo.h"

#include <fstream>
#include <memory>
#include <vector>

#include "framework/credit/core/tables/CreditTableSetup.h"
#include "framework/credit/core/tables/CreditTables.h"
#include "framework/credit/rewards/jackpot/CreditJackpotData.h"
#include "framework/credit/rewards/jackpot/CreditJackpotPanels.h"
#include "framework/credit/rewards/jackpot/CreditJackpotUI.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"

namespace Tallowin::App {
namespace {

// The credit tables, when the start-up has not read them (the demos skip it).
void LoadCreditTables(engine::Runtime& runtime) {
    // The draw item table stands for the whole set: if it has rows, none of the tables is read
    // here.
    if (Morvik::TDCreditDrawItemTable::count() > 0) return;
    std::vector<Morvik::TDTableMetaData> tables;
    Morvik::CreditTableSetup::CombineMetaData(tables);
    for (const Morvik::TDTableMetaData& meta : tables) {
        std::ifstream in(runtime.application().package_path() / "config" / (meta.tableName() + ".txt"),
                         std::ios::binary);
        Morvik::TableBytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // An absent or empty file is skipped and the parse result is not checked, so one bad table
        // does not stop the others.
        if (!bytes.empty()) (void)meta.onParse()(&bytes);
    }
    Morvik::CreditTableSetup::OnTableLoaded();
}

}  // namespace

bool start_jackpot_demo(engine::Runtime& runtime, std::string_view what) {
    if (what != "jackpot") return false;
    if (Morvik::PanelData::PREFIX_PATH.empty()) Morvik::PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
    auto frame = std::make_shared<int>(0);
    runtime.add_hook(engine::Runtime::Phase::EarlyUpdate, [frame, &runtime] {
        if (++*frame != 2) return;
        LoadCreditTables(runtime);
        Morvik::StartJackpot();
        if (Morvik::CreditJackpotData* jackpot = Morvik::CreditJPInfoMgr::Jackpot()) {
            jackpot->m_HvEnterDraw_Lv4Panel = 1;  // the board, not the first-entry pop-up
            // Only a record whose draw count is 0 is reset; with another count it keeps its state.
            if (jackpot->m_DrawCount == 0) jackpot->ResetData();
        }
        Morvik::UIMgr::S()->OpenPanel(Morvik::CreditJackpotUI::CreditJackpotPanel);
    });
    return true;
}

}  // namespace Tallowin::App
