#pragma once

#include <memory>
#include <string>

#include "binding/translators/data_translator_db_item_value.h"

namespace mv8k::forms {

class IGUIFormInfo;

// The form that the bound record names through its form reference sub-asset; none when it has none.
class DataTranslatorDBItemGUIFormReferenceInfo : public binding::DataTranslatorDBItemValue {
public:
    // Loaded anew on every read.
    std::shared_ptr<IGUIFormInfo> formInfo() const;

    static void Describe(engine::TypeBuilder<DataTranslatorDBItemGUIFormReferenceInfo>& type);

private:
    std::string _key = "Form";
};

}  // namespace mv8k::forms
