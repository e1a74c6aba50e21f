#pragma once
// CDialogScreen: a screen opened over another one (sharing its scene) that
// draws above it and closes with a result. Modality is the opener's doing:
// it disables itself until the dialog's destroy event reaches its
// OnScreenClosed.

#include "core/UI/DialogResult.h"
#include "core/UI/ScreenBase.h"

namespace Core::UI {

template <class Result = DialogResult>
class CDialogScreen : public CScreenBase {
public:
    // Above every drawable of the opener's tree below this layer.
    static constexpr int DialogLayer = 10000;

    void OnCreate() override {
        CScreenBase::OnCreate();
        SetLayer(DialogLayer);
    }
    // A hook; empty in the base.
    virtual THolder<CComponent> GetMainPart() { return nullptr; }

    Result GetResult() const { return m_result; }
    void SetResult(Result result) { m_result = result; }

protected:
    Result m_result = Result(0);
};

}  // namespace Core::UI
