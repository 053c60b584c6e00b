#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "forms/model/gui_view.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::entry {

class LoaderProgressProviderModel;

// Hands the loader screen's "progress" argument to its view model.
class LoaderScreenView final : public forms::GUIView, public forms::IGUIViewParamsHandler {
public:
    void OnParams(const std::shared_ptr<forms::GUIFormArgArray>& args) override;

    static void Describe(engine::TypeBuilder<LoaderScreenView>& type);

    engine::Handle<LoaderProgressProviderModel> _model;
};

}  // namespace mv8k::entry
