/*
 * Declares one small interface per layer event, all sharing a virtual base, so that a handler
 * takes up just the events it needs. Handlers get the record by const reference, and the open and
 * close events also get the parameters of the request.
 */
#pragma once

#include "forms/model/form_states.h"

namespace mv8k::forms {

class IGUIFormRecord;

// Handlers of a layer's events. One handler object may implement several; the layer calls each registered
// handler that implements the interface of the event.
class ILayerEventHandler {
public:
    // Besides allowing deletion through the base, this makes the type polymorphic, which a
    // dynamic_cast from the base to an event interface requires.
    virtual ~ILayerEventHandler() = default;
};

// The inheritance is virtual here and below so that an object implementing several events has a
// single ILayerEventHandler part and converts to it without ambiguity.
class ILayerFormStateChangeHandler : public virtual ILayerEventHandler {
public:
    // The reference carries no ownership, so a handler shouldn't store it for use after the call.
    virtual void OnLayerFormStateChanged(const IGUIFormRecord& record) = 0;
};
class ILayerFormBeforeOpenHandler : public virtual ILayerEventHandler {
public:
    virtual void OnBeforeFormOpen(const OpenGUIFormParams& params, const IGUIFormRecord& record) = 0;
};
class ILayerFormBeforeCloseHandler : public virtual ILayerEventHandler {
public:
    // Belongs to closing, as its CloseGUIFormParams show; overrides must keep this exact spelling.
    virtual void OnBeforeCloseOpen(const CloseGUIFormParams& params, const IGUIFormRecord& record) = 0;
};
class ILayerFormCreateHandler : public virtual ILayerEventHandler {
public:
    virtual void OnAfterFormCreated(const IGUIFormRecord& record) = 0;
};
class ILayerFormDestroyHandler : public virtual ILayerEventHandler {
public:
    virtual void OnBeforeFormDestroyed(const IGUIFormRecord& record) = 0;
};
class ILayerFormBeforeShow : public virtual ILayerEventHandler {
public:
    virtual void OnBeforeFormShow(const IGUIFormRecord& record) = 0;
};
class ILayerFormAfterShow : public virtual ILayerEventHandler {
public:
    virtual void OnAfterFormShow(const IGUIFormRecord& record) = 0;
};
class ILayerFormBeforeHide : public virtual ILayerEventHandler {
public:
    virtual void OnBeforeFormHide(const IGUIFormRecord& record) = 0;
};
class ILayerFormAfterHide : public virtual ILayerEventHandler {
public:
    virtual void OnAfterFormHide(const IGUIFormRecord& record) = 0;
};
class ILayerFormEnqueueHandler : public virtual ILayerEventHandler {
public:
    virtual void OnEnqueueForm(const IGUIFormRecord& record) = 0;
};
class ILayerFormDequeueHandler : public virtual ILayerEventHandler {
public:
    virtual void OnDequeueForm(const IGUIFormRecord& record) = 0;
};

}  // namespace mv8k::forms
