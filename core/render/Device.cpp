/*
 * Runs the singleton device that holds the engine pointer, an off-screen render target, the scene
 * layers and the named sheet cache. Render draws each targeted layer into the render target and
 * copies it into its texture, then draws untargeted layers and the root scene to the screen, and
 * then runs any deferred sheet release, handing freed memory back one frame later. Warm-up batches
 * cap the bytes of newly loaded sheets kept, and RenderToSheet captures a scene into its own
 * texture or a slot packed on a shared sheet.
 */
#include "core/render/Device.h"

#include <algorithm>
#include <limits>

#include "core/render/WideStubs.h"
#include "platform/FreedMemory.h"

namespace Core {

namespace {

// A plain pointer outlives every object at process exit, so sheets released
// late can still ask whether an engine is there.
Platform::IEngine* g_engine = nullptr;

// The smallest power of two not below n.
int PowerOfTwoAtLeast(int n) {
    int p = 1;
    while (p < n && p < (1 << 30)) p *= 2;
    return p;
}

}  // namespace

CDevice& CDevice::Instance() {
    static CDevice device;
    return device;
}

Platform::IEngine* CDevice::CurrentEngine() { return g_engine; }

void CDevice::ResetForTests() {
    CDevice& device = Instance();
    // Shutdown runs first, while the engine pointer is still set, so the render target is freed
    // through it.
    device.Shutdown();
    device.m_sideBars = nullptr;
    device.m_rootScene = nullptr;
    device.m_sharedSheet = nullptr;
    device.m_shareX = device.m_shareY = device.m_shareRowHeight = 0;
    device.m_releasePending = false;
    g_engine = nullptr;
    device.m_screenWidth = device.m_screenHeight = 0;
    device.m_lastAddressU = device.m_lastAddressV = 0;
}

CDevice::CDevice() = default;

CDevice::~CDevice() {
    // The engine is released before process exit: nothing here may call it.
    g_engine = nullptr;
    Shutdown();
}

void CDevice::Init(Platform::IEngine* engine) {
    // A null engine leaves the device inert: the methods below that check g_engine return early.
    g_engine = engine;
    if (!g_engine) return;
    m_renderTarget = g_engine->CreateTarget(m_targetWidth, m_targetHeight, false);
    ReadScreenSize();
    m_rootScene = CScene::Create();
    // Last: the side bars put themselves into the root scene.
    m_sideBars = CWideStubs::Create();
}

void CDevice::ReadScreenSize() {
    if (!g_engine) return;
    m_screenWidth = g_engine->GetState(Platform::IntState::ScreenWidth);
    m_screenHeight = g_engine->GetState(Platform::IntState::ScreenHeight);
}

void CDevice::Render() {
    if (!g_engine) return;
    ++s_frame;
    if (m_returnMemoryPending) {
        // A frame later: the driver has finished with the textures freed.
        m_returnMemoryPending = false;
        Platform::ReturnFreedMemory();
    }
    ResetTextureAddress();
    ReadScreenSize();
    // Layers may come and go while scenes draw (a screen closing itself), so
    // the walks take a copy of the list.
    std::vector<Layer> layers = m_layers;
    // Each targeted layer renders into the one render target, which is then copied into that
    // layer's texture over the layer's rect.
    for (const Layer& layer : layers) {
        if (!layer.target || !layer.scene->IsEnabled()) continue;
        g_engine->BeginScene(m_renderTarget);
        layer.scene->Render();
        g_engine->EndScene();
        const Rect& r = layer.target->GetRect();
        CopyTextureRect(layer.target, m_renderTarget, r.minX, r.maxX, r.minY, r.maxY);
    }
    // Target 0 is the screen pass: untargeted layers and then the root scene draw over one another
    // in list order.
    g_engine->BeginScene(0);
    for (const Layer& layer : layers) {
        if (layer.target || !layer.scene->IsEnabled()) continue;
        layer.scene->Render();
        // Clipping is reset after each layer so a clip rect left on by one scene never cuts into
        // the next.
        g_engine->SetClipping(0, 0, 0, 0);
    }
    if (m_rootScene) m_rootScene->Render();
    g_engine->SetClipping(0, 0, 0, 0);
    g_engine->EndScene();
    if (m_releasePending) {
        m_releasePending = false;
        ReleaseSheetsUnusedSince(s_frame);
        m_returnMemoryPending = true;
    }
}

void CDevice::ReleaseSheetsUnusedSince(std::uint64_t frame) {
    for (auto& [name, sheet] : m_sheets) sheet->ReleaseIfUnusedSince(frame);
}

void CDevice::BeginWarmUp(std::size_t batchBytes) {
    m_warmingUp = true;
    m_warmUpBatchBytes = batchBytes;
}

void CDevice::EndWarmUp() {
    ReleaseWarmedSheets();
    m_warmingUp = false;
}

void CDevice::NoteSheetLoaded(CSheet& sheet) {
    if (!m_warmingUp) return;
    // Estimated at 4 bytes per pixel; a 512 by 512 sheet counts as 1 MiB.
    const std::size_t bytes = static_cast<std::size_t>(sheet.GetWidth()) * sheet.GetHeight() * 4;
    // The sheet just loaded is about to be drawn: only those before it go.
    if (m_warmedBytes + bytes > m_warmUpBatchBytes) ReleaseWarmedSheets();
    m_warmedSheets.emplace_back(&sheet);
    m_warmedBytes += bytes;
}

void CDevice::ReleaseWarmedSheets() {
    // The engine draws what it has queued before it frees a texture.
    for (const THolder<CSheet>& sheet : m_warmedSheets)
        sheet->ReleaseIfUnusedSince(std::numeric_limits<std::uint64_t>::max());
    m_warmedSheets.clear();
    m_warmedBytes = 0;
}

void CDevice::Shutdown() {
    m_releasePending = m_returnMemoryPending = false;
    m_warmingUp = false;
    m_warmedSheets.clear();
    m_warmedBytes = 0;
    m_layers.clear();
    if (m_rootScene) m_rootScene->Clear();
    for (auto& [name, sheet] : m_sheets) sheet->FreeTexture();
    m_sheets.clear();
    // The target is freed only while an engine exists; the handle is zeroed either way.
    if (g_engine && m_renderTarget) g_engine->FreeTarget(m_renderTarget);
    m_renderTarget = 0;
}

void CDevice::AddLayer(THolder<CScene> scene, THolder<CTextureResource> target) {
    if (!scene) return;
    // A scene already present is ignored, so adding it twice does not draw it twice.
    for (const Layer& layer : m_layers)
        if (layer.scene == scene) return;
    // Targeted layers go to the front, so the off-screen pass renders the newest first; screen
    // layers are appended and draw last, on top.
    if (target) m_layers.insert(m_layers.begin(), Layer{std::move(scene), std::move(target)});
    else m_layers.push_back(Layer{std::move(scene), nullptr});
}

void CDevice::RemoveLayer(THolder<CScene> scene) {
    // Only the first match is removed; AddLayer keeps scenes unique, so there is no other.
    for (auto it = m_layers.begin(); it != m_layers.end(); ++it) {
        if (it->scene == scene) {
            m_layers.erase(it);
            return;
        }
    }
}

THolder<CWideStubs> CDevice::GetSideBars() const { return m_sideBars; }

void CDevice::CopyTextureRect(THolder<CTextureResource> resource, Platform::Target target, float x1, float x2,
                              float y1, float y2) {
    if (!g_engine || !resource || !resource->GetSheet()) return;
    Platform::Texture texture = resource->GetSheet()->GetTexture();
    if (!texture) return;
    const Rect& own = resource->GetRect();
    // Only the differences x2 - x1 and y2 - y1 reach the engine, as the copy size; the destination
    // is the corner of the resource's own rect.
    g_engine->CopyTargetRect(target, texture, static_cast<int>(x2 - x1), static_cast<int>(y2 - y1),
                             static_cast<int>(own.minX), static_cast<int>(own.minY));
}

Rect CDevice::PlaceOnSharedSheet(float w, float h) {
    // Row packing: when the next box would pass the right edge, it moves down by the tallest box
    // of the current row.
    if (m_shareX + w > static_cast<float>(m_targetWidth)) {
        m_shareX = 0;
        m_shareY += m_shareRowHeight;
        m_shareRowHeight = 0;
    }
    // A fresh shared sheet starts when none exists or the box would pass the bottom; e.g. 100-high
    // rows on a 1024-high target fit ten rows.
    if (!m_sharedSheet || m_shareY + h > static_cast<float>(m_targetHeight)) {
        m_sharedSheet = CTextureResource::Create(m_targetWidth, m_targetHeight, Rect(), CTextureResource::HitRect);
        m_shareX = m_shareY = m_shareRowHeight = 0;
    }
    m_shareRowHeight = std::max(m_shareRowHeight, h);
    Rect place(m_shareX, m_shareY, m_shareX + w, m_shareY + h);
    m_shareX += w;
    return place;
}

void CDevice::RenderToSheet(THolder<CScene> scene, THolder<CTextureResource>& resource, bool ownSheet) {
    if (!g_engine || !scene) return;
    Rect r = scene->GetBounds();
    // Bounds under 2 pixels wide or high become a 2 by 2 box; larger bounds are cut to the screen
    // size.
    if (r.maxX - r.minX < 2 || r.maxY - r.minY < 2) {
        r = Rect(0, 0, 2, 2);
    } else {
        r.maxX = std::min(r.maxX, r.minX + static_cast<float>(m_screenWidth));
        r.maxY = std::min(r.maxY, r.minY + static_cast<float>(m_screenHeight));
    }
    g_engine->BeginScene(m_renderTarget);
    g_engine->Clear(0);
    scene->Render();
    g_engine->EndScene();
    float w = r.maxX - r.minX, h = r.maxY - r.minY;
    if (ownSheet) {
        if (!resource) {
            // An own sheet rounds its size up to powers of two; e.g. 300 by 70 gets a 512 by 128
            // texture with a 300 by 70 rect.
            resource = CTextureResource::Create(PowerOfTwoAtLeast(static_cast<int>(w)),
                                                PowerOfTwoAtLeast(static_cast<int>(h)), Rect(0, 0, w, h),
                                                CTextureResource::HitRect);
        }
    } else if (!resource) {
        Rect place = PlaceOnSharedSheet(w, h);
        resource = CTextureResource::CreateFromTexture(m_sharedSheet, place, CTextureResource::HitRect);
    }
    CopyTextureRect(resource, m_renderTarget, r.minX, r.maxX, r.minY, r.maxY);
}

THolder<CTextureResource> CDevice::CaptureScene(THolder<CScene> scene, bool ownSheet) {
    THolder<CTextureResource> resource;
    RenderToSheet(std::move(scene), resource, ownSheet);
    return resource;
}

void CDevice::FlushEngineBatch() {
    // Starting a batch draws what the engine has queued; the empty batch is then closed.
    int capacity = 0;
    g_engine->StartBatch(Platform::Primitive::Quads, 0, Platform::Blend::Alpha, Platform::Blend::ColorMul, capacity);
    g_engine->FinishBatch(0);
}

// Each axis is flushed and set only when its mode changes, so repeated calls with the same modes
// cost nothing.
void CDevice::ChangeTextureAddress(int modeU, int modeV) {
    if (!g_engine) return;
    if (modeU != m_lastAddressU) {
        FlushEngineBatch();
        g_engine->SetTextureAddress(Platform::AddressAxis::U, modeU);
        m_lastAddressU = modeU;
    }
    if (modeV != m_lastAddressV) {
        FlushEngineBatch();
        g_engine->SetTextureAddress(Platform::AddressAxis::V, modeV);
        m_lastAddressV = modeV;
    }
}

THolder<CSheet> CDevice::GetSheet(const std::string& fileName) {
    // Sheets are cached by file name; a new one only gets its name here, with no size set.
    auto it = m_sheets.find(fileName);
    if (it != m_sheets.end()) return it->second;
    THolder<CSheet> sheet(new CSheet);
    sheet->SetFileName(fileName);
    m_sheets.emplace(fileName, sheet);
    return sheet;
}

THolder<CSheet> CDevice::CreateSheet(int width, int height) {
    THolder<CSheet> sheet(new CSheet);
    sheet->SetSize(width, height);
    return sheet;
}

THolder<CSheet> CDevice::CreateNamedSheet(int width, int height, const std::string& name) {
    THolder<CSheet> sheet = CreateSheet(width, height);
    // Replaces any cached sheet of the same name.
    m_sheets[name] = sheet;
    return sheet;
}

}  // namespace Core
