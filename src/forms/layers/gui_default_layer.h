#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"
#include "forms/layers/gui_base_layer.h"

namespace mv8k::forms {

// The ordinary layer: one record per form info for the layer's life; opens and closes run as frame-stepped
// routines, and their callbacks are merged, cancelled and answered by fixed rules. Callbacks may open and
// close forms of this layer again: every step after a callback checks that its open or close still counts.
class GUIDefaultLayer : public GUIBaseLayer {
public:
    bool loadTemplateImmediate = false;  // load form templates synchronously

    void OpenForm(const OpenGUIFormParams& params, OpenFormCallback callback) override;
    void CloseForm(const CloseGUIFormParams& params, CloseFormCallback callback) override;
    void CloseAllForms() override;
    using GUIBaseLayer::FindRecord;
    // Never makes a record.
    std::shared_ptr<GUIFormRecord> FindRecord(const IGUIFormInfo* info) const;

    static void Describe(engine::TypeBuilder<GUIDefaultLayer>& type);

protected:
    // Hooks the layer itself never calls.
    virtual void OnOpenForm(const OpenGUIFormParams& params) { (void)params; }
    virtual void OnCloseForm(const CloseGUIFormParams& params) { (void)params; }
    // Run by CloseAllForms.
    virtual void OnClear() {}

private:
    struct FormRecordProcess;
    struct BaseFormProcess {
        std::weak_ptr<FormRecordProcess> parentProcess;
        engine::Handle<GUIDefaultLayer> context;
        engine::RoutineHandle routine;
        void Clear();
    };
    struct FormOpenProcess : BaseFormProcess {
        OpenGUIFormParams openParams;
        std::vector<OpenFormCallback> callbacks;
        void Finish(GUIForm* form, OpenGUIFormResultCode code);
    };
    struct FormCloseProcess : BaseFormProcess {
        CloseGUIFormParams closeParams;
        std::vector<CloseFormCallback> callbacks;
        void Finish(CloseGUIFormResultCode code);
    };
    struct FormRecordProcess {
        std::shared_ptr<GUIFormRecord> formRecord;
        std::shared_ptr<FormOpenProcess> openProcess;
        std::shared_ptr<FormCloseProcess> closeProcess;
        void Clear();
    };

    std::shared_ptr<FormRecordProcess> FindProcess(const IGUIFormInfo* info) const;
    std::shared_ptr<FormRecordProcess> FindProcess(int32_t id) const;
    std::shared_ptr<FormRecordProcess> CreateProcess(const std::shared_ptr<IGUIFormInfo>& info);
    void UpdateRecord(GUIFormRecord& record, const OpenGUIFormParams& params);
    void SetState(GUIFormRecord& record, GUILayerFormState state);
    void CompleteOpen(FormRecordProcess& recordProcess, FormOpenProcess& process, OpenGUIFormResultCode code);
    void CompleteClose(FormRecordProcess& recordProcess, FormCloseProcess& process);
    static bool IsCurrent(const FormOpenProcess& process);
    static bool IsCurrent(const FormCloseProcess& process);
    static engine::Routine C_Show(std::shared_ptr<FormOpenProcess> process);
    static engine::Routine C_Hide(std::shared_ptr<FormCloseProcess> process);

    std::vector<std::shared_ptr<FormRecordProcess>> _processList;
};

}  // namespace mv8k::forms
