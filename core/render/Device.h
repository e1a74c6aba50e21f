#pragma once
// CDevice: the one object through which the framework draws. Once per frame
// it draws every render layer (the scene of each open screen), then its root
// scene (cursor, side bars, overlays). It keeps the cache of sheets by file
// name (freeing, when asked, the textures no screen draws), and remembers the texture address modes last set so that they
// change (and flush the engine's batch) only when a quad needs others.

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/tree/Holder.h"
#include "core/tree/Scene.h"
#include "core/render/Sheet.h"
#include "core/render/TextureResource.h"
#include "platform/Engine.h"

namespace Core {

class CWideStubs;

class CDevice {
public:
    static CDevice& Instance();
    // The engine given to Init, or null before Init and once the device is
    // gone; safe to call at any time, even during process exit.
    static Platform::IEngine* CurrentEngine();
    // Tests: shuts down and forgets the engine, back to the state before Init.
    static void ResetForTests();

    virtual ~CDevice();

    // A scene drawn each frame, into `target` when that is not empty.
    struct Layer {
        THolder<CScene> scene;
        THolder<CTextureResource> target;
    };

    void Init(Platform::IEngine* engine);
    // Draws every enabled layer, then the root scene; clears nothing.
    void Render();
    // Frames drawn so far: the current frame's number while it is drawn.
    static std::uint64_t FrameNumber() { return s_frame; }
    // After the next frame is drawn, frees the textures of the picture files
    // that frame did not draw (those of a screen closed, or warmed up and
    // gone). They load again when next drawn. The frame after, the heap's
    // free pages go back to the system (see Platform::ReturnFreedMemory).
    void ReleaseUndrawnSheets() { m_releasePending = true; }
    // While a screen is warmed up (built and drawn once, unseen, so its files
    // are read and decoded before it is first opened), the pictures it loads
    // are freed as it goes, whenever those still held reach `batchBytes`: a
    // big screen's pictures are never all held at once. Pictures loaded
    // before, and kept ones, stay.
    void BeginWarmUp(std::size_t batchBytes);
    // Frees what the warm-up loaded and still holds.
    void EndWarmUp();
    bool IsWarmingUp() const { return m_warmingUp; }
    // A sheet has just loaded its picture file.
    void NoteSheetLoaded(CSheet& sheet);
    void Shutdown();
    Platform::IEngine* GetEngine() const { return CurrentEngine(); }

    // A scene already a layer keeps its place and target. Layers with a
    // target go first (drawn into the render target, newest first); the
    // others are drawn on the screen in the order added.
    void AddLayer(THolder<CScene> scene, THolder<CTextureResource> target);
    void RemoveLayer(THolder<CScene> scene);
    const std::vector<Layer>& GetLayers() const { return m_layers; }
    THolder<CScene> GetRootScene() const { return m_rootScene; }
    THolder<CWideStubs> GetSideBars() const;

    // Copies the top-left (x2 − x1) × (y2 − y1) pixels of the render target
    // to the origin of the resource's own rectangle.
    void CopyTextureRect(THolder<CTextureResource> resource, Platform::Target target, float x1, float x2, float y1,
                         float y2);
    // Draws the scene into the render target and copies its top-left part
    // into `resource`; an empty resource is made over a new sheet sized to
    // the next powers of two (own sheet) or placed on a shared sheet.
    void RenderToSheet(THolder<CScene> scene, THolder<CTextureResource>& resource, bool ownSheet);
    THolder<CTextureResource> CaptureScene(THolder<CScene> scene, bool ownSheet);

    int GetScreenWidth() const { return m_screenWidth; }
    int GetScreenHeight() const { return m_screenHeight; }

    // The shared sheet of an image file (names compare exactly).
    THolder<CSheet> GetSheet(const std::string& fileName);
    // A new blank sheet, not cached.
    THolder<CSheet> CreateSheet(int width, int height);
    // A new blank sheet cached under `name`, replacing what was there.
    THolder<CSheet> CreateNamedSheet(int width, int height, const std::string& name);

    // Sets the engine's address modes where they differ from the last ones
    // set, flushing the engine's queued quads first.
    void ApplyTextureAddress(int modeU, int modeV) {
        // Inline: every quad asks, and the modes seldom change.
        if (modeU != m_lastAddressU || modeV != m_lastAddressV) ChangeTextureAddress(modeU, modeV);
    }
    int GetLastAddressU() const { return m_lastAddressU; }
    int GetLastAddressV() const { return m_lastAddressV; }
    void ResetTextureAddress() { m_lastAddressU = m_lastAddressV = 0; }

private:
    CDevice();
    CDevice(const CDevice&) = delete;
    CDevice& operator=(const CDevice&) = delete;

    void FlushEngineBatch();
    void ChangeTextureAddress(int modeU, int modeV);
    void ReadScreenSize();
    Rect PlaceOnSharedSheet(float w, float h);
    void ReleaseSheetsUnusedSince(std::uint64_t frame);
    void ReleaseWarmedSheets();

    static inline std::uint64_t s_frame = 0;
    bool m_releasePending = false;
    bool m_returnMemoryPending = false;
    bool m_warmingUp = false;
    std::size_t m_warmUpBatchBytes = 0;
    std::size_t m_warmedBytes = 0;
    std::vector<THolder<CSheet>> m_warmedSheets;

    int m_screenWidth = 0;
    int m_screenHeight = 0;
    int m_lastAddressU = 0;
    int m_lastAddressV = 0;
    int m_targetWidth = 1024;
    int m_targetHeight = 1024;
    Platform::Target m_renderTarget = 0;
    std::unordered_map<std::string, THolder<CSheet>> m_sheets;
    std::vector<Layer> m_layers;
    THolder<CScene> m_rootScene;
    // Captures that share one sheet: the sheet and where the next one goes.
    THolder<CTextureResource> m_sharedSheet;
    float m_shareX = 0, m_shareY = 0, m_shareRowHeight = 0;
    THolder<CWideStubs> m_sideBars;
};

}  // namespace Core
