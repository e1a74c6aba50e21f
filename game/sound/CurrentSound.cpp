/*
 * Builds the actions that start and stop a screen's looping sound, keeping the chosen name and
 * kind in the CCurrentSound record so that the stop action fades out the same loop with the fade
 * length for its kind.
 */
#include "game/sound/CurrentSound.h"

#include "core/actions/NullAction.h"
#include "core/sound/SoundActions.h"
#include "core/text/StringUtils.h"
#include "platform/Random.h"

namespace {

constexpr int32_t kMusicKind = 2;
constexpr float kPlayFadeIn = 2.0f;
constexpr float kMusicFadeOut = 1.0f;
constexpr float kAmbientFadeOut = 0.5f;

}  // namespace

Core::THolder<Core::CActionBase> MakePlayCurrentSoundAction(CCurrentSound& record, const std::string& names,
                                                            int32_t kind) {
    if (names.empty()) return Core::CreateNullAction();
    const auto pieces = Core::Split(names, ";", -1);
    // The index is Rand() modulo the piece count: with "A;B;C" and Rand() 7 it is 7 % 3 = 1, so B
    // is stored and played.
    record.Name = pieces[static_cast<size_t>(Platform::Rand()) % pieces.size()];
    record.Kind = kind;
    if (kind == kMusicKind) return Core::CActionsPlayMusic::Create(record.Name, true, kPlayFadeIn);
    return Core::CActionsPlayAmbient::Create(record.Name, true, kPlayFadeIn);
}

Core::THolder<Core::CActionBase> MakeStopCurrentSoundAction(CCurrentSound& record) {
    if (record.Name.empty()) return Core::CreateNullAction();
    Core::THolder<Core::CActionBase> stop;
    if (record.Kind == kMusicKind)
        stop = Core::CActionsStopMusic::Create(record.Name, kMusicFadeOut);
    else
        stop = Core::CActionsStopAmbient::Create(record.Name, kAmbientFadeOut);
    // The name is cleared when the action is made, not when it plays, so a second stop made before
    // this one runs gets the null action.
    record.Name.clear();
    return stop;
}
