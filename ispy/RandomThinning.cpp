/*
 * Removes a random subset of one kind of bonus object when a level starts.
 */
#include "ispy/RandomThinning.h"

#include <vector>

#include "game/profile/ProfileManager.h"
#include "ispy/ISpyBoard.h"
#include "platform/Random.h"

namespace ISpy {

int ThinOutObjects(CISpyBoard& board, const char* kind, int keep) {
    const auto& scene = board.GetScene();
    // Without a scene nothing is counted, and the function returns 0.
    if (!scene) return 0;
    auto objects = scene->CollectObjectsWith(kind);
    const int count = static_cast<int>(objects.size());
    if (count == 0) return 0;
    Platform::Shuffle(objects.begin(), objects.end());
    int remove = count - keep;
    // For example, with 7 objects and keep 3, the first 4 of the shuffled list go; when keep is at
    // or above the count, none go.
    if (!CProfileManager::Instance().GetCommandLine().empty() || remove < 0) remove = 0;
    for (int i = 0; i < remove; ++i) {
        scene->RemoveObject(objects[i]);
        scene->DetachObject(objects[i]);
    }
    return count;
}

}  // namespace ISpy
