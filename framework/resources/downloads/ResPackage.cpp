#include "framework/resources/downloads/ResPackage.h"

#include <algorithm>

#include "framework/core/app/ProjectPathConfig.h"

namespace Morvik {

std::string ResPackage::configFile() const {
    return m_RelativePath + m_PackageName + "/" + ProjectPathConfig::abConfigfileName();
}

const std::string& ResPackage::zipFileName() const {
    if (m_ZipFileName.empty()) {
        m_ZipFileName = m_PackageName;
        std::replace(m_ZipFileName.begin(), m_ZipFileName.end(), '/', '_');
        m_ZipFileName += ".zip";
    }
    return m_ZipFileName;
}

std::string ResPackage::zipUrl() const { return ResUpdateConfig::ZIP_WEB_URL + zipFileName(); }

std::string ResPackage::relativeLocalParentFolder() const {
    const auto slash = m_PackageName.rfind('/');
    return m_RelativePath + (slash == std::string::npos ? std::string() : m_PackageName.substr(0, slash + 1));
}

}  // namespace Morvik
