#include "engine/assets/content_file.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>
#include <unordered_map>

#include <yaml-cpp/yaml.h>

namespace mv8k::engine {

namespace fs = std::filesystem;

const ContentNode* ContentNode::Find(std::string_view key) const {
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i].text == key) return &items[i];
    return nullptr;
}

namespace {

using ParsedFiles = std::vector<std::pair<std::string, std::shared_ptr<const ContentFile>>>;

constexpr unsigned maxPrefetchThreads = 8;  // parsing is bound by the processor; more would crowd the game

struct State {
    std::string root;
    bool rootSet = false;
    std::unordered_map<std::string, std::shared_ptr<const ContentFile>> files;
    std::future<ParsedFiles> prefetch;  // files parsed on worker threads, not yet in `files`
};

State& TheState() {
    static State state;
    return state;
}

ContentNode Convert(const YAML::Node& node, const ContentFile* file) {
    ContentNode result;
    result.file = file;
    result.line = node.Mark().line + 1;
    switch (node.Type()) {
        case YAML::NodeType::Scalar:
            result.kind = ContentNode::Kind::Scalar;
            result.text = node.Scalar();
            result.quoted = node.Tag() == "!";
            break;
        case YAML::NodeType::Sequence:
            result.kind = ContentNode::Kind::Sequence;
            for (const auto& item : node) result.items.push_back(Convert(item, file));
            break;
        case YAML::NodeType::Map:
            result.kind = ContentNode::Kind::Mapping;
            for (const auto& entry : node) {
                result.keys.push_back(Convert(entry.first, file));
                result.items.push_back(Convert(entry.second, file));
            }
            break;
        default: break;
    }
    return result;
}

std::string WithExtension(std::string_view path) {
    std::string text(path);
    if (fs::path(text).extension().empty()) text += ".yaml";
    return text;
}

std::string StripExtension(std::string_view path) {
    fs::path text(path);
    return text.replace_extension().generic_string();
}

std::shared_ptr<const ContentFile> Parse(std::string_view text, std::string path, std::string fileName) {
    auto file = std::make_shared<ContentFile>();
    file->path = std::move(path);
    file->fileName = std::move(fileName);
    try {
        file->root = Convert(YAML::Load(std::string(text)), file.get());
        if (file->root.line == 0) file->root.line = 1;
    } catch (const YAML::Exception& error) {
        file->error = error.msg;
        file->errorLine = error.mark.line + 1;
    }
    return file;
}

std::string FullNameIn(const std::string& root, std::string_view path) {
    return (fs::path(root) / fs::path(path)).generic_string();
}

// Reads and parses the file `name` (relative, with its extension) under `root`.
std::shared_ptr<const ContentFile> ReadFile(const std::string& root, const std::string& name) {
    std::ifstream in(FullNameIn(root, name), std::ios::binary);
    if (!in) {
        auto absent = std::make_shared<ContentFile>();
        absent->path = StripExtension(name);
        absent->fileName = FullNameIn(root, name);
        absent->missing = true;
        return absent;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), StripExtension(name), FullNameIn(root, name));
}

std::vector<std::string> ListIn(const std::string& root, std::string_view folder, std::string_view extension) {
    std::vector<std::string> result;
    const fs::path base(root);
    std::error_code error;
    fs::recursive_directory_iterator it(base / fs::path(folder), fs::directory_options::follow_directory_symlink,
                                        error);
    if (error) return result;
    for (const auto& entry : it) {
        if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
        // Relative by its spelling: a folder linked from elsewhere still lies under the root.
        result.push_back(StripExtension(entry.path().lexically_relative(base).generic_string()));
    }
    std::stable_sort(result.begin(), result.end());
    return result;
}

// Every file under the folders, parsed by as many threads as the processor offers, in no particular order.
ParsedFiles ParseAll(const std::string& root, const std::vector<std::string>& folders) {
    std::vector<std::string> names;
    for (const auto& folder : folders)
        for (auto& path : ListIn(root, folder, ".yaml")) names.push_back(path + ".yaml");
    ParsedFiles parsed(names.size());
    std::atomic<std::size_t> next = 0;
    auto work = [&] {
        for (std::size_t i = next++; i < names.size(); i = next++) parsed[i] = {names[i], ReadFile(root, names[i])};
    };
    const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, maxPrefetchThreads) - 1;
    std::vector<std::jthread> threads;
    for (unsigned i = 0; i < helpers && i + 1 < names.size(); ++i) threads.emplace_back(work);
    work();
    threads.clear();
    return parsed;
}

// Moves the files of a prefetch into the cache, after it has finished.
void Adopt(State& state) {
    if (!state.prefetch.valid()) return;
    for (auto& [name, file] : state.prefetch.get()) state.files.emplace(std::move(name), std::move(file));
}

}  // namespace

namespace ContentFiles {

std::string DefaultRoot() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return "content";
    const fs::path prefix = program.parent_path().parent_path();
    if (fs::is_directory(prefix / "content", error)) return (prefix / "content").string();
    return (prefix / "share" / "mv8k" / "content").string();
}

const std::string& root() {
    State& state = TheState();
    if (!state.rootSet) {
        state.root = DefaultRoot();
        state.rootSet = true;
    }
    return state.root;
}

void SetRoot(std::string root) {
    State& state = TheState();
    state.prefetch = {};  // waits for a prefetch under the old root
    state.root = std::move(root);
    state.rootSet = true;
    state.files.clear();
}

std::string FullName(std::string_view path) {
    return FullNameIn(root(), path);
}

bool Exists(std::string_view path) {
    std::error_code error;
    return fs::is_regular_file(FullName(path), error);
}

std::shared_ptr<const ContentFile> Get(std::string_view path) {
    const std::string name = WithExtension(path);
    State& state = TheState();
    Adopt(state);
    if (auto found = state.files.find(name); found != state.files.end()) return found->second;
    auto file = ReadFile(root(), name);
    state.files.emplace(name, file);
    return file;
}

void Prefetch(std::vector<std::string> folders) {
    State& state = TheState();
    Adopt(state);
    state.prefetch = std::async(std::launch::async, ParseAll, root(), std::move(folders));
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    return ListIn(root(), folder, extension);
}

void Reset() {
    TheState() = State();
}

}  // namespace ContentFiles

}  // namespace mv8k::engine
