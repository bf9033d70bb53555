#pragma once
// The WeChat login and share helper of a test: it keeps the pictures shared
// and counts the logins asked for, and does nothing else.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/services/ports/TressaHelper.h"

namespace testing_support {

struct RecordingShareHelper final : Morvik::ITressaHelper {
    std::vector<std::vector<std::uint8_t>> pictures;
    int logins = 0;

    void init() override {}
    void setLoginCallback(std::shared_ptr<Morvik::ILoginCallBack>) override {}
    void registerShareCallback(std::shared_ptr<Morvik::IShareCallback>) override {}
    void login(const JavaEnum&) override { ++logins; }
    void shareImageByPath(const JavaEnum&, int, const std::string&) override {}
    void shareImageBytes(const JavaEnum&, int, const std::vector<std::uint8_t>& bytes) override {
        pictures.push_back(bytes);
    }
    void shareImageResId(const JavaEnum&, int, int) override {}
    void shareWebpage(const JavaEnum&, int, const std::string&, const std::string&, const std::string&, int) override {}
    void shareMusic(const JavaEnum&, int, const std::string&, const std::string&, const std::string&,
                    const std::string&) override {}
    void shareVideo(const JavaEnum&, int, const std::string&, const std::string&, const std::string&,
                    const std::string&) override {}
    void shareText(const JavaEnum&, int, const std::string&) override {}
    int getDefaultIconRes(const std::string&) override { return 0; }
};

}  // namespace testing_support
