/*
 * Covers the side bars of wide-screen full-screen mode with stub drawables. Render calls
 * UpdateStubs first. With no engine, in a window, outside wide-screen or while the engine shows
 * its own side bars, UpdateStubs clears m_placed, so nothing is drawn. Otherwise, once each time
 * the bars appear, it picks a stub for each bar rectangle, sizes and centres it there, and lists
 * it for drawing.
 */
#include "core/render/WideStubs.h"

#include <cmath>

#include "core/render/Device.h"
#include "core/tree/Scene.h"

namespace Core {

THolder<CWideStubs> CWideStubs::Create() {
    // OnCreate runs once the holder owns the object: joining a scene must not
    // see an unowned object.
    THolder<CWideStubs> stubs(new CWideStubs);
    stubs->OnCreate();
    return stubs;
}

// Only releases the four holders; Destroy is not called on them here as it is in SetStub.
CWideStubs::~CWideStubs() {
    m_secondBarOther = nullptr;
    m_secondBarTop = nullptr;
    m_firstBarOther = nullptr;
    m_firstBarTop = nullptr;
}

void CWideStubs::OnCreate() { SetScene(CDevice::Instance().GetRootScene()); }

void CWideStubs::Render() {
    UpdateStubs();
    if (!m_placed) return;
    for (std::size_t i = 0; i < m_placedStubs.size(); ++i) {
        Stub stub = m_placedStubs[i];
        stub->Render();
    }
}

void CWideStubs::UpdateStubs() {
    Platform::IEngine* engine = CDevice::Instance().GetEngine();
    if (!engine || engine->GetState(Platform::BoolState::Windowed) ||
        !engine->GetState(Platform::BoolState::WideScreen) || engine->GetState(Platform::BoolState::SideBars)) {
        m_placed = false;
        return;
    }
    // Stubs set after placing are not placed until the bars go away and come back.
    if (m_placed) return;
    m_placedStubs.clear();
    Platform::BarRect first = engine->GetRect(Platform::RectState::FirstBar);
    // A bar whose top is 0 takes the top stub and any other bar the other one; PlaceStub skips an
    // empty holder.
    PlaceStub(first.top == 0 ? m_firstBarTop : m_firstBarOther, first);
    Platform::BarRect second = engine->GetRect(Platform::RectState::SecondBar);
    PlaceStub(second.top == 0 ? m_secondBarTop : m_secondBarOther, second);
    m_placed = true;
}

void CWideStubs::SetStub(Stub& target, const Stub& stub) {
    if (target) target->Destroy();
    target = stub;
}

void CWideStubs::PlaceStub(const Stub& stub, const Platform::BarRect& r) {
    if (!stub) return;
    // Only the sign of the old scale is kept, so a mirrored stub stays mirrored. A bar from left 0
    // to right 128, top 0 to bottom 768, with scale x -1, gives scale (-128, 768) and position
    // (64, 384).
    float sx = stub->GetScale().x > 0 ? 1.0f : -1.0f;
    float sy = stub->GetScale().y > 0 ? 1.0f : -1.0f;
    stub->SetScale(static_cast<float>(r.right - r.left) * sx, static_cast<float>(r.bottom - r.top) * sy);
    stub->SetX(std::fabs(stub->GetScale().x) * 0.5f + static_cast<float>(r.left));
    stub->SetY(std::fabs(stub->GetScale().y) * 0.5f + static_cast<float>(r.top));
    m_placedStubs.push_back(stub);
}

}  // namespace Core
