#pragma once
// How a hint button makes and drives its tool tip. The tips are generated
// scenes of other areas, so each hint button class reaches its tip through
// one slot of its own: how to make the tip, play its show and hide
// segments, and read the parts the button fills. A slot left empty makes
// no tip, and a part left empty is not there; the button works on without.

#include <functional>
#include <utility>

#include "core/anim/Animation.h"
#include "core/fonts/Label.h"
#include "core/tree/Holder.h"

struct CTipSlot {
    using Tip = Core::CAnimation;

    std::function<Core::THolder<Tip>()> create;
    std::function<void(Tip&)> show;
    std::function<void(Tip&)> hide;
    // The label that shows the button's tip text.
    std::function<Core::THolder<Core::CLabel>(Tip&)> textLabel;
    // The animation that warns of a price the player cannot pay.
    std::function<Core::THolder<Core::CAnimation>(Tip&)> priceAnimation;
};

// A slot for the tip class TTip: made by TTip::Create, shown and hidden by
// calling `show` and `hide` on it (its segment operations). A tip of another
// class is left alone.
template <class TTip, class Show, class Hide>
CTipSlot MakeTipSlot(Show show, Hide hide) {
    CTipSlot slot;
    slot.create = [] { return Core::THolder<CTipSlot::Tip>(TTip::Create()); };
    slot.show = [show](CTipSlot::Tip& tip) {
        if (auto* t = dynamic_cast<TTip*>(&tip)) std::invoke(show, *t);
    };
    slot.hide = [hide](CTipSlot::Tip& tip) {
        if (auto* t = dynamic_cast<TTip*>(&tip)) std::invoke(hide, *t);
    };
    return slot;
}

// A part of a TTip read through `getter` (a part getter of TTip), for the
// slot's textLabel or priceAnimation; a tip of another class has none.
template <class TTip, class Part, class Getter>
std::function<Core::THolder<Part>(CTipSlot::Tip&)> TipPart(Getter getter) {
    return [getter](CTipSlot::Tip& tip) -> Core::THolder<Part> {
        auto* t = dynamic_cast<TTip*>(&tip);
        if (!t) return nullptr;
        return std::invoke(getter, *t);
    };
}
