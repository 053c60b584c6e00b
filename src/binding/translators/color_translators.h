/*
 * Turns bound values into a colour that receivers read through color(). Each translator
 * initialises its delegates for the value type it reads, passes their targets on as data sources,
 * and refreshes its state in PrepareData. Three of them cache a finished colour, while the last
 * one caches an index and resolves it when asked.
 */
#pragma once

#include <vector>

#include "binding/core/data_translator.h"
#include "binding/delegates/property_delegate.h"
#include "engine/core/geometry.h"
#include "engine/core/value.h"

namespace mv8k::binding {

// A bound colour passed through a blend scheme asset; unchanged without one.
class DataTranslatorBlendColorWithScheme : public DataTranslator {
public:
    engine::Color color() const { return _color; }
    static void Describe(engine::TypeBuilder<DataTranslatorBlendColorWithScheme>& type);

protected:
    bool Init() override { return _colorProperty.Initialize<engine::Color>(true); }
    void GetDataSources(IDataSourceApplier& applier) override { applier.ApplyDataSource(_colorProperty.GetTarget()); }
    void PrepareData(bool& changed) override;

private:
    engine::Value _blendScheme;
    PropertyDelegate _colorProperty;
    // Transparent black until PrepareData stores something else, so a first result that equals it
    // does not count as a change.
    engine::Color _color{0, 0, 0, 0};
};

// The bound colours folded into one by products or sums; white for none.
class DataTranslatorBlendColors : public DataTranslator {
public:
    // Fold in the source file is a template over this enumeration and needs both names. The
    // enumeration of the same name in DataTranslatorSimpleBlendColor is a separate type.
    enum class BlendMode { Multiply = 0, Additive = 1 };
    engine::Color color() const { return _color; }
    static void Describe(engine::TypeBuilder<DataTranslatorBlendColors>& type);

protected:
    bool Init() override;
    void GetDataSources(IDataSourceApplier& applier) override;
    void PrepareData(bool& changed) override;

private:
    BlendMode _blendMode = BlendMode::Multiply;
    // Folded from front to back, with the first entry as the starting colour.
    std::vector<PropertyDelegate> _colorProperties;
    engine::Color _color{0, 0, 0, 0};
};

// A bound colour times (or plus) a fixed colour.
class DataTranslatorSimpleBlendColor : public DataTranslator {
public:
    enum class BlendMode { Multiply = 0, Additive = 1 };
    engine::Color color() const { return _color; }
    static void Describe(engine::TypeBuilder<DataTranslatorSimpleBlendColor>& type);

protected:
    bool Init() override { return _colorProperty.Initialize<engine::Color>(true); }
    void GetDataSources(IDataSourceApplier& applier) override { applier.ApplyDataSource(_colorProperty.GetTarget()); }
    void PrepareData(bool& changed) override;

private:
    BlendMode _blendMode = BlendMode::Multiply;
    // White is neutral for Multiply, so the bound colour passes through unchanged by default;
    // under Additive it adds 1 to each channel.
    engine::Color _blendColor{1, 1, 1, 1};
    PropertyDelegate _colorProperty;
    engine::Color _color{0, 0, 0, 0};
};

// The colour of a list at a bound index; the default colour outside the list.
class DataTranslatorIndexToColor : public DataTranslator {
public:
    // Resolved at each call from the index, the list and the default colour, none of which is
    // copied into a cached result.
    engine::Color color() const;
    static void Describe(engine::TypeBuilder<DataTranslatorIndexToColor>& type);

protected:
    bool Init() override { return _sourceProperty.Initialize<int>(true); }
    void GetDataSources(IDataSourceApplier& applier) override { applier.ApplyDataSource(_sourceProperty.GetTarget()); }
    void PrepareData(bool& changed) override;

private:
    PropertyDelegate _sourceProperty;
    engine::Color _defaultColor{1, 1, 1, 1};
    std::vector<engine::Color> _colors;
    // Before the first PrepareData this selects the first colour of the list, or the default
    // colour if the list is empty.
    int _index = 0;
};

}  // namespace mv8k::binding
