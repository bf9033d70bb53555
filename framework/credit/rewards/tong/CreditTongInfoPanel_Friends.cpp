// The apprentice panel's friend lists and bubbles: a friend's stars float
// above the friend's item, an earned invite award above the level-1 item of
// its count, the player's own cached stars beside the counter.
#include "framework/credit/rewards/tong/CreditTongInfoPanel.h"

#include <algorithm>
#include <charconv>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Numbers.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/LayoutGroup.h"
#include "framework/core/helpers/RandomHelper.h"
#include "framework/core/pools/SceneObjectPoolMgr.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/rewards/tong/CreditTongMgr.h"

namespace Morvik {
namespace {

constexpr const char* BUBBLE_POOL = "CreditTongBubble";
constexpr int BUBBLE_POOL_CACHE = 20;
// At a canvas scale of 1 the SceneUnits step turns this into 150 pixels along x and 30 along y; at
// a scale of 2 it becomes 300 and 60.
const engine::Vec3 SELF_BUBBLE_OFFSET{1.5f, 0.3f, 0};
// Bubble offsets are in scene units: 100 reference pixels each.
constexpr float UNIT_PIXELS = 100;

void Toast(const std::string& text) { ToastService::ShowToast(text); }

// -1 when the text is not a whole number.
int ParseCount(const std::string& text) {
    // Both callers refuse a result below 1, so the text "0", which does parse, is turned down just
    // as "abc" is.
    int value = 0;
    return engine::parse_number(text, value) ? value : -1;
}

std::string Number(double value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

const std::string& UserId() {
    // A reference is returned, so the case without an account needs a string that outlives the
    // call.
    static const std::string none;
    CreditLocalInfoMgr* mgr = CreditLocalInfoMgr::S();
    return mgr && mgr->data() ? mgr->data()->userId : none;
}

}  // namespace

void CreditTongInfoPanel::CollectFriendItems(InviteItems& items, const engine::Ref<engine::GameObject>& root) {
    // Clearing first makes a second collection replace the list instead of doubling it; a null
    // root leaves it empty.
    items.clear();
    if (engine::GameObject* r = root.get())
        for (CreditTongInviteItem* item : r->get_components_in_children<CreditTongInviteItem>())
            items.emplace_back(item);
}

// Fills one tab in two chained requests: the first gives the friends' ids and stars, the second
// their names and portraits. Bubbles can start only after the second answer, once FetchStuUserInfo
// has given each user an item.
void CreditTongInfoPanel::FetchStuLevelInfo(InviteItems& items, int total, int lvl) {
    // The answers come back through callbacks that may outlast the panel, so they hold this
    // reference and test it instead of using a bare this.
    engine::Ref<CreditTongInfoPanel> alive(this);
    if (total > 0) {
        InviteItems* list = &items;  // a member of this panel, alive as long as it is
        CreditServerMgr::S()->GetTongStudents(
            lvl,
            Run<const CreditHttpPortData::Get_Tong_Students::SubData&>(
                [alive, list](const CreditHttpPortData::Get_Tong_Students::SubData& data) {
                    CreditTongInfoPanel* panel = alive.get();
                    // An empty answer leaves the items as they are and sends no second request.
                    if (!panel || data.students.empty()) return;
                    std::string ids;
                    std::map<std::string, int> stars;
                    // Each id is joined in, but only positive stars are kept. Friends a, b and c
                    // with 0, 4 and 2 stars give the ids "a,b,c" and the stars b=4, c=2. The
                    // friend without stars must stay in the ids because the next answer is matched
                    // to the items by position.
                    for (std::size_t i = 0; i < data.students.size(); ++i) {
                        const auto& student = data.students[i];
                        if (i > 0) ids += ",";
                        ids += student.student_uid;
                        if (student.star <= 0) continue;
                        if (i >= list->size() && !list->empty() && panel->m_InviteItemBase) {
                            // More friends with stars than the layout has items.
                            engine::GameObject* first = (*list)[0]->game_object();
                            engine::Transform* parent = first->transform().parent();
                            engine::GameObject* copy = engine::GameObject::instantiate(
                                *panel->m_InviteItemBase->game_object(), parent ? &parent->game_object() : nullptr);
                            copy->set_active(true);
                            auto* item = copy->get_component<CreditTongInviteItem>();
                            // The loop at the end of FetchStuLevelInfo reaches only the items
                            // listed when it runs, so a copy made in a later answer needs its
                            // callbacks set here.
                            item->SetCallback([panel] { panel->OnClickInvite(); },
                                              [panel](const std::string& id) { panel->OnClickStuInfo(id); });
                            list->emplace_back(item);
                        }
                        stars[student.student_uid] = student.star;
                    }
                    panel->FetchStuUserInfo(ids, *list, stars);
                }),
            Run<>([alive] {
                if (CreditTongInfoPanel* panel = alive.get()) panel->OnTongCodeError();
            }),
            std::min(total, MAX_PAGE_SIZE), 0);
    }
    // Runs even when total is 0 and nothing was requested, so the invite buttons of empty slots
    // still respond.
    for (const auto& ref : items)
        if (CreditTongInviteItem* item = ref.get())
            item->SetCallback([this] { OnClickInvite(); }, [this](const std::string& id) { OnClickStuInfo(id); });
}

void CreditTongInfoPanel::FetchStuUserInfo(const std::string& stuIds, InviteItems& items,
                                           const std::map<std::string, int>& stars) {
    engine::Ref<CreditTongInfoPanel> alive(this);
    InviteItems* list = &items;
    // The stars are captured by value because the caller's map is a local of the earlier answer's
    // callback and ends with it.
    CreditServerMgr::S()->GetUserBasicInfo(
        stuIds,
        Run<const std::vector<CreditHttpPortData::Get_User_Basic_Info::ItemsItem>&>(
            [alive, list, stars](const std::vector<CreditHttpPortData::Get_User_Basic_Info::ItemsItem>& users) {
                CreditTongInfoPanel* panel = alive.get();
                if (!panel) return;
                // Matched by position: the answer lists the users as asked.
                for (std::size_t i = 0; i < users.size() && i < list->size(); ++i) {
                    // The loop stops at the shorter of the two lists, so users beyond the last
                    // item are dropped and items beyond the last user keep what they show.
                    CreditTongInviteItem* item = (*list)[i].get();
                    if (!item) continue;
                    item->SetInfo(users[i].name, users[i].avatar, users[i].user_id);
                    // Stars are looked up by user id, not position. Friends with no stars were
                    // never put in the map and so get no bubble.
                    if (auto it = stars.find(users[i].user_id); it != stars.end())
                        panel->GenBubble(item->game_object(), it->second, users[i].user_id);
                }
            }),
        Run<>([alive] {
            if (CreditTongInfoPanel* panel = alive.get()) panel->OnTongCodeError();
        }));
}

// Differs from GenInviteBubble only in the last argument, which decides the tap handler and the
// list the bubble is kept in.
void CreditTongInfoPanel::GenBubble(engine::GameObject* item, int star, const std::string& id) {
    start_routine(PlaceBubble(engine::Ref<engine::GameObject>(item), star, id, false));
}

void CreditTongInfoPanel::GenInviteBubble(engine::GameObject* item, int star, const std::string& id) {
    start_routine(PlaceBubble(engine::Ref<engine::GameObject>(item), star, id, true));
}

engine::Vec3 CreditTongInfoPanel::SceneUnits(engine::Vec3 units) const {
    const engine::Canvas* canvas = game_object()->get_component_in_parent<engine::Canvas>();
    return units * (UNIT_PIXELS * (canvas ? canvas->scale_factor() : 1.0f));
}

// The item comes as a reference and the id by value because the routine resumes a frame after its
// caller returned: by then the item may be gone and a borrowed string would be dangling.
engine::Routine CreditTongInfoPanel::PlaceBubble(engine::Ref<engine::GameObject> item, int star, std::string id,
                                                 bool award) {
    co_await engine::NextFrame{};
    engine::GameObject* anchor = item.get();
    if (!anchor) co_return;
    // Items created for this answer take their place in the list first.
    if (engine::Transform* list = anchor->transform().parent()) engine::rebuild_layout(list->game_object());
    // Read only after the rebuild, since a position taken earlier would be the one from before the
    // list was laid out.
    const engine::Vec3 position = anchor->transform().position();
    CreditTongBubbleContri* bubble = SpawnBubble();
    if (!bubble) co_return;
    // Shifts the bubble sideways by tenths of a unit: r = -2 gives -0.2 units, or 20 pixels to the
    // left at scale 1. The height stays fixed at 0.8 units above the item.
    const int r = RandomHelper::Range(-3, 3);
    bubble->transform().set_position(position + SceneUnits({static_cast<float>(r) * 0.1f, 0.8f, 0}));
    // The two kinds are kept apart because OnClickAllGetContri clears the star bubbles with one
    // answer but claims each award with a request of its own.
    if (award) {
        bubble->SetVal(star, id,
                       [this](const std::string& bid, engine::GameObject* obj) { OnClickRewardBubble(bid, obj); });
        m_AwardObjPools.emplace_back(bubble->game_object());
    } else {
        bubble->SetVal(star, id, [this](const std::string& bid, engine::GameObject* obj) { OnClickBubble(bid, obj); });
        m_ObjInPools.emplace_back(bubble->game_object());
    }
}

// The pool is made on first use, with the template bubble as its model. The result is null when
// the template, the pool manager, a copy or the component on it is lacking, so callers must test
// it.
CreditTongBubbleContri* CreditTongInfoPanel::SpawnBubble() {
    CreditTongBubbleContri* base = m_BubbleBase.get();
    if (!base) return nullptr;
    if (!m_BubblePool) {
        SceneObjectPoolMgr* pools = SceneObjectPoolMgr::S();
        if (!pools) return nullptr;
        m_BubblePool = pools->CreatePool(BUBBLE_POOL, base->game_object(), BUBBLE_POOL_CACHE, 0);
    }
    engine::GameObject* copy = m_BubblePool->Allocate();
    if (!copy) return nullptr;
    engine::Transform* parent = base->transform().parent();
    // A recycled bubble has been waiting elsewhere, so its parent, scale and active state are all
    // set again before it is handed out.
    copy->set_parent(parent ? &parent->game_object() : nullptr, false);
    copy->transform().set_local_scale({1, 1, 1});
    copy->set_active(true);
    return copy->get_component<CreditTongBubbleContri>();
}

void CreditTongInfoPanel::Despawn(engine::GameObject* obj) {
    if (!obj) return;
    // The player's own bubble must be let go before it returns to the pool; otherwise
    // OnCreditTongGenStar would go on writing to an object that may by then float above a friend.
    // The two bubble lists are not touched here, so callers drop their entries themselves.
    if (m_SelfBubble && m_SelfBubble->game_object() == obj) m_SelfBubble.reset();
    if (m_BubblePool)
        m_BubblePool->Recycle(obj);
    else
        engine::GameObject::destroy(obj);
}

// Removes the entry but leaves the object alone. The tap handlers call it before Despawn, so that
// ReturnAllBubbles does not recycle the same object a second time.
void CreditTongInfoPanel::Forget(std::vector<engine::Ref<engine::GameObject>>& list, engine::GameObject* obj) {
    list.erase(std::remove_if(list.begin(), list.end(), [obj](const auto& ref) { return ref.get() == obj; }),
               list.end());
}

// An award's id is its invite count as text. With 3 verified friends, awards "1", "3" and "5", and
// "1" already claimed, only "3" gets a bubble, above the third level-1 item; "5" is not earned
// yet.
void CreditTongInfoPanel::PlaceInviteBubbles(const std::map<std::string, bool>& claimed) {
    for (const CreditTongAward& award : CreditTongMgr::S()->lstAwards()) {
        if (auto it = claimed.find(award.id); it != claimed.end() && it->second) continue;
        const int count = ParseCount(award.id);
        if (count < 1) break;
        if (m_VerifiedInvitedCount < count) continue;
        // An award beyond the layout's level-1 items has nothing to float above.
        if (count > static_cast<int>(m_InviteItemsLevel1.size())) continue;
        // Counts start at 1 and the list at 0, so count 3 reads index 2. The checks above keep the
        // index within the list.
        CreditTongInviteItem* item = m_InviteItemsLevel1[static_cast<std::size_t>(count - 1)].get();
        if (!item) continue;
        GenInviteBubble(item->game_object(), static_cast<int>(award.value), award.id);
    }
}

void CreditTongInfoPanel::OnClickBubble(const std::string& bubbleId, engine::GameObject* obj) {
    engine::Ref<CreditTongInfoPanel> alive(this);
    engine::Ref<engine::GameObject> bubble(obj);
    CreditServerMgr::S()->GetTongStar(Run<int, int>([alive, bubble](int total, int delta) {
                                          CreditTongInfoPanel* panel = alive.get();
                                          if (!panel) return;
                                          // The server's total replaces the local one instead of
                                          // delta being added, so the counter follows the server;
                                          // delta serves only the message.
                                          panel->m_CurContri = total;
                                          panel->UpdateContribution();
                                          Toast("贡献值+" + std::to_string(delta));
                                          if (engine::GameObject* o = bubble.get()) {
                                              Forget(panel->m_ObjInPools, o);
                                              panel->Despawn(o);
                                          }
                                      }),
                                      Run<>([] { Toast("获取失败，请重试"); }), bubbleId);
}

void CreditTongInfoPanel::OnClickRewardBubble(const std::string& inviteCount, engine::GameObject* obj) {
    const int count = ParseCount(inviteCount);
    if (count < 1) return;
    engine::Ref<CreditTongInfoPanel> alive(this);
    engine::Ref<engine::GameObject> bubble(obj);
    CreditServerMgr::S()->GetTongInviteAward(
        count,
        Run<const CreditHttpPortData::Get_Tong_Invite_Award::SubData&>(
            [alive, bubble, inviteCount](const CreditHttpPortData::Get_Tong_Invite_Award::SubData& data) {
                if (CreditTongInfoPanel* panel = alive.get()) {
                    // The bubble goes whatever kind of award was given; only type 0 changes the
                    // counter below.
                    if (engine::GameObject* o = bubble.get()) {
                        Forget(panel->m_AwardObjPools, o);
                        panel->Despawn(o);
                    }
                    if (data.award_type == 0) {
                        // This answer carries a gain and not a contribution total, so it is added:
                        // 120 with a gain of 5 becomes 125.
                        panel->m_CurContri += static_cast<int>(data.value_delta);
                        panel->UpdateContribution();
                        Toast("领取成功，贡献+" + Number(data.value_delta));
                    }
                }
                // Stands outside the panel check, so listeners hear of the award even if the panel
                // was destroyed while the request ran.
                EventSystem::S()->Send(CreditEventID::OnCreditTongInviteAward, data.star, data.cash, inviteCount);
            }),
        Run<std::string>([](std::string) { Toast("奖励条件验证失败，不可领取"); }));
}

void CreditTongInfoPanel::OnClickAllGetContri() {
    engine::Ref<CreditTongInfoPanel> alive(this);
    CreditServerMgr::S()->GetTongStar(Run<int, int>([alive](int total, int delta) {
                                          CreditTongInfoPanel* panel = alive.get();
                                          if (!panel) return;
                                          // The list is emptied before the bubbles are returned,
                                          // so no entry points at a recycled object. The player's
                                          // own bubble is in this list too, and Despawn resets
                                          // m_SelfBubble when it comes up.
                                          auto bubbles = std::move(panel->m_ObjInPools);
                                          panel->m_ObjInPools.clear();
                                          for (const auto& ref : bubbles) panel->Despawn(ref.get());
                                          panel->m_CurContri = total;
                                          panel->UpdateContribution();
                                          Toast("贡献值+" + std::to_string(delta));
                                      }),
                                      Run<>([] { Toast("获取失败，请重试"); }), std::string());
    // Each claim removes its own bubble when answered, so walk a copy.
    const auto awards = m_AwardObjPools;
    for (const auto& ref : awards) {
        engine::GameObject* obj = ref.get();
        if (!obj) continue;
        if (auto* bubble = obj->get_component<CreditTongBubbleContri>()) OnClickRewardBubble(bubble->bubbleId(), obj);
    }
}

// Nothing of the panel is captured, so the message still appears if the panel is gone when the
// answer arrives.
void CreditTongInfoPanel::OnClickStuInfo(const std::string& stuId) {
    CreditServerMgr::S()->GetTongStudentDetail(
        stuId,
        Run<const CreditHttpPortData::Get_Tong_Student_Detail::SubData&>(
            [](const CreditHttpPortData::Get_Tong_Student_Detail::SubData& data) {
                // A verified friend with 12 stars gives "该好友已验证，累计贡献了12点贡献值".
                Toast(std::string("该好友") + (data.verified ? "已" : "尚未") + "验证，累计贡献了" +
                      std::to_string(data.total_star) + "点贡献值");
            }),
        Run<>([] { Toast("好友信息获取失败，请重试"); }));
}

void CreditTongInfoPanel::OnCreditTongGenStar(int, const EventParams&) {
    CreditLocalInfoMgr* mgr = CreditLocalInfoMgr::S();
    CreditLocalData* account = mgr ? mgr->data() : nullptr;
    const int cached = account && account->tongData ? account->tongData->cachedStar : 0;
    if (cached <= 0) {
        // The bubble is hidden but not recycled, so m_SelfBubble stays set and the next positive
        // count shows the same object again.
        if (CreditTongBubbleContri* self = m_SelfBubble.get()) self->game_object()->set_active(false);
        return;
    }
    if (!m_SelfBubble) {
        CreditTongBubbleContri* bubble = SpawnBubble();
        if (!bubble) return;
        if (engine::Text* counter = m_TxtContri.get())
            bubble->transform().set_position(counter->transform().position() + SceneUnits(SELF_BUBBLE_OFFSET));
        m_SelfBubble = engine::Ref<CreditTongBubbleContri>(bubble);
        // Listed with the friends' bubbles so that collecting everything and ReturnAllBubbles take
        // it along.
        m_ObjInPools.emplace_back(bubble->game_object());
    }
    // Set on every event, not just for a new bubble: it renews the number and makes the bubble
    // answer a tap again. The player's own id serves as the bubble id that OnClickBubble sends.
    m_SelfBubble->SetVal(cached, UserId(),
                         [this](const std::string& bid, engine::GameObject* obj) { OnClickBubble(bid, obj); });
    m_SelfBubble->game_object()->set_active(true);
}

void CreditTongInfoPanel::ReturnAllBubbles() {
    for (auto* list : {&m_ObjInPools, &m_AwardObjPools}) {
        // Each list is moved out and cleared before its objects are returned, so it is already
        // empty while Despawn runs.
        auto bubbles = std::move(*list);
        list->clear();
        for (const auto& ref : bubbles) Despawn(ref.get());
    }
    m_SelfBubble.reset();
}

void CreditTongInfoPanel::OnDestroy() {
    // Idle bubbles wait under the pool manager; they go with the panel.
    if (m_BubblePool) m_BubblePool->RemoveAllObject(true, false);
    // From here on Despawn finds no pool and destroys an object instead of recycling it.
    m_BubblePool.reset();
    AbstractPanel::OnDestroy();
}

}  // namespace Morvik
