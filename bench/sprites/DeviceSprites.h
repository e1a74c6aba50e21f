#pragma once
// The measured side of the sprite benchmark: the sprite field as framework
// sprites in one container of a scene, drawn by the device through the
// OpenGL engine. The engine and the device are made once per process and
// shared by every run.

#include <vector>

#include "core/render/Sprite.h"
#include "core/tree/Container.h"
#include "core/tree/Scene.h"
#include "platform/GlEngine.h"
#include "sprites/SpriteField.h"

namespace Bench {

class DeviceSprites {
public:
    // Null (with the reason) when the engine cannot start; its OpenGL
    // context is made current.
    static Platform::GlEngine* SharedEngine(std::string& error);

    // Puts the field's sprites into a new scene layer of the device.
    explicit DeviceSprites(const SpriteField& field);
    ~DeviceSprites();
    DeviceSprites(const DeviceSprites&) = delete;
    DeviceSprites& operator=(const DeviceSprites&) = delete;

    // Re-poses every sprite, clears, lets the device draw, and waits for
    // OpenGL to finish.
    void DrawFrame(int frame);

private:
    const SpriteField& m_field;
    Core::THolder<Core::CScene> m_scene;
    Core::THolder<Core::CContainer> m_root;
    std::vector<Core::THolder<Core::CSprite>> m_sprites;
};

}  // namespace Bench
