#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/input/input.h"
#include "engine/scene/scene_behaviour.h"
#include "server/simulator/simulator_request.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::server {

// The request-simulation panel: one first-in-first-out queue of pending simulated requests for the whole
// application, whose oldest entry is drawn on the developer panel and answered by a click or a digit key.
class SimulatorRequestQueue : public engine::SceneBehaviour {
public:
    struct RequestResultVariant {
        std::string header;
        engine::Key keyCode = engine::Key::None;
    };
    using RequestAction = RequestResultVariant;

    // One pending entry; what it shows is fixed when it is added.
    class RequestInternal {
    public:
        virtual ~RequestInternal() = default;
        std::optional<std::string> message;
        std::vector<RequestResultVariant> resultVariants;
        std::vector<RequestAction> requestActions;
        virtual void Finish(int32_t variantIndex) = 0;
        virtual void InvokeAction(int32_t actionIndex) = 0;
    };

    template <class T>
    class GenericRequestInternal final : public RequestInternal {
    public:
        GenericRequestInternal(std::shared_ptr<SimulatorRequest<T>> request, std::function<void(const T&)> callback)
            : _request(std::move(request)), _callback(std::move(callback)) {
            message = _request->message;
            for (std::size_t i = 0; i < _request->resultVariants.size(); ++i)
                resultVariants.push_back(CreateVariant(_request->resultVariants[i].name, static_cast<int32_t>(i)));
            for (std::size_t i = 0; i < _request->requestActions.size(); ++i)
                requestActions.push_back(CreateAction(_request->requestActions[i].name, static_cast<int32_t>(i)));
        }
        void Finish(int32_t variantIndex) override {
            const auto& variant = _request->resultVariants.at(static_cast<std::size_t>(variantIndex));
            T result = variant.resultFactory ? variant.resultFactory() : T{};
            if (_callback) _callback(result);
        }
        void InvokeAction(int32_t actionIndex) override {
            auto action = _request->requestActions.at(static_cast<std::size_t>(actionIndex)).action;
            if (action) action(*_request);
        }

    private:
        std::shared_ptr<SimulatorRequest<T>> _request;
        std::function<void(const T&)> _callback;
    };

    static void Describe(engine::TypeBuilder<SimulatorRequestQueue>& type);

    template <class T>
    static void AddRequest(std::shared_ptr<SimulatorRequest<T>> request, std::function<void(const T&)> callback) {
        Requests().push_back(std::make_shared<GenericRequestInternal<T>>(std::move(request), std::move(callback)));
        CheckInstance();
    }
    // The key is the digit key "1" moved on by `index` in the engine's key order; the header "[{0}] {1}".
    static RequestResultVariant CreateVariant(const std::string& name, int32_t index);
    static RequestAction CreateAction(const std::string& name, int32_t index) { return CreateVariant(name, index); }
    static void CheckInstance();
    static bool HasRequests() { return !Requests().empty(); }
    static std::shared_ptr<RequestInternal> Head() { return HasRequests() ? Requests().front() : nullptr; }
    // Removes the entry when it is the head, then answers it.
    static void FinishRequest(const std::shared_ptr<RequestInternal>& request, int32_t variantIndex);
    static void InvokeRequestAction(const std::shared_ptr<RequestInternal>& request, int32_t actionIndex);
    static void Reset();

    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;
    void OnApplicationQuit() override;

private:
    static std::deque<std::shared_ptr<RequestInternal>>& Requests();
    static bool& Quit();
    static engine::Handle<SimulatorRequestQueue>& Instance();

    void DrawPanel();
    // A grid of `cols` cells over `width`, filled left to right, top to bottom.
    void Table(const std::vector<RequestResultVariant>& list, float width, int32_t cols,
               const std::function<void(std::size_t)>& draw);
    bool DrawButton(const RequestResultVariant& entry);
    void UpdateLastPressedKey(engine::Key key);

    engine::Subscription _gui;
    engine::Key _lastPressedKeyCode = engine::Key::None;
    double _lastPressedKeyTime = 0;  // real seconds since start-up
};

}  // namespace mv8k::server
