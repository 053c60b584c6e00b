#pragma once

#include <cstdint>

#include "binding/core/data_translator.h"
#include "binding/delegates/property_delegate.h"
#include "engine/core/value.h"

namespace mv8k::forms {

// Pads a bound collection with new empty placeholder objects up to a minimum count, so that a list always
// shows at least that many slots. A longer collection is never cut; a missing one counts as empty.
class DataTranslatorFillListWithEmpty : public binding::DataTranslator {
public:
    // The output, bound by the receivers.
    const engine::Value& list() const { return _list; }
    int32_t minCount() const { return _minCount; }
    // A different value updates the translator at once.
    void SetMinCount(int32_t count);

    static void Describe(engine::TypeBuilder<DataTranslatorFillListWithEmpty>& type);

protected:
    bool Init() override;
    void GetDataSources(binding::IDataSourceApplier& applier) override;
    void PrepareData(bool& changed) override;

private:
    binding::PropertyDelegate _listProperty;
    int32_t _minCount = 0;
    bool _insertAtStart = false;  // placeholders before the collection instead of after it
    engine::Value _list = engine::Value(engine::ValueList());
    int32_t _currentState = 0;  // fingerprint of the last output
};

}  // namespace mv8k::forms
