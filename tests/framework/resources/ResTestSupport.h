#pragma once
// A runtime with its own package folder and bundle index, for resource tests.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Preferences.h"
#include "framework/core/app/ProjectPathConfig.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/resources/bundles/AssetDataTable.h"
#include "framework/resources/bundles/AssetIndexFile.h"
#include "framework/resources/files/FileMgr.h"
#include "framework/resources/model/ResMgr.h"
#include "tests/engine/resources/ResourceTestHelpers.h"
#include "tests/support/TestSupport.h"

namespace res_test {

// Builds the content of one index file.
class IndexBuilder {
public:
    explicit IndexBuilder(std::string key, std::int64_t buildTime = 1000) {
        m_Data.m_Key = std::move(key);
        m_Data.m_BuildTime = buildTime;
        m_Data.m_AssetDataArray.emplace();
    }
    // A bundle, listed as an asset of type 0 under its own name.
    IndexBuilder& Bundle(const std::string& name, std::vector<std::string> depends = {}, std::string md5 = "m",
                         std::int64_t buildTime = 1) {
        m_Data.m_ABUnitArray.emplace_back(name, std::move(depends), std::move(md5), 10, buildTime);
        m_Data.m_AssetDataArray->emplace_back(name, 0, static_cast<int>(m_Data.m_ABUnitArray.size()) - 1);
        return *this;
    }
    // An asset (type 1) or a scene (type 2) of the bundle added last.
    IndexBuilder& Asset(const std::string& name, short type = 1) {
        m_Data.m_AssetDataArray->emplace_back(name, type, static_cast<int>(m_Data.m_ABUnitArray.size()) - 1);
        return *this;
    }
    const Morvik::AssetIndexData& data() const { return m_Data; }
    std::string bytes() const {
        auto raw = Morvik::AssetIndexFile::Write(m_Data);
        return std::string(raw.begin(), raw.end());
    }

private:
    Morvik::AssetIndexData m_Data;
};

class ResFixture : public testing_support::RuntimeTest {
protected:
    ResFixture() {
        Morvik::MonoSingleton::set_isApplicationQuit(false);
        package = data_dir() / "package";
        runtime().application().set_package_path(package);
        resource_test::write_file(package / "Resources/Config/ProjectConfig.json", "{}");
        Morvik::ProjectPathConfig::Reset();
        Morvik::FileMgr::ResetInstance();
        Morvik::AssetDataTable::S()->Reset();
    }
    ~ResFixture() override { Morvik::MonoSingleton::set_isApplicationQuit(false); }

    std::filesystem::path persistentRes() const { return data_dir() / "Res"; }

    // The shipped index of a package folder ("<package>/<folder>/asset_bindle_config.bin").
    void ShipIndex(const std::string& folder, const IndexBuilder& index) {
        resource_test::write_file(package / folder / "asset_bindle_config.bin", index.bytes());
    }
    void DownloadIndex(const std::string& folder, const IndexBuilder& index) {
        resource_test::write_file(persistentRes() / folder / "asset_bindle_config.bin", index.bytes());
    }
    // A bundle file in the package's bundle folder.
    void ShipBundle(const std::string& name, const std::vector<std::pair<std::string, std::string>>& entries) {
        ASSERT_TRUE(resource_test::write_zip(package / "Assets" / name, entries));
    }
    void WriteResource(const std::string& path, const std::string& content) {
        resource_test::write_file(package / "Resources" / path, content);
    }
    // Loads the index into the table: the shipped files, the downloaded ones, language "cn".
    void InitRes() {
        Morvik::FileMgr::ResetInstance();
        Morvik::ResMgr::S()->InitResMgr();
    }

    std::filesystem::path package;
};

}  // namespace res_test
