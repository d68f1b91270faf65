/*
 * Bakes the one sheet named on the command line, or takes its files from the cache. Errors thrown
 * on the way are printed and give exit code 1, wrong usage gives 2.
 */
#include <fmt/format.h>

#include "tools/bake/cache.h"

namespace {

namespace fs = std::filesystem;

void BakeSheet(const fs::path& art, const std::string& sheet, const fs::path& assets) {
    const fs::path source = art / (sheet + ".svg");
    const std::string svg = bake::ReadFile(source);
    const bake::Cache cache(sheet, svg);
    auto files = cache.Fetch();
    if (!files) {
        files = bake::BuildAtlas(bake::BakeSprites(bake::Sheet(svg, source)), sheet);
        cache.Store(*files);
    }
    // Cached files come through here as well, so the assets folder is written either way.
    bake::WriteFiles(*files, assets);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: bake ART_FOLDER SHEET ASSETS_FOLDER\n");
        return 2;
    }
    try {
        BakeSheet(argv[1], argv[2], argv[3]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
