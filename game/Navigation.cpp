/*
 * Keeps factories and openers in two maps keyed by screen, inside a function-local static, so
 * registration works whatever the start-up order. Lookups fail soft: they report on the debug sink
 * and return null.
 */
#include "game/Navigation.h"

#include <map>

#include "platform/DebugSink.h"

namespace Navigation {

namespace {

struct Entries {
    std::map<Screen, Factory> factories;
    std::map<Screen, Opener> openers;
};

Entries& Registered() {
    static Entries entries;
    return entries;
}

void ReportMissing(Screen screen, const char* what) {
    Platform::DebugOutput("Navigation: no " + std::string(what) + " is registered for screen " +
                          std::to_string(static_cast<int>(screen)));
}

}  // namespace

// Registering a screen again replaces its earlier entry.
void RegisterFactory(Screen screen, Factory factory) { Registered().factories[screen] = std::move(factory); }

void RegisterOpener(Screen screen, Opener opener) { Registered().openers[screen] = std::move(opener); }

Core::THolder<Core::IContainerR> FactoryOf(Screen screen) {
    const auto found = Registered().factories.find(screen);
    // An empty function counts as missing, so it is reported instead of being called.
    if (found == Registered().factories.end() || !found->second) {
        ReportMissing(screen, "factory");
        return nullptr;
    }
    return found->second();
}

Core::THolder<Core::UI::CScreenBase> Open(Screen screen, const std::string& key) {
    const auto found = Registered().openers.find(screen);
    if (found == Registered().openers.end() || !found->second) {
        ReportMissing(screen, "opener");
        return nullptr;
    }
    return found->second(key);
}

}  // namespace Navigation
