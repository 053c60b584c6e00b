#include "race/register_types.h"

#include "engine/core/type_builder.h"
#include "race/lines/bezier.h"
#include "race/lines/line.h"

namespace mv8k::race {

namespace {
constexpr const char* module = "MV8K.Race";

template <class T>
[[maybe_unused]] void Add(const char* name) {
    engine::Types().Add<T>(std::string("MV8K.Race.") + name, module);
}
// The level's line objects: curves and the settings of their generators.
void RegisterLineTypes() {
    Add<Bezier>("Bezier");
    Add<Contour2D>("Contour2D");
    Add<Line>("Line");
    Add<Chain>("Chain");
    Add<ContourLine>("ContourLine");
    Add<Pylons>("Pylons");
    Add<Tube>("Tube");
}

}  // namespace

void RegisterTypes() {
    RegisterLineTypes();
}

void ResetState() {}

}  // namespace mv8k::race
