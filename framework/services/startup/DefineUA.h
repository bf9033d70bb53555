#pragma once
// The browser user-agent texts the install report picks from: 107 distinct
// Android mobile-browser and in-app web-view texts, and three iPhone ones
// that nothing reads. Built once, at first use.
#include <string>
#include <vector>

namespace Morvik {

class DefineUA {
public:
    static constexpr int kAndroidCount = 107;
    static const std::vector<std::string>& UAANDROID();
    static const std::vector<std::string>& UAIOS();
};

}  // namespace Morvik
