#include <csignal>
#include <cstdio>

#include <unistd.h>

#include "cli/platform.h"

namespace velkaro::cli {
namespace {

// Set before the handlers can run and never changed while they may: a
// handler may only read them.
std::vector<std::string> removeOnSignal;
volatile std::sig_atomic_t armed = 0;

extern "C" void RemoveAndDie(int signal) {
    if (armed) {
        for (const std::string& path : removeOnSignal) unlink(path.c_str());
    }
    // Ended by the signal itself, so that the shell sees 128 + its number
    // and a script that ran the program stops as well.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction previous {};
        sigaction(signal, nullptr, &previous);
        // A signal ignored by whoever started the program (nohup) stays so.
        if (previous.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = &RemoveAndDie;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}

}  // namespace

std::vector<std::string> ReadArguments(int argc, char** argv) {
    return {argv + 1, argv + argc};
}

void UseBinaryStreams() {}

void WriteErrorLine(std::string_view utf8) {
    std::fwrite(utf8.data(), 1, utf8.size(), stderr);
    std::fputc('\n', stderr);
}

void RemoveOnInterrupt(const std::vector<std::filesystem::path>& temporaries) {
    std::vector<std::string> paths;
    for (const std::filesystem::path& path : temporaries) {
        if (!path.empty()) paths.push_back(path.string());
    }
    if (paths.empty() && !armed) return;
    Install();
    // The handlers must not see the list while it changes.
    sigset_t signals, previous;
    sigemptyset(&signals);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    sigprocmask(SIG_BLOCK, &signals, &previous);
    removeOnSignal.swap(paths);
    armed = !removeOnSignal.empty();
    sigprocmask(SIG_SETMASK, &previous, nullptr);
}

namespace {

// The signal mask before the outermost hold.
sigset_t heldFrom;
int holds = 0;

}  // namespace

InterruptionsHeld::InterruptionsHeld() {
    if (holds++ > 0) return;
    sigset_t signals;
    sigemptyset(&signals);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    sigprocmask(SIG_BLOCK, &signals, &heldFrom);
}

InterruptionsHeld::~InterruptionsHeld() {
    if (--holds == 0) sigprocmask(SIG_SETMASK, &heldFrom, nullptr);
}

int Interruption() {
    return 0;
}

}  // namespace velkaro::cli
