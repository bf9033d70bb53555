#pragma once
// The record of one package update in progress: one line per bundle that
// arrived ("name:md5:size:buildTime" and LF), appended as each arrives, so
// an interrupted update's next check counts those bundles as current.
// Deleted when the update ends.
//
// The file lies in the writable folder and is read back as outside input:
// a line whose name would leave the bundle folder, or whose size is negative
// or beyond the download limit, is skipped (logged); a file beyond
// kMaxRecordBytes is not read.
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace Morvik {

class AssetDataTable;
class ResPackage;

class ResUpdateRecord {
public:
    static constexpr const char* RECORD_FILE_NAME = "update_config.bin";
    static constexpr std::uintmax_t kMaxRecordBytes = 4 * 1024 * 1024;

    class RecordCell {
    public:
        // From the four text parts; false when size or time is not an integer.
        bool SetData(const std::vector<std::string>& param);
        void SetData(std::string name, std::string md5, int fileSize, std::int64_t buildTime);

        std::string name;
        std::string md5;
        std::int64_t buildTime = 0;
        int fileSize = 0;
    };

    explicit ResUpdateRecord(const ResPackage* package) : m_Package(package) {}

    void Load();
    void AddRecord(const std::string& name, const std::string& md5, int fileSize, std::int64_t buildTime);
    void ModifyAssetDataTable(AssetDataTable* table) const;
    void Close();
    void Delete();

    const std::vector<RecordCell>& records() const { return m_UpdateRecordList; }
    std::string recordFilePath() const;

private:
    bool OpenRecordFileStream(bool create);

    std::vector<RecordCell> m_UpdateRecordList;
    std::unique_ptr<std::fstream> m_RecordFileStream;
    const ResPackage* m_Package;
};

}  // namespace Morvik
