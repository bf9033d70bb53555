/*
 * Reads the server's seed from a JSON file into a ServerSeed and looks entries up in it. Load
 * parses the text and fills the seed block by block; the first refusal ends it with one line in
 * error and no seed, so a half-filled one is not handed out. ReadMission and ReadWithdraw check
 * their blocks and give the reason through why, which Load puts behind the file's name. Some
 * optional members of the wrong kind are passed over instead of refused and leave the default.
 */
#include "servers/credit/frame/ServerSeed.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/text/Numbers.h"

namespace servers {

std::string ServerSeed::Message(int code) const {
    auto it = messages.find(code);
    return it == messages.end() ? std::string() : it->second;
}

std::string ServerSeed::Text(const std::string& name) const {
    auto it = texts.find(name);
    return it == texts.end() ? std::string() : it->second;
}

// The pointer leads into the missions vector and may dangle once that vector grows. Load also uses
// this search to find an id given twice.
const SeedMission* ServerSeed::Mission(const std::string& id) const {
    for (const SeedMission& mission : missions)
        if (mission.id == id) return &mission;
    return nullptr;
}

const SeedWithdrawOffer* ServerSeed::WithdrawOffer(const std::string& id) const {
    for (const SeedWithdrawOffer& offer : withdrawOffers)
        if (offer.id == id) return &offer;
    return nullptr;
}

namespace {

// A mission of the seed; none (with why) when a member is missing or of the wrong kind.
std::optional<SeedMission> ReadMission(const nlohmann::json& json, std::string& why) {
    if (!json.is_object()) {
        why = "a mission is not an object";
        return std::nullopt;
    }
    SeedMission m;
    // An absent optional member keeps the default from SeedMission, such as "coin" for bonus_type.
    // A required one must be there and not empty; a wrong kind fails either way.
    auto text = [&](const char* key, std::string& out, bool required) {
        auto it = json.find(key);
        if (it == json.end()) return !required;
        if (!it->is_string()) return false;
        out = it->get<std::string>();
        return !required || !out.empty();
    };
    // Takes whole numbers from 0 up; 1.5 and -1 fail, and an absent member keeps its default. The
    // type of out decides what the number is read as, so one lambda fills int and 64-bit members.
    auto integer = [&](const char* key, auto& out) {
        auto it = json.find(key);
        if (it == json.end()) return true;
        if (!it->is_number_integer() || it->template get<std::int64_t>() < 0) return false;
        out = it->template get<std::remove_reference_t<decltype(out)>>();
        return true;
    };
    auto flag = [&](const char* key, bool& out) {
        auto it = json.find(key);
        if (it == json.end()) return true;
        if (!it->is_boolean()) return false;
        out = it->get<bool>();
        return true;
    };
    // The chain stops at the first failure. The id is read first so that a later failure can name
    // the mission.
    bool ok = text("id", m.id, true) && text("name", m.name, false) && text("limit_type", m.limit_type, true) &&
              integer("limit", m.limit) && text("bonus_type", m.bonus_type, false) && integer("bonus", m.bonus) &&
              integer("bonus_max", m.bonus_max) && text("cost_type", m.cost_type, false) && integer("cost", m.cost) &&
              flag("support_multiply", m.support_multiply) &&
              flag("support_client_control", m.support_client_control) && integer("max_multiply", m.max_multiply) &&
              integer("interval_minutes", m.interval_minutes);
    // Absent and null both leave the limit unset, which differs from a limit of 0.
    if (auto daily = json.find("daily_bonus_limit"); ok && daily != json.end() && !daily->is_null()) {
        std::int64_t value = 0;
        ok = integer("daily_bonus_limit", value);
        m.daily_bonus_limit = value;
    }
    // "interval": no count limit, paced by interval_minutes (the jobs of work for coins).
    if (ok && m.limit_type != "daily" && m.limit_type != "global" && m.limit_type != "interval") ok = false;
    if (!ok) {
        why = "mission " + (m.id.empty() ? std::string("without an id") : m.id);
        return std::nullopt;
    }
    return m;
}

// The withdrawal block of the seed; false (with why) when it is malformed.
bool ReadWithdraw(const nlohmann::json& json, ServerSeed& seed, std::string& why) {
    if (!json.is_object()) {
        why = "withdraw is not an object";
        return false;
    }
    if (auto rate = json.find("today_exchange_rate"); rate != json.end()) {
        // Compared as 64 bits, so that a huge number is not cut down to an int before the test; up
        // to 1000000 it then fits one.
        if (!rate->is_number_integer() || rate->get<std::int64_t>() < 1 || rate->get<std::int64_t>() > 1000000) {
            why = "withdraw.today_exchange_rate";
            return false;
        }
        seed.withdrawExchangeRate = rate->get<int>();
    }
    // Unlike the rate, a channel or phone flag of the wrong kind is ignored and the default stays.
    if (auto channel = json.find("withdraw_channel"); channel != json.end() && channel->is_string())
        seed.withdrawChannel = channel->get<std::string>();
    if (auto phone = json.find("withdraw_offer_phone"); phone != json.end() && phone->is_boolean())
        seed.withdrawOfferPhone = phone->get<bool>();
    const auto offers = json.find("offers");
    if (offers == json.end()) return true;
    if (!offers->is_array()) {
        why = "withdraw.offers is not a list";
        return false;
    }
    // value() throws when a member is there with the wrong kind, such as a limit of "3". The try
    // around each offer turns that into a refusal with a reason, so the exception does not reach
    // Load.
    for (const auto& item : *offers) try {
            SeedWithdrawOffer offer;
            // The order matters: value() throws on anything but an object, and [] on a const
            // object needs the key to be there, so contains goes before it.
            const bool ok = item.is_object() && item.value("id", "") != "" && item.contains("amount") &&
                            item["amount"].is_number_integer() && item["amount"].get<std::int64_t>() > 0 &&
                            item.value("limit", 0) >= 0;
            if (!ok) {
                why = "a withdrawal offer without an id or a positive amount";
                return false;
            }
            offer.id = item["id"].get<std::string>();
            offer.amount = item["amount"].get<std::int64_t>();
            offer.limit = item.value("limit", 0);
            offer.text = item.value("text", "");
            offer.description = item.value("description", "");
            offer.isfree = item.value("isfree", false);
            // Only the exact text "cash" selects cash; an absent member or any other text means
            // coins.
            offer.fromCash = item.value("pays_from", "coin") == "cash";
            // Searches the offers added so far, so it has to come before the push_back.
            if (seed.WithdrawOffer(offer.id)) {
                why = "withdrawal offer " + offer.id + " twice";
                return false;
            }
            seed.withdrawOffers.push_back(std::move(offer));
        } catch (const nlohmann::json::exception&) {
            // A member of the wrong kind.
            why = "a withdrawal offer has a member of the wrong kind";
            return false;
        }
    return true;
}

}  // namespace

std::filesystem::path ServerSeed::DefaultFile() {
    // The directory is fixed when the program is built, not looked up at run time.
    return std::filesystem::path(TALLOWIN_ASSETS_DIR) / "credit_server" / "seed.json";
}

std::optional<ServerSeed> ServerSeed::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "the credit server's seed " + file.string() + " cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, malformed text gives a discarded value, which is not an object, so the
    // check below refuses it.
    const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    auto bad = [&](const std::string& why) {
        error = "the credit server's seed " + file.string() + " is not usable: " + why;
        return std::nullopt;
    };
    if (!json.is_object()) return bad("not a JSON object");
    ServerSeed seed;
    const auto messages = json.find("messages");
    if (messages == json.end() || !messages->is_object()) return bad("no messages");
    for (const auto& [key, value] : messages->items()) {
        int code = 0;
        // JSON keys are text, so each code is parsed from its key; one that does not parse refuses
        // the whole seed.
        if (!engine::parse_number(key, code) || !value.is_string()) return bad("message " + key);
        seed.messages[code] = value.get<std::string>();
    }
    if (const auto texts = json.find("texts"); texts != json.end() && texts->is_object())
        for (const auto& [key, value] : texts->items())
            if (value.is_string()) seed.texts[key] = value.get<std::string>();
    if (const auto prefix = json.find("guest_name_prefix"); prefix != json.end() && prefix->is_string())
        seed.guestNamePrefix = prefix->get<std::string>();
    if (const auto avatars = json.find("avatars"); avatars != json.end() && avatars->is_array())
        for (const auto& avatar : *avatars)
            if (avatar.is_string()) seed.avatars.push_back(avatar.get<std::string>());
    if (const auto missions = json.find("missions"); missions != json.end()) {
        if (!missions->is_array()) return bad("missions is not a list");
        for (const auto& item : *missions) {
            std::string why;
            std::optional<SeedMission> mission = ReadMission(item, why);
            if (!mission) return bad(why);
            if (seed.Mission(mission->id)) return bad("mission " + mission->id + " twice");
            seed.missions.push_back(std::move(*mission));
        }
    }
    // Called with the whole document, so unlike the reading of missions and withdraw it runs
    // whether or not a certain member is there.
    if (std::string why; !ReadFamilySeeds(json, seed.families, why)) return bad(why);
    if (const auto withdraw = json.find("withdraw"); withdraw != json.end()) {
        std::string why;
        if (!ReadWithdraw(*withdraw, seed, why)) return bad(why);
    }
    return seed;
}

}  // namespace servers
