/*
 * Puts the operations of the cash-reward manager behind buttons on a developer panel and writes
 * their answers to the log. OnUIInit hides the button group, wires the toggle and calls Bind for
 * each index; ButtonAt maps an index to its field. A click reads the input fields, calls RichOXMgr
 * and passes a callback that formats the answer with the text helpers above. BeforDestroy goes
 * through the same indexes to take the listeners off again.
 */
#include "framework/cash_reward/RichOXDemo.h"

#include <cstdlib>

#include "framework/cash_reward/OXScenePanels.h"
#include "framework/cash_reward/RichOXMgr.h"
#include "framework/core/app/AppConfig.h"
#include "framework/core/log/Log.h"
#include "framework/services/config/SDKConfig.h"
#include "framework/ui/panels/UIMgr.h"

namespace Morvik {
namespace {

std::string Flag(bool on) { return on ? "True" : "False"; }

// Text that does not start with a number gives 0, and strtod ignores what follows one: "12abc"
// gives 12.
double Number(const std::string& text) { return text.empty() ? 0 : std::strtod(text.c_str(), nullptr); }

std::string Assets(const std::vector<OXAssetStock>& assets) {
    std::string text;
    for (const OXAssetStock& stock : assets)
        text += (text.empty() ? "" : ",") + stock.assetName + "=" + std::to_string(stock.amount);
    return text;
}

// Reads as mission id, asset name with the amount gained, then the asset stocks:
// "id/name+prize/stocks".
std::string MissionText(const OXMissionResult& result) {
    return result.missionId + "/" + result.assetName + "+" + std::to_string(result.prizeDelta) + "/" +
           Assets(result.assets);
}

// Lists today's count per mission as "id:count" pairs joined by commas.
std::string ProgressText(const OXMissionsProgress& progress) {
    std::string text;
    for (const auto& [id, count] : progress.todayCount)
        text += (text.empty() ? "" : ",") + id + ":" + std::to_string(count);
    return text;
}

}  // namespace

// Starts from the fields every panel has; a new button must be added here, in ButtonAt and in
// Bind.
engine::FieldTable RichOXDemo::Fields() {
    engine::FieldTable fields = AbstractPanel::PanelFields();
    fields.push_back(engine::field("demoBtn", &RichOXDemo::demoBtn));
    fields.push_back(engine::field("demoGroup", &RichOXDemo::demoGroup));
    fields.push_back(engine::field("taskIDInputField", &RichOXDemo::taskIDInputField));
    fields.push_back(engine::field("realNameInputField", &RichOXDemo::realNameInputField));
    fields.push_back(engine::field("cardInputField", &RichOXDemo::cardInputField));
    fields.push_back(engine::field("phoneInputField", &RichOXDemo::phoneInputField));
    fields.push_back(engine::field("button", &RichOXDemo::button));
    fields.push_back(engine::field("button1", &RichOXDemo::button1));
    fields.push_back(engine::field("button2", &RichOXDemo::button2));
    fields.push_back(engine::field("button3", &RichOXDemo::button3));
    fields.push_back(engine::field("button4", &RichOXDemo::button4));
    fields.push_back(engine::field("button5", &RichOXDemo::button5));
    fields.push_back(engine::field("button6", &RichOXDemo::button6));
    fields.push_back(engine::field("button7", &RichOXDemo::button7));
    fields.push_back(engine::field("button8", &RichOXDemo::button8));
    fields.push_back(engine::field("button9", &RichOXDemo::button9));
    fields.push_back(engine::field("button10", &RichOXDemo::button10));
    fields.push_back(engine::field("button11", &RichOXDemo::button11));
    fields.push_back(engine::field("button12", &RichOXDemo::button12));
    fields.push_back(engine::field("button13", &RichOXDemo::button13));
    fields.push_back(engine::field("button14", &RichOXDemo::button14));
    fields.push_back(engine::field("button15", &RichOXDemo::button15));
    fields.push_back(engine::field("button16", &RichOXDemo::button16));
    return fields;
}

// Answers whether the panel was asked to open. A missing config counts as release mode, so the
// panel stays shut when the mode is unknown.
bool RichOXDemo::ShowIfDebug() {
    const AppConfig* config = AppConfig::S();
    if (!config || config->appMode() == APP_MODE::ReleaseMode) return false;
    UIMgr::S()->OpenTopPanel(OXUI::RichOXDemo);
    return true;
}

void RichOXDemo::OnUIInit() {
    AbstractPanel::OnUIInit();
    // Hidden before any button is wired, so the panel opens with just the toggle in use.
    SetGroupShown(false);
    if (engine::Button* toggle = demoBtn.get()) toggle->on_click().add_listener([this] { Toggle(); }, this);
    // 17 is the number of entries in ButtonAt and of cases in Bind; it appears again in
    // BeforDestroy, and all four have to change together.
    for (int i = 0; i < 17; ++i) Bind(i);
}

void RichOXDemo::BeforDestroy() {
    if (engine::Button* toggle = demoBtn.get()) toggle->on_click().remove_listeners(this);
    // The actions capture this, so each must be off its button before the panel goes. A button
    // that was not assigned was not bound either and is skipped.
    for (int i = 0; i < 17; ++i)
        if (engine::Button* b = ButtonAt(i).get()) b->on_click().remove_listeners(this);
    AbstractPanel::BeforDestroy();
}

// The index must be in 0..16, as nothing here checks it. The order of the table ties a button to
// its case in Bind: index 0 is button, index 5 is button5.
engine::Ref<engine::Button>& RichOXDemo::ButtonAt(int index) {
    static constexpr engine::Ref<engine::Button> RichOXDemo::*kButtons[] = {
        &RichOXDemo::button,   &RichOXDemo::button1,  &RichOXDemo::button2,  &RichOXDemo::button3,
        &RichOXDemo::button4,  &RichOXDemo::button5,  &RichOXDemo::button6,  &RichOXDemo::button7,
        &RichOXDemo::button8,  &RichOXDemo::button9,  &RichOXDemo::button10, &RichOXDemo::button11,
        &RichOXDemo::button12, &RichOXDemo::button13, &RichOXDemo::button14, &RichOXDemo::button15,
        &RichOXDemo::button16};
    return this->*kButtons[index];
}

// The group is shown or hidden as a whole; the toggle itself is not affected by its state.
void RichOXDemo::Toggle() {
    m_Open = !m_Open;
    SetGroupShown(m_Open);
}

void RichOXDemo::SetGroupShown(bool shown) {
    engine::CanvasGroup* group = demoGroup.get();
    if (!group) return;
    // Alpha alone would leave invisible buttons that still take clicks, so interaction and raycast
    // blocking are switched along with it. The group's object stays active.
    group->set_alpha(shown ? 1.0f : 0.0f);
    group->set_interactable(shown);
    group->set_blocks_raycasts(shown);
}

// An unassigned field reads as empty text. Several actions use this one field for whatever id they
// need, be it a mission, a withdrawal or an exchange.
std::string RichOXDemo::TaskId() const {
    const engine::InputField* field = taskIDInputField.get();
    return field ? field->text() : std::string();
}

// Picks the action for one button and attaches it once at the end. Input is read inside the
// actions, at click time, so edits made after binding count. In the answers, r.success tells
// whether the request went through, while r.result holds what it returned.
void RichOXDemo::Bind(int index) {
    engine::Button* target = ButtonAt(index).get();
    if (!target) return;
    // Captures nothing, so actions can hold a copy of it after Bind returns.
    auto text = [](const engine::Ref<engine::InputField>& field) {
        const engine::InputField* f = field.get();
        return f ? f->text() : std::string();
    };
    std::function<void()> action;
    RichOXMgr* ox = RichOXMgr::S();
    switch (index) {
        case 0:
            // The record holds the player's name, device and avatar: only what is not personal is logged.
            action = [ox] {
                ox->GetUserInfo([](const OXRespond<OXUserInfo>& r) {
                    if (r.success)
                        Log::i("ox_user_info:" + Flag(r.result.isNew) + "/" + std::to_string(r.result.wechatBindTime));
                });
            };
            break;
        case 1:
            // The strategy id is looked up on each click. Only its id and the sizes of its lists
            // are logged, not their contents.
            action = [ox] {
                ox->FetchAppNormalStrategy(
                    SDKConfig::S()->richOXConfig.strategyId, [](const OXRespond<OXStrategyConfig>& r) {
                        if (r.success)
                            Log::i("ox_fetch_normal_strategy:" + std::to_string(r.result.strategyId) + "/" +
                                   std::to_string(r.result.missionTaskInfo.missionTasks.size()) + " missions/" +
                                   std::to_string(r.result.withdrawTasks.size()) + " withdraw tasks");
                    });
            };
            break;
        case 2:
            // The amount comes from the phone field, which doubles as a number input here; left
            // empty, it sends 0.
            action = [this, ox, text] {
                ox->DoVariableMission(TaskId(), Number(text(phoneInputField)), [](const OXRespond<OXMissionResult>& r) {
                    if (r.success) Log::i("ox_do_variable_mission:" + MissionText(r.result));
                });
            };
            break;
        case 3:
            action = [this, ox] {
                ox->DoMission(TaskId(), [](const OXRespond<OXMissionResult>& r) {
                    if (r.success) Log::i("ox_do_mission:" + MissionText(r.result));
                });
            };
            break;
        case 4:
            // Logs every stock but only the number of withdraw records.
            action = [ox] {
                ox->QueryAssetInfo([](const OXRespond<OXAssetsInfo>& r) {
                    if (r.success)
                        Log::i("ox_query_asset:" + Assets(r.result.assetStocks) + "/" +
                               std::to_string(r.result.withdrawRecords.size()) + " withdraw records");
                });
            };
            break;
        case 5:
            action = [this, ox] {
                ox->ExtremeWithdraw(TaskId(), [](const OXRespond<bool>& r) {
                    if (r.success) Log::i("ox_extremeWithdraw:" + Flag(r.result));
                });
            };
            break;
        case 6:
            // Name, card and phone go to the manager as typed, and only the returned flag is
            // logged.
            action = [this, ox, text] {
                ox->Withdraw(TaskId(), text(realNameInputField), text(cardInputField), text(phoneInputField),
                             [](const OXRespond<bool>& r) {
                                 if (r.success) Log::i("ox_withdraw:" + Flag(r.result));
                             });
            };
            break;
        case 7:
            // Here the real-name field supplies the amount to exchange, so "2.5" typed there is
            // sent as 2.5.
            action = [this, ox, text] {
                ox->VariableTransform(
                    TaskId(), Number(text(realNameInputField)), [](const OXRespond<OXTransformResult>& r) {
                        if (r.success)
                            Log::i("ox_variable_transform:" + r.result.exchangeId + "/" + Assets(r.result.assets));
                    });
            };
            break;
        case 8:
            action = [this, ox] {
                ox->Transform(TaskId(), [](const OXRespond<OXTransformResult>& r) {
                    if (r.success) Log::i("ox_transform:" + r.result.exchangeId + "/" + Assets(r.result.assets));
                });
            };
            break;
        case 9:
            action = [this, ox] {
                ox->QueryMissionRecord(TaskId(), [](const OXRespond<OXMissionsProgress>& r) {
                    if (r.success) Log::i("ox_mission_record:" + ProgressText(r.result));
                });
            };
            break;
        // This button and the next pass no callback, so no answer is logged from here.
        case 10: action = [ox] { ox->GetSectInfo(nullptr); }; break;
        case 11: action = [ox] { ox->GetSectSettings(nullptr); }; break;
        case 12:
            // Needs no task id, unlike case 9, and logs under a different tag so the two can be
            // told apart.
            action = [ox] {
                ox->QueryAllMissionRecord([](const OXRespond<OXMissionsProgress>& r) {
                    if (r.success) Log::i("ox_all_mission_record:" + ProgressText(r.result));
                });
            };
            break;
        case 13:
            action = [ox] {
                ox->GetInstallParams([](const OXRespond<OXParams>& r) {
                    // The outcome is logged first, failures included, then one line per parameter.
                    Log::i("ox_mob_param:" + Flag(r.success));
                    for (const auto& [key, value] : r.result) Log::i("ox_mob_param:" + key + "/" + value);
                });
            };
            break;
        case 14:
            action = [ox] {
                // The stored user id is read at click time and sent as the uid parameter. The log
                // line carries the link on success and the error message on failure.
                ox->GenShareUrl("test", {{"uid", ox->storedUserId()}}, [](const OXRespond<std::string>& r) {
                    Log::i("ox_gen_url:" + (r.success ? r.result : r.msg));
                });
            };
            break;
        case 15:
            action = [ox] {
                ox->QueryPiggyBankList([](const OXRespond<std::vector<OXPiggyBank>>& r) {
                    // The outcome is logged before the early return, so a failed query leaves a
                    // line too; a successful one adds a line for each bank.
                    Log::i("ox_piggy_query:" + Flag(r.success));
                    if (!r.success) return;
                    for (const OXPiggyBank& bank : r.result)
                        Log::i("ox_piggy_query:" + std::to_string(bank.piggyBankId) + "/" + bank.targetAssetName + "/" +
                               std::to_string(bank.prizeAmount));
                });
            };
            break;
        case 16:
            action = [ox] {
                // The bank id is fixed, so this button ignores the task field. The flag logged is
                // the request's success, not the returned value.
                ox->PiggyBankWithdraw(1030,
                                      [](const OXRespond<bool>& r) { Log::i("ox_piggy_withdraw:" + Flag(r.success)); });
            };
            break;
        // Leaves before the listener is added, so an index without a case attaches no empty
        // action.
        default: return;
    }
    // Registered under this, the owner that BeforDestroy removes by.
    target->on_click().add_listener(std::move(action), this);
}

}  // namespace Morvik
