/*
 * Chooses one value out of a table of conditions. PrepareData asks the rows in order, takes the
 * value of the first active one or else the default, and signals a change only when the result
 * differs from the one already held. The row properties have to be initialised by Init before a
 * row is asked. The concrete structs and classes at the end add no behaviour; they give each value
 * type a row and a translator that can be described and registered.
 */
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "binding/core/data_translator.h"
#include "binding/delegates/binding_record.h"
#include "binding/delegates/property_delegate.h"
#include "engine/core/geometry.h"
#include "engine/core/type_builder.h"

namespace mv8k::binding {

namespace detail {
// Value equality, exact, with a NaN equal to a NaN.
inline bool SameValue(float a, float b) {
    // A NaN is unequal to itself under ==, so without the second test a NaN result would count as
    // a change at every PrepareData. Zero and negative zero count as equal.
    return a == b || (std::isnan(a) && std::isnan(b));
}
inline bool SameValue(const glm::vec2& a, const glm::vec2& b) {
    return SameValue(a.x, b.x) && SameValue(a.y, b.y);
}
inline bool SameValue(const glm::vec3& a, const glm::vec3& b) {
    return SameValue(a.x, b.x) && SameValue(a.y, b.y) && SameValue(a.z, b.z);
}
inline bool SameValue(const engine::Color& a, const engine::Color& b) {
    return SameValue(a.r, b.r) && SameValue(a.g, b.g) && SameValue(a.b, b.b) && SameValue(a.a, b.a);
}
// Takes the types that have no overload above, here int, std::string and the object handles. For
// float, vectors and colours the plain functions win, because a non-template is preferred when
// both match equally well.
template <class T>
bool SameValue(const T& a, const T& b) {
    return a == b;
}
}  // namespace detail

// One row of a table: a boolean property of some source and the value it yields while true.
template <class T>
struct TableValueState : BindingRecord {
    bool inverse = false;
    PropertyDelegate property;
    T value{};

    // A property of false with `inverse` set makes the row active, as does true without it. The
    // property must have been initialised for bool before.
    bool active() { return PropertyDelegateUtils::Get<bool>(property) != inverse; }

    template <class Self>
    static void DescribeRow(engine::TypeBuilder<Self>& type) {
        type.template Field<bool>("inverse", &Self::inverse)
            .template Field<PropertyDelegate>("property", &Self::property)
            .template Field<T>("value", &Self::value);
    }
};

// Picks the value of the first active row, or the default when none is; a source with a meaningful value
// from its initialisation on.
template <class TValue, class TState>
class DataTranslatorTable : public DataTranslator {
public:
    // While hasData() is false the default stands in, so a reader does not get the
    // value-initialised _value, such as 0 for an int table.
    const TValue& value() const { return hasData() ? _value : _defaultValue; }
    const TValue& defaultValue() const { return _defaultValue; }
    std::vector<TState>& GetStates() { return _states; }

    template <class Self>
    static void DescribeTable(engine::TypeBuilder<Self>& type) {
        type.template Base<DataTranslator>()
            .template Field<TValue>("_defaultValue", &Self::_defaultValue)
            .template Field<std::vector<TState>>("_states", &Self::_states)
            .Property("value", &Self::value);
    }

protected:
    bool hasDefaultState() const override { return true; }
    // One row whose property does not initialise fails the whole table, and the rows after it are
    // not tried. A table without rows succeeds and yields the default.
    bool Init() override {
        for (auto& state : _states)
            if (!state.property.template Initialize<bool>(true)) return false;
        return true;
    }
    // Hands over the targets of all rows, not just that of the active one, since a row that is
    // inactive now may decide the result later. Two rows on the same source hand it over twice.
    void GetDataSources(IDataSourceApplier& applier) override {
        for (const auto& state : _states) applier.ApplyDataSource(state.property.GetTarget());
    }
    // `changed` is set but never cleared here, so a true that the caller passes in survives.
    // _value starts as TValue{}: a first result of 0 in an int table equals it and leaves
    // `changed` as it was.
    void PrepareData(bool& changed) override {
        const TValue& current = GetCurrentValue();
        if (detail::SameValue(current, _value)) return;
        _value = current;
        changed = true;
    }

    TValue _defaultValue{};
    std::vector<TState> _states;
    TValue _value{};

private:
    // With rows that read false, true, true the second row's value is returned and the third is
    // not asked, so the order of the rows is their priority. The reference points into _states or
    // at _defaultValue and holds only as long as those are left alone; PrepareData copies it at
    // once.
    const TValue& GetCurrentValue() {
        for (auto& state : _states)
            if (state.active()) return state.value;
        return _defaultValue;
    }
};

// The row is a named type of its own because Describe takes a builder of exactly that type, from
// which DescribeRow deduces Self. The pairs below follow the same pattern.
struct TableColorState : TableValueState<engine::Color> {
    static void Describe(engine::TypeBuilder<TableColorState>& type) { DescribeRow(type); }
};
class DataTranslatorColorTable : public DataTranslatorTable<engine::Color, TableColorState> {
public:
    static void Describe(engine::TypeBuilder<DataTranslatorColorTable>& type) { DescribeTable(type); }
};
struct TableFloatState : TableValueState<float> {
    static void Describe(engine::TypeBuilder<TableFloatState>& type) { DescribeRow(type); }
};
// Results are compared exactly, without a tolerance, so even the smallest difference between two
// row values is passed on as a change.
class DataTranslatorFloatTable : public DataTranslatorTable<float, TableFloatState> {
public:
    static void Describe(engine::TypeBuilder<DataTranslatorFloatTable>& type) { DescribeTable(type); }
};
struct TableIntState : TableValueState<int> {
    static void Describe(engine::TypeBuilder<TableIntState>& type) { DescribeRow(type); }
};
class DataTranslatorIntTable : public DataTranslatorTable<int, TableIntState> {
public:
    static void Describe(engine::TypeBuilder<DataTranslatorIntTable>& type) { DescribeTable(type); }
};
struct TableStringState : TableValueState<std::string> {
    static void Describe(engine::TypeBuilder<TableStringState>& type) { DescribeRow(type); }
};
class DataTranslatorStringTable : public DataTranslatorTable<std::string, TableStringState> {
public:
    static void Describe(engine::TypeBuilder<DataTranslatorStringTable>& type) { DescribeTable(type); }
};
struct TableEngineObjectState : TableValueState<engine::Handle<engine::EngineObject>> {
    static void Describe(engine::TypeBuilder<TableEngineObjectState>& type) { DescribeRow(type); }
};
class DataTranslatorEngineObjectTable
    : public DataTranslatorTable<engine::Handle<engine::EngineObject>, TableEngineObjectState> {
public:
    static void Describe(engine::TypeBuilder<DataTranslatorEngineObjectTable>& type) { DescribeTable(type); }
};
struct TableVector2State : TableValueState<glm::vec2> {
    static void Describe(engine::TypeBuilder<TableVector2State>& type) { DescribeRow(type); }
};
class DataTranslatorVector2Table : public DataTranslatorTable<glm::vec2, TableVector2State> {
public:
    static void Describe(engine::TypeBuilder<DataTranslatorVector2Table>& type) { DescribeTable(type); }
};
struct TableVector3State : TableValueState<glm::vec3> {
    static void Describe(engine::TypeBuilder<TableVector3State>& type) { DescribeRow(type); }
};
class DataTranslatorVector3Table : public DataTranslatorTable<glm::vec3, TableVector3State> {
public:
    static void Describe(engine::TypeBuilder<DataTranslatorVector3Table>& type) { DescribeTable(type); }
};

}  // namespace mv8k::binding
