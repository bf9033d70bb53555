#include "servers/credit/frame/FamilySeeds.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/text/Numbers.h"
#include "servers/credit/frame/EndpointHelpers.h"

namespace servers {
namespace {

using Json = nlohmann::json;

template <typename List>
auto FindById(const List& list, const std::string& id) -> decltype(&list.front()) {
    for (const auto& item : list)
        if (item.id == id) return &item;
    return nullptr;
}

// Reads the members of one object; the first that is missing (when required)
// or of the wrong kind names the object in why.
class Members {
public:
    Members(const Json& json, std::string where, std::string& why)
        : m_Json(json), m_Where(std::move(where)), m_Why(why) {
        if (!json.is_object()) Fail("is not an object");
    }
    bool ok() const { return m_Ok; }

    void Text(const char* key, std::string& out, bool required = false) {
        const Json* v = Find(key, required);
        if (!v) return;
        if (!v->is_string() || (required && v->get<std::string>().empty())) return Fail(key);
        out = v->get<std::string>();
    }
    template <typename N>
    void Number(const char* key, N& out, bool required = false) {
        const Json* v = Find(key, required);
        if (!v) return;
        if (!v->is_number_integer() || v->get<std::int64_t>() < 0) return Fail(key);
        out = static_cast<N>(v->get<std::int64_t>());
    }
    // A yuan amount written with up to two decimals, kept in hundredths.
    void Yuan(const char* key, std::int64_t& out, bool required = false) {
        const Json* v = Find(key, required);
        if (!v) return;
        if (!v->is_number() || v->get<double>() < 0) return Fail(key);
        out = static_cast<std::int64_t>(v->get<double>() * 100.0 + 0.5);
    }
    const Json* List(const char* key) {
        const Json* v = Find(key, false);
        if (v && !v->is_array()) {
            Fail(key);
            return nullptr;
        }
        return v;
    }
    void Fail(const std::string& what) {
        if (!m_Ok) return;
        m_Ok = false;
        m_Why = m_Where + ": " + what;
    }

private:
    const Json* Find(const char* key, bool required) {
        if (!m_Ok) return nullptr;
        auto it = m_Json.find(key);
        if (it == m_Json.end() || it->is_null()) {
            if (required) Fail(std::string(key) + " is missing");
            return nullptr;
        }
        return &*it;
    }
    const Json& m_Json;
    std::string m_Where;
    std::string& m_Why;
    bool m_Ok = true;
};

bool ReadTong(const Json& json, SeedTong& tong, std::string& why) {
    Members m(json, "tong", why);
    m.Number("hierarchy", tong.hierarchy);
    m.Number("star_per_action", tong.star_per_action, true);
    m.Number("grand_star_per_action", tong.grand_star_per_action);
    m.Number("max_pool_star", tong.max_pool_star, true);
    m.Number("daily_actions", tong.daily_actions, true);
    if (const Json* grades = m.List("grades"))
        for (const Json& grade : *grades) {
            if (!grade.is_number_integer()) return m.Fail("grades"), false;
            tong.grades.push_back(grade.get<int>());
        }
    if (const Json* steps = m.List("transform_steps"))
        for (const Json& item : *steps) {
            Members s(item, "tong step", why);
            SeedTongStep step;
            s.Number("step", step.step, true);
            s.Number("transform_star", step.transform_star, true);
            s.Yuan("cash", step.cash, true);
            if (!s.ok()) return false;
            if (step.transform_star <= 0 || step.step != static_cast<int>(tong.steps.size()) + 1)
                return m.Fail("transform_steps are not steps 1, 2, ... with stars"), false;
            tong.steps.push_back(step);
        }
    if (m.ok() && tong.steps.empty()) m.Fail("no transform_steps");
    if (auto awards = json.find("invite_awards"); m.ok() && awards != json.end()) {
        if (!awards->is_object()) return m.Fail("invite_awards"), false;
        for (const auto& [count, item] : awards->items()) {
            Members a(item, "tong award " + count, why);
            SeedTongAward award;
            a.Number("award_type", award.award_type, true);
            if (award.award_type == 1)
                a.Yuan("value", award.value, true);
            else
                a.Number("value", award.value, true);
            if (!a.ok()) return false;
            int friends = 0;
            if (award.award_type > 1 || !std::all_of(count.begin(), count.end(), ::isdigit) ||
                !engine::parse_number(count, friends) || friends < 1)
                return a.Fail("not a friend count with award type 0 or 1"), false;
            tong.awards[count] = award;
        }
    }
    return m.ok();
}

bool ReadLadders(const Json& json, FamilySeeds& out, std::string& why) {
    Members m(json, "ladders", why);
    if (const Json* missions = m.List("missions"))
        for (const Json& item : *missions) {
            Members s(item, "ladder mission", why);
            SeedLadderMission mission;
            s.Text("id", mission.id, true);
            s.Text("name", mission.name);
            s.Text("limit_type", mission.limit_type);
            s.Number("limit", mission.limit);
            if (!s.ok()) return false;
            out.ladderMissions.push_back(mission);
        }
    if (const Json* ladders = m.List("ladders"))
        for (const Json& item : *ladders) {
            Members l(item, "ladder", why);
            SeedLadder ladder;
            l.Text("id", ladder.id, true);
            if (const Json* packets = l.List("packets"))
                for (const Json& p : *packets) {
                    Members s(p, "ladder packet", why);
                    SeedLadderPacket packet;
                    s.Number("seq", packet.seq, true);
                    s.Text("id", packet.id, true);
                    s.Text("name", packet.name, true);
                    s.Text("withdraw_type", packet.withdraw_type, true);
                    s.Number("precondition", packet.precondition);
                    s.Number("target_degree", packet.target_degree);
                    s.Yuan("amount", packet.amount, true);
                    if (auto detail = p.find("detail"); s.ok() && detail != p.end()) {
                        Members d(*detail, "ladder packet " + packet.id + " detail", why);
                        d.Number("targetSum", packet.target_sum, true);
                        if (!d.ok()) return false;
                    }
                    if (!s.ok()) return false;
                    if (packet.target_sum < 1) return s.Fail("targetSum below 1"), false;
                    if (ladder.Packet(packet.id)) return s.Fail(packet.id + " twice"), false;
                    ladder.packets.push_back(packet);
                }
            if (!l.ok()) return false;
            std::sort(ladder.packets.begin(), ladder.packets.end(),
                      [](const auto& a, const auto& b) { return a.seq < b.seq; });
            out.ladders.push_back(std::move(ladder));
        }
    return m.ok();
}

bool ReadCoupons(const Json& json, FamilySeeds& out, std::string& why) {
    if (!json.is_array()) return why = "coupons is not a list", false;
    for (const Json& item : json) {
        Members a(item, "coupon activity", why);
        SeedCoupon coupon;
        a.Text("id", coupon.id, true);
        a.Text("pays", coupon.pays);
        if (a.ok() && coupon.pays != "cash" && coupon.pays != "coin") a.Fail("pays is neither cash nor coin");
        if (const Json* periods = a.List("periods"))
            for (const Json& p : *periods) {
                Members s(p, "coupon period", why);
                SeedCouponPeriod period;
                s.Text("period_id", period.period_id, true);
                s.Text("start_at", period.start_at, true);
                s.Text("end_at", period.end_at, true);
                s.Number("coin_threshold", period.coin_threshold);
                s.Number("daily_limit", period.daily_limit);
                s.Text("detail", period.detail);
                if (!s.ok()) return false;
                const auto start = ParseTimeText(period.start_at);
                const auto end = ParseTimeText(period.end_at);
                if (!start || !end || *end <= *start) return s.Fail("start_at and end_at"), false;
                period.start_ms = *start;
                period.end_ms = *end;
                if (const Json* tickets = s.List("tickets"))
                    for (const Json& t : *tickets) {
                        Members tm(t, "coupon ticket", why);
                        SeedCouponTicket ticket;
                        tm.Text("id", ticket.id, true);
                        tm.Text("name", ticket.name, true);
                        tm.Yuan("value", ticket.value, true);
                        tm.Number("valid_days", ticket.valid_days);
                        tm.Number("invite_user_limit", ticket.invite_user_limit);
                        tm.Number("max_get_limit", ticket.max_get_limit);
                        tm.Number("stock", ticket.stock, true);
                        tm.Text("detail", ticket.detail);
                        if (!tm.ok()) return false;
                        period.tickets.push_back(ticket);
                    }
                if (!s.ok()) return false;
                coupon.periods.push_back(std::move(period));
            }
        if (!a.ok()) return false;
        out.coupons.push_back(std::move(coupon));
    }
    return true;
}

}  // namespace

const SeedLadderPacket* SeedLadder::Packet(const std::string& id) const { return FindById(packets, id); }
const SeedCouponTicket* SeedCouponPeriod::Ticket(const std::string& id) const { return FindById(tickets, id); }
const SeedCouponPeriod* SeedCoupon::Period(const std::string& id) const {
    for (const auto& period : periods)
        if (period.period_id == id) return &period;
    return nullptr;
}
const SeedLadderMission* FamilySeeds::LadderMission(const std::string& id) const {
    return FindById(ladderMissions, id);
}
const SeedLadder* FamilySeeds::Ladder(const std::string& id) const { return FindById(ladders, id); }
const SeedCoupon* FamilySeeds::Coupon(const std::string& id) const { return FindById(coupons, id); }
const SeedPrize* FamilySeeds::Prize(const std::string& id) const { return FindById(prizes, id); }
const SeedRanking* FamilySeeds::Ranking(const std::string& id) const { return FindById(rankings, id); }

bool ReadFamilySeeds(const Json& seed, FamilySeeds& out, std::string& why) {
    if (auto tong = seed.find("tong"); tong != seed.end() && !ReadTong(*tong, out.tong, why)) return false;
    if (auto invitation = seed.find("invitation"); invitation != seed.end()) {
        Members m(*invitation, "invitation", why);
        m.Text("award_type", out.invitation.award_type);
        m.Number("award", out.invitation.award, true);
        if (!m.ok()) return false;
    }
    if (auto ladders = seed.find("ladders"); ladders != seed.end() && !ReadLadders(*ladders, out, why)) return false;
    if (auto coupons = seed.find("coupons"); coupons != seed.end() && !ReadCoupons(*coupons, out, why)) return false;
    if (auto prizes = seed.find("prizes"); prizes != seed.end()) {
        if (!prizes->is_array()) return why = "prizes is not a list", false;
        for (const Json& item : *prizes) {
            Members m(item, "prize", why);
            SeedPrize prize;
            m.Text("id", prize.id, true);
            m.Text("name", prize.name, true);
            m.Number("max_collect_number", prize.max_collect_number, true);
            m.Number("max_claim_number", prize.max_claim_number, true);
            if (!m.ok()) return false;
            out.prizes.push_back(prize);
        }
    }
    if (auto rankings = seed.find("rankings"); rankings != seed.end()) {
        if (!rankings->is_array()) return why = "rankings is not a list", false;
        for (const Json& item : *rankings) {
            Members m(item, "ranking", why);
            SeedRanking ranking;
            m.Text("id", ranking.id, true);
            m.Text("name", ranking.name);
            m.Number("size", ranking.size);
            if (!m.ok()) return false;
            if (ranking.size < 1 || ranking.size > 200) return why = "ranking " + ranking.id + ": size", false;
            out.rankings.push_back(ranking);
        }
    }
    return true;
}

}  // namespace servers
