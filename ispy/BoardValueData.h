#pragma once
// CBoardValueData: the value every board event carries. Which parts an
// event fills depends on its code; the rest keep their defaults. A value is
// usually built on the sender's stack and passed by reference; whoever
// keeps a part copies it (a copy takes its own references).

#include <vector>

#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"
#include "core/tree/Vector2.h"
#include "game/objects/ISpyGameObject.h"

namespace ISpy {

class CBoardValueData : public Core::CRefCount {
public:
    CBoardValueData() = default;
    explicit CBoardValueData(float value) : number(value) {}
    explicit CBoardValueData(const Core::Vector2& position) : point(position) {}
    explicit CBoardValueData(Core::THolder<CISpyGameObject> gameObject) : object(std::move(gameObject)) {}

    float number = 0;
    Core::THolder<CISpyGameObject> object;
    Core::Vector2 point{0, 0};
    // Further values, held: the copy of a value holds the same ones.
    std::vector<Core::THolder<CBoardValueData>> extras;
};

}  // namespace ISpy
