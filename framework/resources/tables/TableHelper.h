#pragma once
#include <string>
#include <string_view>

namespace Morvik {

class TableHelper {
public:
    // "config/<name>.txt": the relative path FileMgr resolves.
    static std::string GetTableFilePath(std::string_view fileName) {
        std::string path = "config/";
        path += fileName;
        path += ".txt";
        return path;
    }
};

}  // namespace Morvik
