#pragma once
// Stand-in pages of known lengths for the screens that play a numbered
// series from a resource folder: a page is an animation of that many
// tenths of a second that nothing else fills. Put under a name of the
// folder, it replaces the generated scene there.

#include <string>

#include "core/anim/Animation.h"
#include "registry/ContainerRImplement.h"

namespace ScreensTest {

template <int Tenths>
class StubPage : public Core::CAnimation {
public:
    static constexpr float Seconds = Tenths / 10.0f;
    static Core::THolder<StubPage> Create() {
        Core::THolder<StubPage> page(new StubPage());
        page->SetLength(Seconds);
        page->SetRangeEnd(Seconds);
        return page;
    }
};

// Files X's factory under the name of the folder (filled first), keeping
// every other entry.
template <class Folder, class X>
void ReplacePage(const std::string& name) {
    Folder::EnsureFilled();
    Folder::s_containerMap[name] = Core::ContainerRImplement<X>::Make();
}

// Drops a name, so the series ends before it.
template <class Folder>
void RemovePage(const std::string& name) {
    Folder::EnsureFilled();
    Folder::s_containerMap.erase(name);
}

}  // namespace ScreensTest
