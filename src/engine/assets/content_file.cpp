#include "engine/assets/content_file.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <unordered_map>

#include <sched.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <yaml-cpp/yaml.h>

namespace mv8k::engine {

namespace fs = std::filesystem;

// A launch keeps tens of thousands of nodes: in the order of their fields they take 48 bytes.
static_assert(sizeof(void*) != 8 || sizeof(ContentNode) == 48);

const ContentNode* ContentNode::Find(std::string_view key) const {
    const auto names = keys();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i].text == key) return &_children[_count + i];
    return nullptr;
}

std::string ContentNode::ScalarText(std::string_view key) const {
    const ContentNode* value = Find(key);
    return value && value->isScalar() ? std::string(value->text) : std::string();
}

namespace internal {

// Turns a YAML document into a file's nodes: it counts the nodes and the texts first, so that the file's
// storage is made once at its size, then fills it, each node's lists in one run.
class ContentTreeBuilder {
public:
    static void Build(const YAML::Node& document, ContentFile& file) {
        ContentTreeBuilder builder(file);
        builder.Count(document);
        file._nodes = std::make_unique<ContentNode[]>(builder._nodeCount);
        file._texts = std::make_unique_for_overwrite<char[]>(builder._textSize);
        builder._nextNode = file._nodes.get();
        builder._nextText = file._texts.get();
        builder.Fill(document, file.root);
    }

private:
    explicit ContentTreeBuilder(ContentFile& file) : _file(file) {}

    void Count(const YAML::Node& node) {
        switch (node.Type()) {
            case YAML::NodeType::Scalar: _textSize += node.Scalar().size(); break;
            case YAML::NodeType::Sequence:
                _nodeCount += node.size();
                for (const auto& item : node) Count(item);
                break;
            case YAML::NodeType::Map:
                _nodeCount += 2 * node.size();
                for (const auto& entry : node) {
                    Count(entry.first);
                    Count(entry.second);
                }
                break;
            default: break;
        }
    }

    void Fill(const YAML::Node& node, ContentNode& result) {
        result.file = &_file;
        result.line = node.Mark().line + 1;
        switch (node.Type()) {
            case YAML::NodeType::Scalar: {
                result.kind = ContentNode::Kind::Scalar;
                const std::string& text = node.Scalar();
                std::copy(text.begin(), text.end(), _nextText);
                result.text = std::string_view(_nextText, text.size());
                _nextText += text.size();
                result.quoted = node.Tag() == "!";
                break;
            }
            case YAML::NodeType::Sequence: {
                result.kind = ContentNode::Kind::Sequence;
                ContentNode* items = Take(result, node.size(), 1);
                ContentNode* const end = items + result._count;
                for (auto item = node.begin(); item != node.end() && items != end; ++item) Fill(*item, *items++);
                break;
            }
            case YAML::NodeType::Map: {
                result.kind = ContentNode::Kind::Mapping;
                ContentNode* keys = Take(result, node.size(), 2);
                ContentNode* const values = keys + result._count;
                ContentNode* value = values;
                for (auto entry = node.begin(); entry != node.end() && keys != values; ++entry) {
                    Fill(entry->first, *keys++);
                    Fill(entry->second, *value++);
                }
                break;
            }
            default: break;
        }
    }

    // The run of `perNode` nodes for each of the `count` entries of `result`.
    ContentNode* Take(ContentNode& result, std::size_t count, std::size_t perNode) {
        ContentNode* run = _nextNode;
        _nextNode += count * perNode;
        result._children = run;
        result._count = static_cast<uint32_t>(count);
        return run;
    }

    ContentFile& _file;
    std::size_t _nodeCount = 0;
    std::size_t _textSize = 0;
    ContentNode* _nextNode = nullptr;
    char* _nextText = nullptr;
};

}  // namespace internal

namespace {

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
        internal::ContentTreeBuilder::Build(YAML::Load(std::string(text)), *file);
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

constexpr int maxPrefetchThreads = 7;  // parsing is bound by the processor; more would crowd the game

// The cores that the process may run on, but one for the game's own thread.
int SpareCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    const int count = sched_getaffinity(0, sizeof cores, &cores) == 0
                          ? CPU_COUNT(&cores)
                          : static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(count - 1, 1, maxPrefetchThreads);
}

void ReturnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Files parsed ahead on worker threads. Each file is claimed once, by a worker or by the game's thread when it
// needs the file first, and parsed by whoever claimed it; the game's thread never waits for files it does not
// ask for.
class PrefetchRun {
public:
    PrefetchRun(std::string root, std::vector<std::string> names) : _root(std::move(root)), _slots(names.size()) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            _slots[i].name = std::move(names[i]);
            _index.emplace(_slots[i].name, i);
        }
        const int threads = static_cast<int>(std::min<std::size_t>(SpareCores(), _slots.size()));
        _working = threads;
        for (int i = 0; i < threads; ++i) _workers.emplace_back([this] { Work(); });
    }
    ~PrefetchRun() {
        _stopped = true;
        _workers.clear();  // joins
    }
    PrefetchRun(const PrefetchRun&) = delete;
    PrefetchRun& operator=(const PrefetchRun&) = delete;

    // The file `name` when it is one of the run's, else nullptr. The file leaves the run: once taken, it is the
    // cache's to keep or to forget.
    std::shared_ptr<const ContentFile> Take(const std::string& name) {
        const auto found = _index.find(name);
        if (found == _index.end()) return nullptr;
        Slot& slot = _slots[found->second];
        if (Claim(slot)) {
            Parse(slot);
        } else {
            std::unique_lock lock(_mutex);
            _parsedOne.wait(lock, [&] { return slot.state == Slot::parsed; });
        }
        return std::move(slot.file);
    }

private:
    struct Slot {
        enum : int { pending, claimed, parsed };
        std::string name;
        std::shared_ptr<const ContentFile> file;
        std::atomic<int> state = pending;
    };

    static bool Claim(Slot& slot) {
        int expected = Slot::pending;
        return slot.state.compare_exchange_strong(expected, Slot::claimed);
    }
    void Parse(Slot& slot) {
        slot.file = ReadFile(_root, slot.name);
        {
            std::lock_guard lock(_mutex);
            slot.state = Slot::parsed;
        }
        _parsedOne.notify_all();
    }
    void Work() {
        for (Slot& slot : _slots) {
            if (_stopped) break;
            if (Claim(slot)) Parse(slot);
        }
        // The parser's scratch memory, freed into each worker's own pool, goes back to the system with the last.
        if (--_working == 0) ReturnFreeMemory();
    }

    std::string _root;
    std::vector<Slot> _slots;
    std::unordered_map<std::string, std::size_t> _index;
    std::mutex _mutex;
    std::condition_variable _parsedOne;
    std::atomic<bool> _stopped = false;
    std::atomic<int> _working = 0;       // workers not yet done
    std::vector<std::jthread> _workers;  // last: they stop before the rest goes
};

struct State {
    std::string root;
    bool rootSet = false;
    std::unordered_map<std::string, std::shared_ptr<const ContentFile>> files;
    std::unique_ptr<PrefetchRun> prefetch;  // the files that it parses join `files` as they are asked for
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

namespace ContentFiles {

std::string DefaultRoot() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return "content";
    const fs::path prefix = program.parent_path().parent_path();
    if (fs::is_directory(prefix / "content", error)) return (prefix / "content").string();
    return (prefix / MV8K_INSTALLED_CONTENT).string();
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
    state.prefetch.reset();  // stops a prefetch under the old root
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
    if (auto found = state.files.find(name); found != state.files.end()) return found->second;
    auto file = state.prefetch ? state.prefetch->Take(name) : nullptr;
    if (!file) file = ReadFile(root(), name);
    state.files.emplace(name, file);
    return file;
}

void Forget(std::string_view path) {
    TheState().files.erase(WithExtension(path));
}

void Prefetch(const std::vector<std::string>& folders) {
    State& state = TheState();
    std::vector<std::string> names;
    for (const auto& folder : folders)
        for (auto& path : ListIn(root(), folder, ".yaml"))
            if (!state.files.contains(path + ".yaml")) names.push_back(path + ".yaml");
    state.prefetch.reset();
    state.prefetch = std::make_unique<PrefetchRun>(root(), std::move(names));
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    return ListIn(root(), folder, extension);
}

void Reset() {
    TheState() = State();
}

}  // namespace ContentFiles

}  // namespace mv8k::engine
