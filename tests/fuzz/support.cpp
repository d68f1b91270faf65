/*
 * Prepares the process that the fuzz targets run in: asset roots, component registration, and a
 * temporary folder with a writer for files.
 */
#include "tests/fuzz/support.h"

#include <unistd.h>

#include <fstream>

#include "engine/loop/loop.h"
#include "engine/scene/assets.h"
#include "framework/framework.h"
#include "framework/register.h"

namespace fuzz {

// The initialiser of the static runs on the first call alone, so a target may call this for each
// input.
void Start() {
    static const bool started = [] {
        Assets::AddRootBesideProgram("assets");
        Assets::AddRoot(Scratch());
        RegisterEngine();
        Jov::RegisterFramework();
        return true;
    }();
    (void)started;
}

const std::filesystem::path& Scratch() {
    struct Folder {
        Folder() {
            std::string pattern = std::filesystem::temp_directory_path() / "little-garage-fuzz-XXXXXX";
            // mkdtemp overwrites the X's in place, so the pattern must be a writable string; it
            // holds the real path afterwards. A throw leaves the static unmade, and the next call
            // tries again.
            if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
            path = pattern;
        }
        ~Folder() { std::filesystem::remove_all(path); }
        std::filesystem::path path;
    };
    static const Folder folder;
    return folder.path;
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace fuzz
