#pragma once

#include <utility>

#include "binding/core/data_receiver.h"

namespace mv8k::binding {

// A receiver that is itself a source: it turns the data of its sources into data of its own, which its
// receivers read through property delegates on its public properties. The first data is always announced;
// later data only when PrepareData reports a change; losing the sources clears it and announces that too.
class DataTranslator : public DataReceiver, public IDataSource {
public:
    bool sourceEnabled() const override;
    DataEventReceivers& receivers() override { return _dataReceivers; }
    bool hasData() const { return _hasData; }

    static void Describe(engine::TypeBuilder<DataTranslator>& type);

protected:
    DataTranslator() = default;

    bool canUpdateDisabled() const override { return true; }
    void OnUpdateReceiver() override;
    // The output is meaningful without data (a table with its default value).
    virtual bool hasDefaultState() const { return false; }
    // Computes the data from the sources; sets `changed` when it differs from what was held.
    virtual void PrepareData(bool& changed) = 0;
    virtual void ClearData() {}
    // Updates this translator's receivers, unless its own PrepareData is running.
    void OnDataChanged();
    // Keeps `value` and sets `changed` when it differs from what was held: the usual end of PrepareData.
    template <class T>
    static void Store(T& stored, T value, bool& changed) {
        if (stored == value) return;
        stored = std::move(value);
        changed = true;
    }

private:
    DataEventReceivers _dataReceivers;
    bool _hasData = false;
    bool _preventCallback = false;
};

}  // namespace mv8k::binding
