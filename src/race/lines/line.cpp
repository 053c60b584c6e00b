/*
 * Describes the line kinds and the contour to the engine's type builder, pairing each settings
 * member with a string that repeats the member's name. Chain, ContourLine, Pylons and Tube name
 * Line as their base and Line names SceneBehaviour, so the described hierarchy mirrors the C++
 * one. No curve is read and no geometry is built here.
 */
#include "race/lines/line.h"

#include "engine/core/type_builder.h"
#include "engine/render/material.h"
#include "engine/scene/transform.h"

namespace mv8k::race {

// Names no base: the contour is a plain struct outside the behaviour hierarchy, and a ContourLine
// holds it by shared pointer.
void Contour2D::Describe(engine::TypeBuilder<Contour2D>& type) {
    type.Field("points", &Contour2D::points);
}

// Adds no field of its own; it is the link through which the kinds below reach SceneBehaviour.
void Line::Describe(engine::TypeBuilder<Line>& type) {
    type.Base<engine::SceneBehaviour>();
}

void Chain::Describe(engine::TypeBuilder<Chain>& type) {
    type.Base<Line>()
        .Field("elements", &Chain::elements)
        .Field("elementLength", &Chain::elementLength)
        .Field("beam", &Chain::beam)
        .Field("beamRotate", &Chain::beamRotate)
        .Field("beamOffset", &Chain::beamOffset)
        .Field("pillar", &Chain::pillar)
        .Field("pillarRotate", &Chain::pillarRotate)
        .Field("pillarOffset", &Chain::pillarOffset)
        .Field("normalOffset", &Chain::normalOffset)
        .Field("randomSeed", &Chain::randomSeed);
}

void ContourLine::Describe(engine::TypeBuilder<ContourLine>& type) {
    type.Base<Line>()
        .Field("material", &ContourLine::material)
        .Field("contour", &ContourLine::contour)
        .Field("offset", &ContourLine::offset)
        .Field("maxStep", &ContourLine::maxStep)
        .Field("maxAngle", &ContourLine::maxAngle);
}

void Pylons::Describe(engine::TypeBuilder<Pylons>& type) {
    type.Base<Line>()
        .Field("source", &Pylons::source)
        .Field("step", &Pylons::step)
        .Field("rotate", &Pylons::rotate)
        .Field("offset", &Pylons::offset);
}

void Tube::Describe(engine::TypeBuilder<Tube>& type) {
    type.Base<Line>()
        .Field("material", &Tube::material)
        .Field("radius", &Tube::radius)
        .Field("count", &Tube::count)
        .Field("maxStep", &Tube::maxStep)
        .Field("maxAngle", &Tube::maxAngle);
}

}  // namespace mv8k::race
