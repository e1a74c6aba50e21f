#pragma once
// CWideStubs: fills the two bars beside the 1024 × 768 picture that the
// engine reports in wide-screen full-screen mode. Each bar gets one stub
// drawable (chosen by whether the bar's top is 0), sized and centred in it
// when the bars appear. The device makes one and it sits in the root scene.

#include <vector>

#include "core/tree/DrawableBase.h"
#include "platform/Engine.h"

namespace Core {

class CWideStubs : public CDrawableBase {
public:
    using Stub = THolder<CDrawableBase>;

    // Made by the device once its root scene exists; joins that scene.
    static THolder<CWideStubs> Create();
    ~CWideStubs() override;

    void OnCreate() override;
    // Not clonable: there is one.
    THolder<CComponent> Clone() override { return nullptr; }
    void Render() override;

    virtual void UpdateStubs();
    // Destroys the drawable the target held, then takes the new one.
    virtual void SetStub(Stub& target, const Stub& stub);
    virtual void PlaceStub(const Stub& stub, const Platform::BarRect& r);

    void SetStubA(Stub stub) { SetStub(m_firstBarTop, stub); }      // first bar, top 0
    void SetStubB(Stub stub) { SetStub(m_firstBarOther, stub); }    // first bar, top not 0
    void SetStubC(Stub stub) { SetStub(m_secondBarTop, stub); }     // second bar, top 0
    void SetStubD(Stub stub) { SetStub(m_secondBarOther, stub); }   // second bar, top not 0

    bool IsPlaced() const { return m_placed; }
    const std::vector<Stub>& GetPlacedStubs() const { return m_placedStubs; }

private:
    CWideStubs() = default;

    std::vector<Stub> m_placedStubs;
    Stub m_firstBarTop;
    Stub m_firstBarOther;
    Stub m_secondBarTop;
    Stub m_secondBarOther;
    bool m_placed = false;
};

}  // namespace Core
