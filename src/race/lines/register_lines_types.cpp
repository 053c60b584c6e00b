/*
 * Registers the curve, the contour and the line kinds under their class names, with Line ahead of
 * the kinds derived from it.
 */
#include "race/lines/bezier.h"
#include "race/lines/line.h"
#include "race/register_feature_types.h"

namespace mv8k::race {

void RegisterLinesTypes() {
    using namespace registration;
    Add<Bezier>("Bezier");
    Add<Contour2D>("Contour2D");
    Add<Line>("Line");
    Add<Chain>("Chain");
    Add<ContourLine>("ContourLine");
    Add<Pylons>("Pylons");
    Add<Tube>("Tube");
}

}  // namespace mv8k::race
