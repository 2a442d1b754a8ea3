// Every library and font the game ships has its notice in the credits: what the desktop game
// links (and the text stack under it), what the web build compiles in, and the fonts both load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/ui/settings/read_credits.h"

namespace {

namespace fs = std::filesystem;

const fs::path CREDITS = fs::path(ASSETS_DIR) / "credits";
const fs::path SOURCE = fs::path(ASSETS_DIR).parent_path();

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Output(const std::string& command) {
    std::string text;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    char buffer[4096];
    while (pipe && fgets(buffer, sizeof buffer, pipe.get()) != nullptr) {
        text += buffer;
    }
    return text;
}

// The shared libraries a binary names itself ("libSDL2-2.0.so.0").
std::vector<std::string> Needed(const std::string& binary) {
    std::vector<std::string> names;
    const std::string dynamic = Output("readelf -d '" + binary + "'");
    const std::regex needed(R"(\(NEEDED\)\s+Shared library: \[([^\]]+)\])");
    for (auto it = std::sregex_iterator(dynamic.begin(), dynamic.end(), needed);
         it != std::sregex_iterator(); ++it) {
        names.push_back((*it)[1]);
    }
    return names;
}

// Where the loader finds each library the binary loads, by name.
std::map<std::string, std::string> Loaded(const std::string& binary) {
    std::map<std::string, std::string> paths;
    const std::string listing = Output("ldd '" + binary + "'");
    const std::regex line(R"(\s(\S+) => (\S+) \()");
    for (auto it = std::sregex_iterator(listing.begin(), listing.end(), line);
         it != std::sregex_iterator(); ++it) {
        paths[(*it)[1]] = (*it)[2];
    }
    return paths;
}

// The system's own C and C++ runtime and loader: part of the platform, not of the game.
bool Platform(const std::string& library) {
    return std::regex_match(library,
                            std::regex(R"((libc|libm|libdl|libpthread|libstdc\+\+|libgcc_s|)"
                                       R"(ld-linux-x86-64|ld-linux-aarch64)\.so.*)"));
}

nlohmann::json Credits() {
    return nlohmann::json::parse(ReadAll(CREDITS / "credits.json"))["credits"];
}

bool Ships(const nlohmann::json& entry, const std::string& build) {
    const auto& builds = entry.value("builds", nlohmann::json::array());
    return std::find(builds.begin(), builds.end(), build) != builds.end();
}

// The Debian source packages a build script compiles in (its "packages=(...)" line).
std::vector<std::string> SourcePackages(const std::string& script) {
    const std::string text = ReadAll(SOURCE / "scripts" / script);
    std::smatch packages;
    if (!std::regex_search(text, packages, std::regex(R"(\npackages=\(([^)]*)\))"))) {
        ADD_FAILURE() << "scripts/" << script << " names no packages";
        return {};
    }
    std::istringstream names(packages[1].str());
    std::vector<std::string> found;
    for (std::string name; names >> name;) {
        found.push_back(name);
    }
    return found;
}

bool CreditsSource(const nlohmann::json& credits, const std::string& source,
                   const std::string& build) {
    return std::any_of(credits.begin(), credits.end(), [&](const auto& entry) {
        return entry.value("source", "") == source && Ships(entry, build);
    });
}

// The entry that names the library (by its name up to ".so"), among those of the build.
const nlohmann::json* CreditFor(const nlohmann::json& credits, const std::string& library,
                                const std::string& build) {
    const std::string stem = library.substr(0, library.find(".so"));
    for (const auto& entry : credits) {
        for (const auto& name : entry.value("libraries", nlohmann::json::array())) {
            if (name == stem && Ships(entry, build)) {
                return &entry;
            }
        }
    }
    return nullptr;
}

TEST(CreditsNotices, EveryNoticeIsReadableAndTheGameShowsEachEntry) {
    const nlohmann::json credits = Credits();
    ASSERT_GE(credits.size(), 8u);
    const auto shown = game::ReadCredits(CREDITS);
    ASSERT_EQ(shown.size(), credits.size()) << shown.front().notice;
    for (std::size_t i = 0; i < credits.size(); ++i) {
        EXPECT_EQ(shown[i].name, credits[i]["name"]);
        EXPECT_GT(shown[i].notice.size(), 200u) << shown[i].name;
        EXPECT_NE(shown[i].notice.find("Copyright"), std::string::npos) << shown[i].name;
    }
}

TEST(CreditsNotices, EveryLibraryTheDesktopGameLinksHasItsNotice) {
    const nlohmann::json credits = Credits();
    std::vector<std::string> libraries = Needed(MERGE_CARS);
    ASSERT_FALSE(libraries.empty());
    // The text stack draws with the libraries under it: FreeType and what it reads fonts with.
    const auto loaded = Loaded(MERGE_CARS);
    for (const char* stack : {"libSDL2_ttf-2.0.so.0", "libfreetype.so.6"}) {
        const auto it = loaded.find(stack);
        ASSERT_NE(it, loaded.end()) << stack;
        for (const std::string& under : Needed(it->second)) {
            libraries.push_back(under);
        }
    }
    std::set<std::string> checked;
    for (const std::string& library : libraries) {
        if (Platform(library) || !checked.insert(library).second) {
            continue;
        }
        EXPECT_NE(CreditFor(credits, library, "desktop"), nullptr)
            << library << " is linked into the desktop game: add its notice to "
            << (CREDITS / "credits.json").string();
    }
    EXPECT_GE(checked.size(), 9u);
    // Bullet and the portable math functions are built from their sources into both games.
    for (const std::string& source : SourcePackages("physics-deps")) {
        EXPECT_TRUE(CreditsSource(credits, source, "desktop"))
            << source << " is built into the desktop game: add its notice";
    }
}

TEST(CreditsNotices, EveryLibraryAndRuntimeTheWebBuildCompilesInHasItsNotice) {
    const nlohmann::json credits = Credits();
    // scripts/web-deps and scripts/physics-deps build these Debian source packages for
    // WebAssembly.
    int count = 0;
    for (const char* script : {"web-deps", "physics-deps"}) {
        for (const std::string& source : SourcePackages(script)) {
            ++count;
            EXPECT_TRUE(CreditsSource(credits, source, "web"))
                << source << " is built into the web game: add its notice";
        }
    }
    EXPECT_GE(count, 5);
    // Emscripten's own runtime, its C library (musl) and LLVM's C++ library.
    for (const char* runtime : {"emscripten", "musl", "libc++"}) {
        const bool credited = std::any_of(credits.begin(), credits.end(), [&](const auto& entry) {
            return entry.value("runtime", "") == runtime && Ships(entry, "web");
        });
        EXPECT_TRUE(credited) << runtime;
    }
    // The header-only libraries compiled into both.
    for (const char* name : {"nlohmann-json", "GLM", "stb"}) {
        const bool credited = std::any_of(credits.begin(), credits.end(), [&](const auto& entry) {
            return entry["name"].template get<std::string>().find(name) != std::string::npos &&
                   Ships(entry, "web") && Ships(entry, "desktop");
        });
        EXPECT_TRUE(credited) << name;
    }
}

TEST(CreditsNotices, EveryFontTheGameLoadsHasItsNotice) {
    const nlohmann::json credits = Credits();
    std::set<std::string> fonts;
    for (const char* build : {"app/desktop/CMakeLists.txt", "app/web/CMakeLists.txt"}) {
        const std::string text = ReadAll(SOURCE / build);
        const std::regex font(R"([\w/.-]+\.(ttf|otf))");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), font);
             it != std::sregex_iterator(); ++it) {
            fonts.insert(fs::path(it->str()).filename().string());
        }
    }
    ASSERT_FALSE(fonts.empty());
    for (const std::string& font : fonts) {
        const bool credited = std::any_of(credits.begin(), credits.end(), [&](const auto& entry) {
            const auto& files = entry.value("fonts", nlohmann::json::array());
            return std::find(files.begin(), files.end(), font) != files.end();
        });
        EXPECT_TRUE(credited) << font << " is shipped: add its notice";
    }
}

}  // namespace
