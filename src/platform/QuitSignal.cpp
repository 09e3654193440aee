#include "platform/QuitSignal.h"

#include <signal.h>

namespace lp {

namespace {
volatile sig_atomic_t g_received = 0;

void Note(int signal) {
    g_received = signal;
}
}  // namespace

void QuitSignal::Install() {
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a read waiting for a command gives up
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int QuitSignal::Received() {
    return g_received;
}

}  // namespace lp
