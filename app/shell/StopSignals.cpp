#include "app/shell/StopSignals.h"

#include <csignal>

namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};
volatile std::sig_atomic_t g_stopRequested = 0;

// A second signal changes nothing: the shut-down it would cut short is the
// one that saves.
void OnStopSignal(int) { g_stopRequested = 1; }

}  // namespace

CStopSignals::CStopSignals() {
    struct sigaction action{};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // A blocking call the signal interrupts is taken up again.
    action.sa_flags = SA_RESTART;
    for (int signal : kStopSignals) sigaction(signal, &action, nullptr);
}

CStopSignals::~CStopSignals() {
    for (int signal : kStopSignals) std::signal(signal, SIG_DFL);
}

bool CStopSignals::StopRequested() { return g_stopRequested != 0; }

void CStopSignals::ResetForTests() { g_stopRequested = 0; }
