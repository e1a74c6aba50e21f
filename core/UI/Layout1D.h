#pragma once
// CLayout1D: a list of components laid end to end along one axis that
// glides to new places when it is scrolled by whole items. Item `first`
// starts at the origin; items before it lie at negative places and items
// past `extent` (0: no far end) lie outside the window. Items crossing
// either end fade with the share of their half-size still inside; items
// wholly outside are hidden. The layout only positions and fades: its
// owner adds the components to a container of its own, writes the public
// settings, scrolls by changing `first` and restarting the movement
// (animating true, elapsed 0), and calls Update once per frame.
//
// Every frame of a movement moves each item the fraction elapsed/duration
// of its remaining way, so it starts slowly and ends exactly on target.

#include <utility>
#include <vector>

#include "core/tree/Component.h"
#include "core/tree/Holder.h"

namespace Core {

template <class Trait>
class CLayout1D {
public:
    struct Item {
        THolder<CComponent> component;
        float place = 0;  // current centre along the axis, from the origin
    };

    Trait trait;
    float extent = 0;
    std::vector<Item> items;
    // Added since the current movement began; they fade in with it.
    std::vector<THolder<CComponent>> appearing;
    float elapsed = 0;
    float duration = 1000;
    float spacing = 0;
    bool animating = false;
    int first = 0;

    // Appends the item after the last one; it is neither moved nor faded
    // before the next Update.
    void AddItem(THolder<CComponent> item) {
        float place = 0;
        if (!items.empty()) place = items.back().place + trait.GetSize(item);
        items.push_back(Item{item, place});
        appearing.push_back(std::move(item));
        animating = true;
        elapsed = 0;
    }

    // Moves every item the fraction t of its way to its target and fades it
    // by how much of it lies inside the window.
    virtual void Relayout(const float* t) {
        float s = 0;
        for (int i = 0; i < first && i < static_cast<int>(items.size()); ++i)
            s -= trait.GetSize(items[static_cast<size_t>(i)].component) + spacing;
        for (Item& item : items) {
            const float size = trait.GetSize(item.component);
            const float target = s + size / 2;
            s += size + spacing;
            item.place = (1 - *t) * item.place + *t * target;
            trait.SetPosition(item.component, item.place);
            trait.SetAlpha(item.component, AlphaAt(item.place, size));
        }
    }

    void Update(const float* dt) {
        if (!animating) return;
        elapsed += *dt;
        float x = elapsed / duration;
        if (x >= 1) {
            x = 1;
            animating = false;
        }
        Relayout(&x);
        for (THolder<CComponent>& item : appearing) item->SetAlpha(x);
        if (!animating) appearing.clear();
    }

    // Items from `first` on that are visible, up to the first hidden one.
    int CountVisible() const {
        int count = 0;
        for (size_t i = static_cast<size_t>(first < 0 ? 0 : first); i < items.size(); ++i) {
            if (!items[i].component->IsVisible()) break;
            ++count;
        }
        return count;
    }

    // Places every item on its target at once, from the start of the list.
    void Snap() {
        first = 0;
        animating = true;
        elapsed = 0;
        const float all = duration;
        Update(&all);
    }

    // Starts a movement towards the list scrolled by `by` items.
    void Scroll(int by) {
        first += by;
        animating = true;
        elapsed = 0;
    }

protected:
    float AlphaAt(float place, float size) const {
        float alpha = 1;
        if (size != 0) {
            const float half = size / 2;
            if (place - half < 0) alpha = place / half;
            if (extent != 0 && extent < place + half) alpha = (extent - place) / half;
        }
        return alpha < 0 ? 0 : alpha;
    }
};

}  // namespace Core
