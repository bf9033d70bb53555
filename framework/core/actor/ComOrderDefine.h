#pragma once
// The order values of actor components; a component's default is DEFAULT.
namespace Morvik {

struct ComOrderDefine {
    static constexpr int FIRST = 0;
    static constexpr int DEFAULT = 100;
    static constexpr int LAST = 9999;
};

}  // namespace Morvik
