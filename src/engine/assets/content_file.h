#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mv8k::engine {

struct ContentFile;

namespace internal {
class ContentTreeBuilder;
}

// A node of a parsed content file, with the line it stands on (1-based) for error messages. Its text and its
// lists lie in the storage of its file, which a node does not outlive.
struct ContentNode {
    enum class Kind : uint8_t { Null, Scalar, Sequence, Mapping };

    std::string_view text;  // scalars
    const ContentFile* file = nullptr;

private:
    const ContentNode* _children = nullptr;  // a mapping's keys in file order, then its values; sequence items

public:
    int line = 0;

private:
    uint32_t _count = 0;  // items, or a mapping's keys

public:
    Kind kind = Kind::Null;
    bool quoted = false;

    bool isNull() const { return kind == Kind::Null; }
    bool isScalar() const { return kind == Kind::Scalar; }
    bool isSequence() const { return kind == Kind::Sequence; }
    bool isMapping() const { return kind == Kind::Mapping; }
    // Sequence items; a mapping's values, each beside its key.
    std::span<const ContentNode> items() const {
        return {kind == Kind::Mapping ? _children + _count : _children, _count};
    }
    // A mapping's keys, in file order; none for other nodes.
    std::span<const ContentNode> keys() const { return {_children, kind == Kind::Mapping ? _count : 0}; }
    // A mapping's value for `key`, or nullptr.
    const ContentNode* Find(std::string_view key) const;
    // A mapping's value for `key` when it is a scalar, else an empty text.
    std::string ScalarText(std::string_view key) const;

private:
    friend class internal::ContentTreeBuilder;
};

// One parsed YAML file: a document, or the error that kept it from parsing. Its nodes point into it, so it is
// neither copied nor moved.
struct ContentFile {
    std::string path;      // relative to the content root, without extension: "templates/ui/Button"
    std::string fileName;  // as shown in messages: the root joined with the path and extension
    ContentNode root;
    bool missing = false;
    std::string error;  // a parse error, reported at `errorLine`
    int errorLine = 0;

    ContentFile() = default;
    ContentFile(const ContentFile&) = delete;
    ContentFile& operator=(const ContentFile&) = delete;

    bool ok() const { return !missing && error.empty(); }

private:
    friend class internal::ContentTreeBuilder;
    // Every node below the root, each node's lists in one run, and every scalar's text: each made at its size
    // once the file is parsed (a launch keeps tens of thousands of nodes).
    std::unique_ptr<ContentNode[]> _nodes;
    std::unique_ptr<char[]> _texts;
};

// Parses YAML files under the content root and keeps them: every restart builds the same scenes again.
namespace ContentFiles {

// Files whose `use:` chains run deeper than this use each other in a cycle.
constexpr int maxUseDepth = 16;

// The folder that content paths start from: `DefaultRoot()` unless set.
const std::string& root();
// The content folder beside the program's folder (a build tree), else the installed one
// (PREFIX/share/games/mv8k/content for PREFIX/bin/mv8k, apart from the player's files); "content" in the working
// folder when the program's place is unknown.
std::string DefaultRoot();
void SetRoot(std::string root);

// The file at `path` (relative, ".yaml" added when it has no extension); parsed once, then cached.
std::shared_ptr<const ContentFile> Get(std::string_view path);
// Starts parsing every YAML file under `folders` on worker threads and returns at once; Get then takes a file
// from that work, waiting only for the file itself. Files already read stay as they were read.
void Prefetch(const std::vector<std::string>& folders);
// Forgets the parsed file at `path` once the game has read what it needs of it; a later Get parses it again.
void Forget(std::string_view path);
// Relative paths without extension of all files under `folder` with that extension, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension = ".yaml");
// The full file name of a relative path with an extension.
std::string FullName(std::string_view path);
bool Exists(std::string_view path);

// Forgets the cache and the root.
void Reset();

}  // namespace ContentFiles

}  // namespace mv8k::engine
