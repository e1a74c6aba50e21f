/*
 * Holds one process-wide probe and calls it, when one is set, after each finished save step.
 */
#include "game/save/SaveStepProbe.h"

#include <utility>

namespace {

SaveStepProbe& Probe() {
    static SaveStepProbe probe;
    return probe;
}

}  // namespace

void SetSaveStepProbe(SaveStepProbe probe) { Probe() = std::move(probe); }

void SaveStepDone(const std::string& step) {
    if (Probe()) Probe()(step);
}
