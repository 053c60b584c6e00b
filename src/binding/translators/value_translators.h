#pragma once

#include <string>
#include <vector>

#include "binding/core/data_translator.h"
#include "binding/delegates/binding_record.h"
#include "binding/delegates/property_delegate.h"
#include "engine/core/geometry.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

// Small translators that derive one value from bound properties. Each reads its properties when its
// sources change and reports a change only when its output differs (the first data always counts).
namespace mv8k::binding {

// A boolean of several conditions: all (And) or any (Or), each and the result optionally inverted.
class DataTranslatorBoolFormatter : public DataTranslator {
public:
    enum class Mode { And = 1, Or = 2 };
    struct BoolState : BindingRecord {
        bool inverse = false;
        PropertyDelegate property;
        static void Describe(engine::TypeBuilder<BoolState>& type);
    };

    bool value() const { return hasData() && _value; }
    static void Describe(engine::TypeBuilder<DataTranslatorBoolFormatter>& type);

protected:
    bool hasDefaultState() const override { return true; }
    bool Init() override;
    void GetDataSources(IDataSourceApplier& applier) override;
    void PrepareData(bool& changed) override;

private:
    std::vector<BoolState> _states;
    bool _inverse = false;
    Mode _mode = Mode::And;
    bool _value = false;
};

// Whether all the bound values equal the first (true for none or one).
class DataTranslatorIsEqual : public DataTranslator {
public:
    bool isEqual() const { return hasData() && _equal; }
    static void Describe(engine::TypeBuilder<DataTranslatorIsEqual>& type);

protected:
    bool hasDefaultState() const override { return true; }
    bool Init() override;
    void GetDataSources(IDataSourceApplier& applier) override;
    void PrepareData(bool& changed) override;

private:
    std::vector<PropertyDelegate> _properties;
    bool _equal = false;
};

// Whether the bound value's own type is exactly the named one.
class DataTranslatorCheckPropertyType : public DataTranslator {
public:
    bool sameType() const { return _state; }
    static void Describe(engine::TypeBuilder<DataTranslatorCheckPropertyType>& type);

protected:
    bool Init() override;
    void GetDataSources(IDataSourceApplier& applier) override { applier.ApplyDataSource(_property.GetTarget()); }
    void PrepareData(bool& changed) override;

private:
    PropertyDelegate _property;
    std::string _checkTypeName;
    const engine::Type* _checkType = nullptr;
    bool _state = false;
};

// The order of two bound values; an absent value sorts first.
class DataTranslatorCompare : public DataTranslator {
public:
    bool isEqual() const { return _code == 0; }
    bool isLess() const { return _code < 0; }
    bool isGreater() const { return _code > 0; }
    static void Describe(engine::TypeBuilder<DataTranslatorCompare>& type);

protected:
    bool Init() override;
    void GetDataSources(IDataSourceApplier& applier) override;
    void PrepareData(bool& changed) override;

private:
    PropertyDelegate _firstProperty;
    PropertyDelegate _secondProperty;
    int _code = 0;
};

// A composite format ("{0} of {1}") filled with the bound values.
class DataTranslatorTextFormatter : public DataTranslator {
public:
    const std::string& text() const { return _text; }
    const std::string& format() const { return _format; }
    void SetFormat(std::string format);
    static void Describe(engine::TypeBuilder<DataTranslatorTextFormatter>& type);

protected:
    bool Init() override;
    void GetDataSources(IDataSourceApplier& applier) override;
    void PrepareData(bool& changed) override;

private:
    std::string _format = "{0}";
    std::vector<PropertyDelegate> _argsProperties;
    std::vector<engine::Value> _arguments;  // reused
    std::string _text;
};

// One bound value in a format wrapped in rich-text style tags, optionally upper or lower case as a whole.
class DataTranslatorFormatToStyledText : public DataTranslator {
public:
    enum class CaseMode { Default = 0, Upper = 1, Lower = 2 };

    const std::string& text() const { return _text; }
    const std::string& format() const { return _format; }
    const std::string& baseFormat() const { return _baseFormat; }
    void SetBaseFormat(std::string format);
    engine::Color color() const { return _color; }
    void SetColor(engine::Color color);
    static void Describe(engine::TypeBuilder<DataTranslatorFormatToStyledText>& type);

protected:
    bool Init() override;
    void GetDataSources(IDataSourceApplier& applier) override { applier.ApplyDataSource(_argProperty.GetTarget()); }
    void PrepareData(bool& changed) override;

private:
    std::string CreateFormat() const;
    void UpdateFormat();

    std::string _baseFormat = "{0}";
    PropertyDelegate _argProperty;
    CaseMode _caseMode = CaseMode::Default;
    bool _bold = false;
    bool _italic = false;
    bool _useSize = false;
    bool _useColor = false;
    int _size = 0;
    engine::Color _color{1, 1, 1, 1};
    std::string _format;
    std::string _text;
};

// Current over maximum, clamped to 0..1; 0 for a maximum of 0.
class DataTranslatorInverseLerpInt : public DataTranslator {
public:
    float value() const { return _value; }
    float percent() const { return _value * 100; }
    static void Describe(engine::TypeBuilder<DataTranslatorInverseLerpInt>& type);

protected:
    bool Init() override;
    void GetDataSources(IDataSourceApplier& applier) override;
    void PrepareData(bool& changed) override;

private:
    PropertyDelegate _currentValue;
    PropertyDelegate _maxValue;
    float _value = 0;
};

// The first component of a named type in a bound component storage.
class DataTranslatorComponentInStorage : public DataTranslator {
public:
    const engine::Handle<engine::EngineObject>& component() const { return _component; }
    bool hasComponent() const { return _component.isAlive(); }
    static void Describe(engine::TypeBuilder<DataTranslatorComponentInStorage>& type);

protected:
    bool Init() override;
    void GetDataSources(IDataSourceApplier& applier) override { applier.ApplyDataSource(_sourceProperty.GetTarget()); }
    void PrepareData(bool& changed) override;

private:
    PropertyDelegate _sourceProperty;
    std::string _componentTypeName;
    const engine::Type* _componentType = nullptr;
    engine::Handle<engine::EngineObject> _component;
};

// The first bound value that is present (a destroyed object is not).
class DataTranslatorFirstNotNull : public DataTranslator {
public:
    const engine::Value& value() const { return _value; }
    static void Describe(engine::TypeBuilder<DataTranslatorFirstNotNull>& type);

protected:
    bool Init() override;
    void GetDataSources(IDataSourceApplier& applier) override;
    void PrepareData(bool& changed) override;

private:
    std::vector<PropertyDelegate> _properties;
    engine::Value _value;
};

// The bound values in one list, lists among them flattened one level; the same list object every time.
class DataTranslatorToList : public DataTranslator {
public:
    const engine::Value& list() const { return _list; }
    static void Describe(engine::TypeBuilder<DataTranslatorToList>& type);

protected:
    bool Init() override;
    void GetDataSources(IDataSourceApplier& applier) override;
    void PrepareData(bool& changed) override;

private:
    std::vector<PropertyDelegate> _properties;
    bool _excludeNull = false;
    engine::Value _list = engine::Value(engine::ValueList());
};

// A table whose rows yield properties: the value of the first active row's property, else the default's.
class DataTranslatorPropertyTable : public DataTranslator {
public:
    struct TablePropertyState : BindingRecord {
        bool inverse = false;
        PropertyDelegate property;
        PropertyDelegate value;
        static void Describe(engine::TypeBuilder<TablePropertyState>& type);
    };

    const engine::Value& propertyValue() const { return _propertyValue; }
    static void Describe(engine::TypeBuilder<DataTranslatorPropertyTable>& type);

protected:
    bool Init() override;
    void GetDataSources(IDataSourceApplier& applier) override;
    void PrepareData(bool& changed) override;
    void ClearData() override { _propertyValue = {}; }

private:
    PropertyDelegate _defaultValue;
    std::vector<TablePropertyState> _states;
    int _chosen = noRow;  // the chosen row, or defaultRow
    static constexpr int noRow = -2;
    static constexpr int defaultRow = -1;
    engine::Value _propertyValue;
};

}  // namespace mv8k::binding
