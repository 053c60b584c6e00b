/*
 * Throws the message as a Fault, out of line for Check.
 */
#include "engine/core/fault.h"

namespace mv8k::engine {

void ThrowFault(std::string message) {
    throw Fault(std::move(message));
}

}  // namespace mv8k::engine
