#pragma once
// Whether the records may be loaded and saved in this run.
//
// A settings file that cannot be parsed, or a save cipher setting that
// cannot be used, would otherwise make every good save look damaged (moved
// aside) or leave the game saving with a key nobody chose. Either one turns
// the records off for the whole run instead: the files on disk stay as they
// are. The check runs once per runtime and reports each problem once, by the
// setting's name, never its value.
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace Morvik {

class SaveGuard {
public:
    explicit SaveGuard(engine::Runtime& runtime);

    // The current runtime's answer (checked on first use).
    static bool RecordsUsable();
    // The problems found, one line each; empty when the records are usable.
    static std::vector<std::string> Problems();

    // The shortest cipher text that gives a whole key or IV.
    static constexpr std::size_t kMinCipherText = 10;

private:
    static SaveGuard* Current();

    std::vector<std::string> m_Problems;
};

}  // namespace Morvik
