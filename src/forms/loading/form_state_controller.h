#pragma once

#include <cstdint>
#include <memory>

namespace mv8k::forms {

class IGUIFormInfo;

// Counts the wishes to show one form: it opens when the count rises above 0 and closes when it falls back to
// 0 or less. The count is not clamped, so an unmatched hide is paid back by the next show.
class FormStateController {
public:
    explicit FormStateController(std::shared_ptr<IGUIFormInfo> formInfo) : formInfo(std::move(formInfo)) {}

    void ChangeStateIndex(int32_t delta);
    void Show() { ChangeStateIndex(1); }
    void Hide() { ChangeStateIndex(-1); }
    // Open or close the form directly, leaving the count as it is.
    void ShowInternal();
    void HideInternal();
    int32_t stateIndex() const { return _stateIndex; }

    const std::shared_ptr<IGUIFormInfo> formInfo;

private:
    int32_t _stateIndex = 0;
};

}  // namespace mv8k::forms
