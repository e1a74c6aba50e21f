#pragma once
// The steps every generated scene class's build shares (the classes
// themselves come from the scene data of anims/<area>/ through
// tools/scene_generator). A build makes each child, then hands it here to be
// posed, layered, animated and added, so the generated code stays one short
// line per child and compiles quickly.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/anim/Animation.h"
#include "core/tree/Container.h"
#include "core/tree/Holder.h"

namespace Core {
class CLabel;
}

namespace Anims {

// x, y, scale x, scale y, angle (radians), alpha: SetTransform's order.
struct Pose {
    float x, y, scaleX, scaleY, angle, alpha;
};

// One key frame: its time (0 to 1 of the timeline) and its pose.
struct Key {
    float time;
    Pose pose;
};

// How a child of a class with a timeline is animated.
struct Keys {
    enum Kind {
        None,    // no key animator
        Static,  // two keys, at 0 and 1, equal to the build pose
        Empty,   // an animator with an empty key list: it never moves the child
        List,    // the keys of `list`
    };
    Kind kind;
    const Key* list = nullptr;
    int count = 0;
};

inline constexpr Keys kNoKeys{Keys::None};
inline constexpr Keys kStaticKeys{Keys::Static};
inline constexpr Keys kEmptyKeys{Keys::Empty};
template <int N>
constexpr Keys KeyList(const Key (&keys)[N]) {
    return {Keys::List, keys, N};
}

// Children kept in creation order, and children kept by name, for a class
// that hands a list or a map of its parts to its users.
using PartList = std::vector<Core::THolder<Core::CComponent>>;
using PartMap = std::unordered_map<std::string, Core::THolder<Core::CComponent>>;

// A label in the font of that file; a reference ("Document.Id") is resolved
// through the text store, a literal shown as it stands.
Core::THolder<Core::CLabel> MakeLabel(const char* font, const wchar_t* text, bool reference, int blendKind,
                                      std::uint32_t colour, int horizontalAlignment, int verticalAlignment,
                                      float wrapWidth, bool raw);

// Poses the child, sets its layer (relative to the parent) and adds it;
// returns it for a part list or map.
Core::THolder<Core::CComponent> Place(Core::CContainer& parent, Core::THolder<Core::CComponent> child,
                                      const Pose& pose, int layer);
// The same in a class with a timeline: the key animator is made and added
// between the layer and the adding.
Core::THolder<Core::CComponent> PlaceAnimated(Core::CAnimation& parent, Core::THolder<Core::CComponent> child,
                                              const Pose& pose, int layer, const Keys& keys);

// A state operation: plays [start, end] of the timeline.
void PlaySegment(Core::CAnimation& animation, float start, float end, int loopCount, bool pingPong);

// Runs OnCreate on a new object; should it throw, the object's tree is taken
// apart so that the holder's release frees it.
void CompleteCreation(Core::CComponent& object);

// A build that threw part way: the children added so far hold the object
// under construction through their links; those links are broken without
// letting the count reach zero, since the object's memory goes with the
// failed construction.
void AbandonBuild(Core::CContainer& object);

// The static Create of every generated class: constructs, holds, runs
// OnCreate once. The holder takes its reference before OnCreate so that the
// hook may hold the object for a while without freeing it.
template <class X>
Core::THolder<X> CreateScene() {
    Core::THolder<X> object(new X());
    CompleteCreation(*object);
    return object;
}

}  // namespace Anims
