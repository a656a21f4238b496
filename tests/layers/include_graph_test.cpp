// Every include of src/ points down the layers: a file names only headers of its own target and of the
// targets that target links (layer_graph.txt, written by CMake from the layers' own links), and a layer that
// links nothing outside the project includes only the standard library.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zanbarud {
namespace {

struct LayerGraph {
    struct Target {
        std::string folder;  // below src/, where the target is declared
        bool library = false;
        std::vector<std::string> links;
    };
    std::map<std::string, Target> targets;
    std::map<std::string, std::string> sourceOwners;  // a source file below src/ → its target
};

LayerGraph ReadLayerGraph(std::istream& in) {
    LayerGraph graph;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind, target, value, type;
        fields >> kind >> target >> value;
        if (kind == "target") {
            fields >> type;
            LayerGraph::Target& t = graph.targets[target];
            t.folder = value;
            t.library = type.find("LIBRARY") != std::string::npos;
        } else if (kind == "link") {
            graph.targets[target].links.push_back(value);
        } else if (kind == "source") {
            graph.sourceOwners[value] = target;
        }
    }
    return graph;
}

// What the files of one target may include.
struct Reach {
    std::set<std::string> folders;  // the first part of a quoted include
    bool standardLibraryOnly = true;
};

Reach ReachOfTarget(const LayerGraph& graph, const std::string& target) {
    Reach reach;
    std::set<std::string> seen;
    std::vector<std::string> pending = {target};
    while (!pending.empty()) {
        const std::string name = pending.back();
        pending.pop_back();
        if (!seen.insert(name).second) continue;
        const auto found = graph.targets.find(name);
        if (found == graph.targets.end()) {
            // Not one of ours: Qt, ICU and the like.
            reach.standardLibraryOnly = false;
            continue;
        }
        reach.folders.insert(found->second.folder);
        for (const std::string& link : found->second.links) pending.push_back(link);
    }
    return reach;
}

// The target a file below src/ belongs to: the one that compiles it, or else (a header) the library
// declared in its folder or the nearest folder above. None when this configuration builds no such target
// (the Qt layer without the GUI).
std::optional<std::string> OwnerOf(const LayerGraph& graph, const std::string& file) {
    if (const auto found = graph.sourceOwners.find(file); found != graph.sourceOwners.end())
        return found->second;
    for (std::filesystem::path folder = std::filesystem::path(file).parent_path(); !folder.empty();
         folder = folder.parent_path()) {
        for (const auto& [name, target] : graph.targets) {
            if (target.library && target.folder == folder.generic_string()) return name;
        }
    }
    return std::nullopt;
}

bool IsStandardHeader(const std::string& name) { return std::regex_match(name, std::regex("[a-z_]+")); }

// The includes of one file that its layer may not make, each as "file: #include …".
std::vector<std::string> IncludeFaults(const LayerGraph& graph, const std::string& file,
                                       const std::string& text) {
    std::vector<std::string> faults;
    const std::optional<std::string> owner = OwnerOf(graph, file);
    if (!owner) return faults;
    const Reach reach = ReachOfTarget(graph, *owner);
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::smatch match;
        if (!std::regex_search(line, match, include)) continue;
        const std::string name = match[2];
        bool allowed;
        if (match[1] == "<") {
            allowed = !reach.standardLibraryOnly || IsStandardHeader(name);
        } else {
            const std::size_t slash = name.find('/');
            allowed = slash != std::string::npos && reach.folders.count(name.substr(0, slash)) > 0;
        }
        if (!allowed) faults.push_back(file + ": " + match[0].str());
    }
    return faults;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

LayerGraph TheBuildsGraph() {
    std::ifstream in(ZANBARUD_LAYER_GRAPH);
    return ReadLayerGraph(in);
}

TEST(IncludeGraph, EveryIncludeOfTheSourceTreePointsDown) {
    const LayerGraph graph = TheBuildsGraph();
    const std::filesystem::path root = ZANBARUD_SOURCE_ROOT;
    std::vector<std::string> faults;
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file()) continue;
        if (!std::regex_search(name, std::regex(R"(\.(cpp|hpp|h)(\.in)?$)"))) continue;
        const std::string file = entry.path().lexically_relative(root).generic_string();
        if (!OwnerOf(graph, file)) continue;
        ++checked;
        for (std::string& fault : IncludeFaults(graph, file, ReadFile(entry.path()))) {
            faults.push_back(std::move(fault));
        }
    }
    EXPECT_GT(checked, 100) << "the graph or the tree was not found";
    for (const std::string& fault : faults) ADD_FAILURE() << "an include against the layers: " << fault;
}

TEST(IncludeGraph, TheBuildsGraphHasTheCoreAndTheWindowsLayers) {
    const LayerGraph graph = TheBuildsGraph();
    const Reach model = ReachOfTarget(graph, "zanbarud_model");
    EXPECT_EQ(model.folders, std::set<std::string>{"model"});
    EXPECT_TRUE(model.standardLibraryOnly);
    const Reach ui = ReachOfTarget(graph, "zanbarud_ui");
    for (const char* below : {"ui", "platform", "calculators", "pay", "notes", "model"}) {
        EXPECT_EQ(ui.folders.count(below), 1u) << below;
    }
    EXPECT_FALSE(ui.standardLibraryOnly);  // ICU, through the platform
}

// A small graph of its own: a pure core, a layer above it that also links an outside library, and an
// executable whose main file reaches both.
TEST(IncludeGraph, FaultsAreUpwardSidewaysBareOrOutsideIncludes) {
    std::istringstream text(
        "target zanbarud_core core STATIC_LIBRARY\n"
        "source zanbarud_core core/a.cpp\n"
        "target zanbarud_side side STATIC_LIBRARY\n"
        "link zanbarud_side zanbarud_core\n"
        "target zanbarud_top top STATIC_LIBRARY\n"
        "link zanbarud_top zanbarud_core\n"
        "link zanbarud_top Outside::Lib\n"
        "target zanbarud top EXECUTABLE\n"
        "source zanbarud top/main.cpp\n"
        "link zanbarud zanbarud_top\n"
        "link zanbarud zanbarud_side\n");
    const LayerGraph graph = ReadLayerGraph(text);
    const struct {
        const char* file;
        const char* include;
        bool fault;
    } cases[] = {
        {"core/a.cpp", "#include \"core/a.hpp\"", false},
        {"core/a.hpp", "#include <vector>", false},
        {"core/a.hpp", "#include \"top/b.hpp\"", true},  // upward
        {"core/a.hpp", "#include <QString>", true},      // outside the standard library
        {"core/a.hpp", "#include <unicode/ucal.h>", true},
        {"core/a.hpp", "#include \"a.hpp\"", true},  // no layer named
        {"side/c.cpp", "#include \"core/a.hpp\"", false},
        {"side/c.cpp", "#include \"top/b.hpp\"", true},  // a layer it does not link
        {"top/b.cpp", "  #  include \"core/a.hpp\"", false},
        {"top/b.cpp", "#include <QString>", false},
        {"top/b.cpp", "#include \"side/c.hpp\"", true},
        {"top/b.cpp", "#include \"web/d.hpp\"", true},       // no such layer in this build
        {"top/main.cpp", "#include \"side/c.hpp\"", false},  // the executable links both
        {"top/b.cpp", "// #include \"side/c.hpp\" is not an include", false},
        {"elsewhere/e.cpp", "#include \"top/b.hpp\"", false},  // a folder this build has no target for
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IncludeFaults(graph, c.file, c.include).size(), c.fault ? 1u : 0u)
            << c.file << ": " << c.include;
    }
}

}  // namespace
}  // namespace zanbarud
