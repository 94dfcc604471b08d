// Runs the host program itself in a folder of a test.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "common/temp_dir.h"

namespace {

struct HostRun {
    int status;
    std::string out, err;
};

// Runs a shell script in which "$HOST" is the program, with no display: the
// window path must never start a modal loop here. A run that hangs is ended.
HostRun HostScript(const std::string& script, const testing_support::TempDir& dir) {
    const std::string file = dir.Sub("run.sh"), out = dir.Sub("out.txt"), err = dir.Sub("err.txt");
    std::ofstream(file) << script << "\n";
    std::string cmd = std::string("timeout -s KILL 60 env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY HOST=\"") +
                      MAVO_HOST_EXE + "\" sh \"" + file + "\" >\"" + out + "\" 2>\"" + err + "\"";
    int rc = std::system(cmd.c_str());
    auto text = [](const std::string& p) {
        auto b = testing_support::ReadAll(p);
        return std::string(b.begin(), b.end());
    };
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, text(out), text(err)};
}

// The program with the folder's host folder ("app") and profile.
std::string HostCall(const std::string& args, const testing_support::TempDir& dir) {
    return "\"$HOST\" --app-dir \"" + dir.Sub("app") + "\" --profile \"" + dir.Sub("profile.ini") + "\" " + args;
}

HostRun Host(const std::string& args, const testing_support::TempDir& dir) {
    return HostScript(HostCall(args, dir), dir);
}

}  // namespace
