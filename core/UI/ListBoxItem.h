#pragma once
// CListBoxItem: one row of a list box, showing its text in a caption label
// (and in a second caption for the selected look, when the subclass has
// one). Rows show no tool tip and fire no enter or leave event; the hover
// looks play only while the row is not selected.

#include <string>

#include "core/tree/Component.h"
#include "core/tree/Holder.h"
#include "core/UI/ControlBase.h"

namespace Core::UI {

class CListBoxItem : public CControlBase {
public:
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    // Empty: a subclass gives the row its hover look.
    void AnimateHoverIn() override;
    void AnimateHoverOut() override;

    // The selected and deselected looks; empty here.
    virtual void OnSelected();
    virtual void OnDeselected();
    // Sets the text of each caption that is a label; nothing without a caption.
    virtual void SetText(const std::wstring& text);
    // The caption's text, empty when the caption is no label.
    virtual std::wstring GetText();
    virtual void SetSelected(bool selected);
    virtual bool IsSelected();
    virtual THolder<CComponent> GetCaption() = 0;
    virtual THolder<CComponent> GetSelectedCaption();

private:
    bool m_selected = false;
};

}  // namespace Core::UI
