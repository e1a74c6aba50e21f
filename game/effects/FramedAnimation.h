#pragma once
// CFramedAnimation: a flip-book. One sprite per picture of a numbered
// series (prefix + "1.png", prefix + "2.png", ... up to the first number
// missing from the folder's listing, or that cannot be read), of which
// exactly one shows at a time, changing every 0.1 s and
// looping for as long as the animation lives. Its owner places it and calls
// Update once per frame; like every container it is freed by Destroy.

#include <string>
#include <vector>

#include "core/render/Sprite.h"
#include "core/render/TextureHold.h"
#include "core/tree/Container.h"

class CFramedAnimation : public Core::CContainer {
public:
    // Every frame is loaded and visible; OnCreate is not run.
    static Core::THolder<CFramedAnimation> Create(const std::string& prefix);
    ~CFramedAnimation() override;

    // Counts the time and shows the current frame only; at most one frame
    // change per call, whatever dt.
    void Update(const float& dt);
    // (0, width, 0, height) of the last picture loaded, in the animation's
    // own coordinates; all zero without frames.
    Core::Rect GetBounds() override;

    // Whether the engine can load the picture; says nothing when it cannot.
    static bool PictureExists(const std::string& name);

    int GetFrameCount() const { return static_cast<int>(m_frames.size()); }
    int GetCurrentFrame() const { return m_currentFrame; }
    const std::vector<Core::THolder<Core::CSprite>>& GetFrames() const { return m_frames; }

private:
    explicit CFramedAnimation(const std::string& prefix);

    std::vector<Core::THolder<Core::CSprite>> m_frames;
    std::vector<Core::CTextureHold> m_holds;
    float m_frameTime = 0.1f;
    float m_elapsed = 0;
    int m_currentFrame = 0;
    Core::Rect m_bounds;
};

// Loads every frame picture of every flip-book definition of the game data
// once into the device's picture cache, so that no later play waits for one.
void PreloadFramedAnimations();
