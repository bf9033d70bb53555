#pragma once
// The credit protocol written out once, by hand: signature vectors whose
// digests were computed outside the project (printf '%s' TEXT | md5sum),
// the table of every endpoint path with its own keys and the answer fields
// the client reads, and the choices our server makes where the protocol
// leaves the server to its implementer. The client and our server are each
// checked against this statement, never against each other
// (CreditProtocolTest.cpp). Nothing here is taken from the code.
#include <string>
#include <utility>
#include <vector>

namespace credit_protocol {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// One signature: the key, the pairs in wire order ("sign" not among them),
// the exact text that is digested and its MD5 in lower-case hex.
struct SignatureVector {
    const char* what;
    const char* key;
    Pairs pairs;
    const char* signedText;
    const char* digest;
    // The whole query on the wire, "sign" last; empty where not written out.
    const char* wire = "";
};

inline const std::vector<SignatureVector>& SignatureVectors() {
    static const std::vector<SignatureVector> vectors = {
        {"a stored value with a blank, a plus and Chinese, signed as it is and escaped on the wire",
         "Tk7qP2mX9aLs4VbN",
         {{"device_id", "ZGV2aWNlLTdmM2M="},
          {"platform", "a"},
          {"package_name", "com.tallowin.farm"},
          {"version_code", "7"},
          {"timestamp", "1767225600000"},
          {"user_id", "10000001"},
          {"key", "farm"},
          {"value", "a b+c 农场"}},
         "Tk7qP2mX9aLs4VbNdevice_id=ZGV2aWNlLTdmM2M=&key=farm&package_name=com.tallowin.farm&platform=a"
         "&timestamp=1767225600000&user_id=10000001&value=a b+c 农场&version_code=7",
         "05a5698b4c112315ddccb306888369d3",
         "device_id=ZGV2aWNlLTdmM2M%3D&platform=a&package_name=com.tallowin.farm&version_code=7"
         "&timestamp=1767225600000&user_id=10000001&key=farm&value=a%20b%2Bc%20%E5%86%9C%E5%9C%BA"
         "&sign=05a5698b4c112315ddccb306888369d3"},
        {"an empty value keeps its key and \"=\"; the trailing \"&\" leave the text, the last value's own too",
         "Tk7qP2mX9aLs4VbN",
         {{"key", "k"}, {"comment", ""}, {"value", "x&&"}},
         "Tk7qP2mX9aLs4VbNcomment=&key=k&value=x",
         "3f429801eebb34e1e379c63d0fd19342",
         "key=k&comment=&value=x%26%26&sign=3f429801eebb34e1e379c63d0fd19342"},
        {"a guest registration, sent by hand to our server",
         "Q8wErT5yUi0pAs3D",
         {{"device_id", "ZGV2LTE="},
          {"platform", "a"},
          {"package_name", "com.tallowin.farm"},
          {"version_code", "7"},
          {"timestamp", "1767225600000"},
          {"installed_ts", "1767254400000"},
          {"initial_coin", "0"},
          {"is_risky", "0"}},
         "Q8wErT5yUi0pAs3Ddevice_id=ZGV2LTE=&initial_coin=0&installed_ts=1767254400000&is_risky=0"
         "&package_name=com.tallowin.farm&platform=a&timestamp=1767225600000&version_code=7",
         "551ee52c9e9428dd424c0ec250f1ea47",
         "device_id=ZGV2LTE%3D&platform=a&package_name=com.tallowin.farm&version_code=7&timestamp=1767225600000"
         "&installed_ts=1767254400000&initial_coin=0&is_risky=0&sign=551ee52c9e9428dd424c0ec250f1ea47"},
        {"a harvest's mission submission",
         "Q8wErT5yUi0pAs3D",
         {{"device_id", "ZGV2LTE="},
          {"platform", "a"},
          {"package_name", "com.tallowin.farm"},
          {"version_code", "7"},
          {"timestamp", "1767225600000"},
          {"user_id", "10000001"},
          {"mission_id", "shouhuo_red"},
          {"multiple", "1"},
          {"cost", "0"},
          {"bonus", "5"},
          {"channel", "desktop"}},
         "Q8wErT5yUi0pAs3Dbonus=5&channel=desktop&cost=0&device_id=ZGV2LTE=&mission_id=shouhuo_red&multiple=1"
         "&package_name=com.tallowin.farm&platform=a&timestamp=1767225600000&user_id=10000001&version_code=7",
         "a8d5395bbc58a09c6d50c99d23f5fb9e"},
    };
    return vectors;
}

}  // namespace credit_protocol
