// tallowin_bundler BUNDLES.json SOURCE_DIR OUT_DIR
// Packs the listed asset files into bundles under OUT_DIR and writes their index.
#include <iostream>

#include "tools/bundler/BundleBuilder.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: tallowin_bundler BUNDLES.json SOURCE_DIR OUT_DIR\n";
        return 2;
    }
    std::string error;
    auto bundles = Tallowin::Tools::BundleBuilder::ReadListing(argv[1], &error);
    Tallowin::Tools::BundleBuildOptions options;
    options.sourceRoot = argv[2];
    options.outRoot = argv[3];
    if (!bundles || !Tallowin::Tools::BundleBuilder::Build(*bundles, options, &error)) {
        std::cerr << "tallowin_bundler: " << error << "\n";
        return 1;
    }
    std::cout << "tallowin_bundler: " << bundles->size() << " bundles in " << argv[3] << "\n";
    return 0;
}
