#include "data/startup.h"

#include <mutex>
#include <vector>

namespace {

struct StartupState {
    std::mutex mutex;
    std::vector<std::function<void()>> steps;
    bool done = false;
};

StartupState& State() {
    static StartupState s;
    return s;
}

}  // namespace

void MavoRegisterStartupStep(std::function<void()> step) {
    StartupState& s = State();
    std::unique_lock<std::mutex> lock(s.mutex);
    if (!s.done) {
        s.steps.push_back(std::move(step));
        return;
    }
    lock.unlock();
    step();
}

bool MavoModuleStartup() {
    StartupState& s = State();
    std::vector<std::function<void()>> steps;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.done) return true;
        s.done = true;
        steps.swap(s.steps);
    }
    for (auto& step : steps) step();
    return true;
}
