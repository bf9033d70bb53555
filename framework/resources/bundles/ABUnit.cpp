/*
 * Formats a bundle's fields as one line of text for the log, with absent dependencies simply
 * adding nothing.
 */
#include "framework/resources/bundles/ABUnit.h"

#include "framework/core/log/TextFormat.h"

namespace Morvik {

std::string ABUnit::ToString() const {
    std::string text = Format("ABName:{0}<{1}>-<{2}>-<{3}B>", abName, md5, buildTime, fileSize);
    if (abDepends)
        for (const auto& depend : *abDepends) text += Format(" #:{0}", depend);
    return text;
}

}  // namespace Morvik
