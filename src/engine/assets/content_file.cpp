#include "engine/assets/content_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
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

struct State {
    std::string root;
    bool rootSet = false;
    std::unordered_map<std::string, std::shared_ptr<const ContentFile>> files;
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
    state.root = std::move(root);
    state.rootSet = true;
    state.files.clear();
}

std::string FullName(std::string_view path) {
    return (fs::path(root()) / fs::path(path)).generic_string();
}

bool Exists(std::string_view path) {
    std::error_code error;
    return fs::is_regular_file(FullName(path), error);
}

std::shared_ptr<const ContentFile> Get(std::string_view path) {
    const std::string name = WithExtension(path);
    State& state = TheState();
    if (auto found = state.files.find(name); found != state.files.end()) return found->second;
    std::ifstream in(FullName(name), std::ios::binary);
    std::shared_ptr<const ContentFile> file;
    if (!in) {
        auto absent = std::make_shared<ContentFile>();
        absent->path = StripExtension(name);
        absent->fileName = FullName(name);
        absent->missing = true;
        file = absent;
    } else {
        std::ostringstream text;
        text << in.rdbuf();
        file = Parse(text.str(), StripExtension(name), FullName(name));
    }
    state.files.emplace(name, file);
    return file;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> result;
    const fs::path base(root());
    std::error_code error;
    fs::recursive_directory_iterator it(base / fs::path(folder), fs::directory_options::follow_directory_symlink,
                                        error);
    if (error) return result;
    for (const auto& entry : it) {
        if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
        result.push_back(StripExtension(fs::relative(entry.path(), base).generic_string()));
    }
    std::stable_sort(result.begin(), result.end());
    return result;
}

void Reset() {
    TheState() = State();
}

}  // namespace ContentFiles

}  // namespace mv8k::engine
