#include "foundation/debug/print_utils.h"

namespace mv8k::foundation::PrintUtils {

const std::string& PrintQuery::ToString() {
    if (!_hasText) {
        _text = print ? print() : std::string();
        _hasText = true;
    }
    return _text;
}

}  // namespace mv8k::foundation::PrintUtils
