#pragma once

#include <cstdint>

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {
class Camera;
class RawImage;
class RenderTexture;
class Texture;
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// Shows what the crate's own camera sees in an image of the screen, drawn anew every frame while shown, so
// that the crate stands among the screen's panels rather than under every screen below. The camera stays
// off and draws only here.
class CrateStageImage : public engine::SceneBehaviour {
public:
    engine::Handle<engine::Camera> _camera;
    engine::Handle<engine::RawImage> _image;
    int32_t _size = 768;  // pixels of the square picture

    static void Describe(engine::TypeBuilder<CrateStageImage>& type);

protected:
    void OnLateUpdate() override;
    void OnDestroyed() override;

private:
    engine::Handle<engine::RenderTexture> _target;
    engine::Handle<engine::Texture> _texture;
};

}  // namespace mv8k::meta
