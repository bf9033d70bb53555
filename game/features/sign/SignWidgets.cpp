#include "game/features/sign/SignWidgets.h"

#include <cmath>
#include <cstdio>

namespace Tallowin::Game::sign_ui {

std::string Yuan(double amount) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", std::round(amount * 100) / 100);
    std::string out = text;
    while (!out.empty() && out.back() == '0') out.pop_back();
    if (!out.empty() && out.back() == '.') out.pop_back();
    return out == "-0" ? "0" : out;
}

}  // namespace Tallowin::Game::sign_ui
