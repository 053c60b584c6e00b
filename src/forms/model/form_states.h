#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/handle.h"

namespace mv8k::engine {
class Transform;
}

namespace mv8k::forms {

class GUIForm;
class GUIFormArgArray;
class IGUIFormInfo;

// Hiding shares the value of Showing: a form in either transition reads as both.
enum class GUIFormState : int32_t { None = 0, Showed = 1, Hided = 2, Showing = 3, Hiding = 3 };
enum class GUILayerFormState : int32_t { None = 0, Hiding = 1, Showing = 2, Ready = 3 };
enum class OpenGUIFormResultCode : int32_t { Success = 0, Canceled = 1, Failed = 2 };
enum class CloseGUIFormResultCode : int32_t { Success = 0, Canceled = 1, Failed = 2, Unknown = 3 };

struct OpenGUIFormParams {
    std::shared_ptr<IGUIFormInfo> formInfo;
    bool immediate = false;                            // skip appearance animations
    engine::Handle<engine::Transform> customFormRoot;  // unset: the layer's own transform
    std::shared_ptr<GUIFormArgArray> argArray;
};

struct OpenGUIFormResult {
    OpenGUIFormResultCode resultCode = OpenGUIFormResultCode::Success;
    GUIForm* form = nullptr;
};

struct CloseGUIFormParams {
    int32_t id = 0;  // the record's id on its layer
    bool immediate = false;
};

struct CloseGUIFormResult {
    CloseGUIFormResultCode resultCode = CloseGUIFormResultCode::Success;
};

}  // namespace mv8k::forms
