/*
 * Recomputes derived data when updated and passes the news on to this object's own receivers. An
 * update with all sources enabled computes and perhaps announces; one without them clears and
 * announces, or does nothing when there was no data to lose.
 */
#include "binding/core/data_translator.h"

#include "engine/core/type_builder.h"

namespace mv8k::binding {

void DataTranslator::Describe(engine::TypeBuilder<DataTranslator>& type) {
    type.Base<DataReceiver>().Base<IDataSource>().Property("hasData", &DataTranslator::hasData);
}

bool DataTranslator::sourceEnabled() const {
    return initialized() && (hasDefaultState() || (allSourcesEnabled() && _hasData));
}

void DataTranslator::OnUpdateReceiver() {
    if (allSourcesEnabled()) {
        bool changed = false;
        {
            // Lowers the flag even if PrepareData throws; otherwise later announcements would stay
            // muted.
            struct Guard {
                bool& flag;
                ~Guard() { flag = false; }
            } guard{_preventCallback};
            _preventCallback = true;
            PrepareData(changed);
        }
        if (changed || !_hasData) {
            // Set before announcing, because receivers may check sourceEnabled, which depends on
            // it.
            _hasData = true;
            OnDataChanged();
        }
    } else if (_hasData) {
        _hasData = false;
        ClearData();
        OnDataChanged();
    }
}

void DataTranslator::OnDataChanged() {
    if (!_preventCallback) DataBindingUtils::UpdateReceivers(*this);
}

}  // namespace mv8k::binding
