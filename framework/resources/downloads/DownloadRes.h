#pragma once
// Registers the resource kinds of this folder with the resource factory
// (their name prefixes and asset types) and the NetImageView component for
// templates. Once per process is enough; later calls do nothing.
namespace Morvik {

void RegisterDownloadRes();

}  // namespace Morvik
