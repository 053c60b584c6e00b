// mv8k-content-check [CONTENT_FOLDER]: loads all content and prints each mistake as "file:line: what was
// expected". Exits with 1 when there is one. Without a folder it checks the content beside the program's folder.
#include <cstdio>
#include <string_view>

#include "engine/assets/content_check.h"
#include "engine/assets/content_file.h"
#include "programs/runtime/boot.h"

int main(int argc, char** argv) {
    using namespace mv8k::engine;
    if (argc > 2 || (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h"))) {
        std::fprintf(stderr, "usage: mv8k-content-check [CONTENT_FOLDER]\n");
        return argc > 2 ? 2 : 0;
    }
    if (argc == 2) ContentFiles::SetRoot(argv[1]);
    mv8k::programs::RegisterAllTypes();
    mv8k::programs::InstallContent();
    const auto mistakes = ContentCheck::Run();
    for (const auto& mistake : mistakes) std::printf("%s\n", mistake.text().c_str());
    const auto files = ContentFiles::List("").size();
    std::fprintf(stderr, "%zu files checked, %zu mistakes\n", files, mistakes.size());
    return mistakes.empty() ? 0 : 1;
}
