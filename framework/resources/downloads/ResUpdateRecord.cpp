#include "framework/resources/downloads/ResUpdateRecord.h"

#include <charconv>
#include <filesystem>
#include <sstream>

#include "engine/resources/AssetDecoder.h"
#include "engine/text/Numbers.h"
#include "framework/core/log/Log.h"
#include "framework/resources/bundles/AssetDataTable.h"
#include "framework/resources/downloads/DownloadCallbacks.h"
#include "framework/resources/downloads/ResPackage.h"
#include "framework/resources/files/FilePath.h"

namespace Morvik {

namespace {
template <typename T>
bool ParseInteger(const std::string& text, T& out) {
    return engine::parse_number(text, out);
}
}  // namespace

bool ResUpdateRecord::RecordCell::SetData(const std::vector<std::string>& param) {
    if (param.size() < 4) return false;
    int size = 0;
    std::int64_t time = 0;
    if (!ParseInteger(param[2], size) || !ParseInteger(param[3], time)) return false;
    SetData(param[0], param[1], size, time);
    return true;
}

void ResUpdateRecord::RecordCell::SetData(std::string nameValue, std::string md5Value, int size, std::int64_t time) {
    name = std::move(nameValue);
    md5 = std::move(md5Value);
    fileSize = size;
    buildTime = time;
}

std::string ResUpdateRecord::recordFilePath() const {
    return FilePath::persistentDataPath4Res() + m_Package->relativePath() + m_Package->packageName() + "/" +
           RECORD_FILE_NAME;
}

bool ResUpdateRecord::OpenRecordFileStream(bool create) {
    if (m_RecordFileStream) return true;
    namespace fs = std::filesystem;
    const std::string path = recordFilePath();
    std::error_code ec;
    const bool exists = fs::exists(path, ec);
    if (!exists && !create) return false;
    if (!exists) {
        fs::create_directories(fs::path(path).parent_path(), ec);
        std::ofstream(path, std::ios::binary);  // made empty
    }
    auto stream = std::make_unique<std::fstream>(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!stream->is_open()) {
        Log::e("Failed Open Update Record:" + path);
        return false;
    }
    m_RecordFileStream = std::move(stream);
    return true;
}

void ResUpdateRecord::Load() {
    if (!OpenRecordFileStream(false)) return;
    m_UpdateRecordList.clear();
    std::error_code ec;
    const auto size = std::filesystem::file_size(recordFilePath(), ec);
    if (ec || size == 0) return;
    if (size > kMaxRecordBytes) {
        Log::e("Update Record Too Large:" + recordFilePath());
        return;
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    m_RecordFileStream->seekg(0);
    if (!m_RecordFileStream->read(text.data(), static_cast<std::streamsize>(size))) {
        Log::e("Failed Read Update Record:" + recordFilePath());
        m_RecordFileStream->clear();
        return;
    }
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        std::vector<std::string> parts;
        std::size_t start = 0;
        for (std::size_t colon; (colon = line.find(':', start)) != std::string::npos; start = colon + 1)
            parts.push_back(line.substr(start, colon - start));
        parts.push_back(line.substr(start));
        if (parts.size() < 4) continue;
        RecordCell cell;
        if (!cell.SetData(parts)) {
            Log::e("Failed Load Update Record Line:" + line);
            return;
        }
        if (!engine::is_safe_relative_path(cell.name) || cell.fileSize < 0 ||
            cell.fileSize > DownloadLimits::kMaxDownloadBytes) {
            Log::e("Refused Update Record Line:" + line);
            continue;
        }
        m_UpdateRecordList.push_back(std::move(cell));
    }
}

void ResUpdateRecord::AddRecord(const std::string& name, const std::string& md5, int fileSize, std::int64_t buildTime) {
    if (!OpenRecordFileStream(true)) return;
    const std::string line = Format("{0}:{1}:{2}:{3}", name, md5, fileSize, buildTime) + "\n";
    m_RecordFileStream->clear();
    m_RecordFileStream->seekp(0, std::ios::end);
    m_RecordFileStream->write(line.data(), static_cast<std::streamsize>(line.size()));
    m_RecordFileStream->flush();
    if (!*m_RecordFileStream) {
        Log::e("Failed Write Update Record:" + recordFilePath());
        m_RecordFileStream->clear();
        return;
    }
    RecordCell cell;
    cell.SetData(name, md5, fileSize, buildTime);
    m_UpdateRecordList.push_back(std::move(cell));
}

void ResUpdateRecord::ModifyAssetDataTable(AssetDataTable* table) const {
    if (!table) return;
    for (const RecordCell& cell : m_UpdateRecordList) {
        if (ABUnit* unit = table->GetABUnit(cell.name)) {
            unit->buildTime = cell.buildTime;
            unit->md5 = cell.md5;
            unit->fileSize = cell.fileSize;
        } else {
            // The recorded size, so a later size check of the bundle holds.
            table->AddAssetBundleName(cell.name, std::nullopt, cell.md5, cell.fileSize, cell.buildTime);
        }
    }
}

void ResUpdateRecord::Close() { m_RecordFileStream.reset(); }

void ResUpdateRecord::Delete() {
    Close();
    std::error_code ec;
    const std::string path = recordFilePath();
    if (std::filesystem::exists(path, ec) && !std::filesystem::remove(path, ec))
        Log::e("Failed Delete Update Record:" + path + " " + ec.message());
}

}  // namespace Morvik
