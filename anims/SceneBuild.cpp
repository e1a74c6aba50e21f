/*
 * Helpers that the generated scene builds call once per child or state. MakeLabel looks the font
 * up by name and takes the text either through the text store or as written. Place and
 * PlaceAnimated give a child its transform and layer before it joins the parent, and PlaceAnimated
 * may first add a key animator. PlaySegment sets the timeline range, loop count and ping-pong
 * before playing. CompleteCreation and AbandonBuild take a scene apart when its creation or build
 * throws.
 */
#include "anims/SceneBuild.h"

#include "core/anim/KeyAnimator.h"
#include "core/fonts/FontRegistry.h"
#include "core/fonts/Label.h"
#include "core/text/TextStore.h"

namespace Anims {

Core::THolder<Core::CLabel> MakeLabel(const char* font, const wchar_t* text, bool reference, int blendKind,
                                      std::uint32_t colour, int horizontalAlignment, int verticalAlignment,
                                      float wrapWidth, bool raw) {
    Core::THolder<Core::CFontBase> fontHolder = Core::GetFont(font);
    const std::wstring shown = reference ? Core::ResolveText(text) : std::wstring(text);
    return Core::CLabel::Create(fontHolder, shown, blendKind, colour, horizontalAlignment, verticalAlignment,
                                wrapWidth, raw);
}

Core::THolder<Core::CComponent> Place(Core::CContainer& parent, Core::THolder<Core::CComponent> child,
                                      const Pose& pose, int layer) {
    child->SetTransform(pose.x, pose.y, pose.scaleX, pose.scaleY, pose.angle, pose.alpha);
    child->SetLayer(layer);
    parent.AddChild(child);
    return child;
}

Core::THolder<Core::CComponent> PlaceAnimated(Core::CAnimation& parent, Core::THolder<Core::CComponent> child,
                                              const Pose& pose, int layer, const Keys& keys) {
    child->SetTransform(pose.x, pose.y, pose.scaleX, pose.scaleY, pose.angle, pose.alpha);
    child->SetLayer(layer);
    if (keys.kind != Keys::None) {
        // An Empty kind also passes the None check, so it gets an animator built from this list
        // left empty.
        Core::CKeyAnimator::Keys list;
        if (keys.kind == Keys::Static) {
            // Two keys, at times 0 and 1, both equal to the build pose, so the animator holds the
            // child where Place would have put it.
            for (float time : {0.0f, 1.0f})
                Core::AddTransformKey(list, time, pose.x, pose.y, pose.scaleX, pose.scaleY, pose.angle, pose.alpha);
        } else if (keys.kind == Keys::List) {
            // Reads exactly keys.count entries; KeyList sets that count from the array's length N.
            for (int i = 0; i < keys.count; ++i) {
                const Pose& p = keys.list[i].pose;
                Core::AddTransformKey(list, keys.list[i].time, p.x, p.y, p.scaleX, p.scaleY, p.angle, p.alpha);
            }
        }
        // The animator is added before the child joins the parent, so both are in place by the
        // time the child is added.
        parent.AddAnimator(Core::CKeyAnimator::Create(child, list));
    }
    parent.AddChild(child);
    return child;
}

void PlaySegment(Core::CAnimation& animation, float start, float end, int loopCount, bool pingPong) {
    animation.SetRangeStart(start);
    animation.SetRangeEnd(end);
    animation.SetLoopCount(loopCount);
    animation.SetPingPong(pingPong);
    // Range, loop count and ping-pong are all set before Play, so the playback starts with this
    // segment's settings.
    animation.Play();
}

void CompleteCreation(Core::CComponent& object) {
    try {
        object.RunOnCreate();
    } catch (...) {
        object.Destroy();
        // Rethrowing the same exception keeps CreateScene from returning the half-created object.
        throw;
    }
}

void AbandonBuild(Core::CContainer& object) {
    // This reference is never given back: the object is not freed through
    // its count but by the construction that failed.
    object.AddRef();
    object.Destroy();
}

}  // namespace Anims
