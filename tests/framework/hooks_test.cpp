/*
 * Keeps three lists of the framework's hooks in step: the function pointers filled at
 * registration, the declarations in the hooks.h headers and the names in ARCHITECTURE.md. The
 * hand-written table in Hooks links them, and the sources are read from disk under SOURCE_ROOT.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "framework/core/hooks.h"
#include "framework/localization/hooks.h"
#include "framework/scenes/hooks.h"
#include "framework/ui/hooks.h"
#include "tests/support/support.h"

namespace Jov {
namespace {

// The program's main has registered the framework.
struct Hook {
    std::string folder;
    std::string name;
    bool filled;
};

std::vector<Hook> Hooks() {
    // The pointers are compared with null when this runs, so it has to be called after
    // registration.
    return {
        {"core", "is_transition_running", CoreHooks::is_transition_running != nullptr},
        {"localization", "load_table", LocalizationHooks::load_table != nullptr},
        {"ui", "store_page", UiHooks::store_page != nullptr},
        {"ui", "pause_sleep", UiHooks::pause_sleep != nullptr},
        {"scenes", "show_interstitial", ScenesHooks::show_interstitial != nullptr},
        {"scenes", "override_banner", ScenesHooks::override_banner != nullptr},
    };
}

std::string Read(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(Hooks, EveryOneIsFilledOnceTheFrameworkIsRegistered) {
    for (const Hook& hook : Hooks()) {
        EXPECT_TRUE(hook.filled) << "framework/" << hook.folder << "/hooks.h: " << hook.name
                                 << " is empty after RegisterFramework";
    }
}

// So that a hook added to a header is also added above, and written in ARCHITECTURE.md.
TEST(Hooks, TheTableHoldsEveryHookOfTheHeaders) {
    // Matches a function pointer's name between '(*' and ')(', so a declaration like 'bool
    // (*pause_sleep)()' yields pause_sleep.
    const std::regex declared(R"(\(\*(\w+)\)\()");
    std::set<std::pair<std::string, std::string>> in_headers, in_table;
    const std::filesystem::path framework = std::filesystem::path(SOURCE_ROOT) / "framework";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(framework)) {
        if (entry.path().filename() != "hooks.h") continue;
        // The folder is relative to framework, so framework/ui/hooks.h gives 'ui', the form used
        // in the table.
        const std::string folder = entry.path().parent_path().lexically_relative(framework).generic_string();
        const std::string header = Read(entry.path());
        for (std::sregex_iterator it(header.begin(), header.end(), declared), end; it != end; ++it)
            in_headers.emplace(folder, (*it)[1]);
    }
    for (const Hook& hook : Hooks()) in_table.emplace(hook.folder, hook.name);
    EXPECT_EQ(in_headers, in_table);

    const std::string architecture = Read(std::filesystem::path(SOURCE_ROOT) / "ARCHITECTURE.md");
    // Read returns an empty string for a file it cannot open; stopping here avoids one misleading
    // failure for each hook.
    ASSERT_FALSE(architecture.empty());
    for (const Hook& hook : Hooks()) {
        // The closing backtick is part of the search, so a mention in plain prose does not count.
        EXPECT_NE(architecture.find(hook.name + "`"), std::string::npos)
            << "ARCHITECTURE.md names no " << hook.name;
    }
}

}  // namespace
}  // namespace Jov
