// mavo-host: a small host design application of our own. It owns the pile
// records and the conditions of a site file, calls the module with them as a
// design application would, and can write the results back.
#include <cstdlib>
#include <iostream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "host/headless.h"
#include "host/report.h"
#include "host/site_file.h"
#include "host/window_entry.h"
#include "platform/core/app.h"
#include "platform/core/files.h"

namespace {

// Exit statuses stay at 0 or above, because ParseOptions uses -1 to say that the run goes on.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// A raw string that --help prints as it stands, line breaks included. It repeats the profile path
// of DefaultProfilePath and the exit statuses above in words, so a change to those needs one here.
const char* const kHelp = R"(Usage: mavo-host [OPTIONS] SITE.json
       mavo-host [--app-dir DIR] [--profile FILE]

Calls the pile cost-estimation module with the piles and conditions of a
site file, as a design application does.

  (no output option)  open the module's windows on the site (a desktop
                      session is needed); when they close, the conditions
                      handed back are printed as JSON
  (no site file)      open the module's windows without host data
  --report            calculate without windows and print the comparison
                      table in the display order (cost per pile, ascending)
  --json              with or without --report: calculate without windows
                      and print instead one JSON document: "rows" (one
                      object per display row with its breakdown lines and
                      detail sheets) and "conditions" (the record handed back)
  --save              write the conditions handed back and the computed pile
                      values (drill diameter, excavation length, masses,
                      volumes, print flags) into SITE.json, atomically
  --app-dir DIR       the host program's folder (default: the folder of this
                      executable); the module's data folder is DIR/Mavo and
                      the unit-price sets are DIR/Mavo/TANKA
  --profile FILE      the host's profile, an INI file holding the unit-price
                      set in use ([Path] MavoPath=...); default:
                      $XDG_CONFIG_HOME/mavo-host/profile.ini
                      (~/.config/mavo-host/profile.ini)
  --help              this text

The first call writes the initial unit-price set "初期単価" with the built-in
prices. A set named in the profile that is missing is reported on stderr and
the initial set is used.

Site file: a JSON object whose keys are the record members' names: the pile
array's m_strGenbaName, m_strSokusenName, m_strBikou, m_nSpare, m_nPileKind,
optional file-wide m_dNull / m_nNull, "piles" (objects keyed by the pile
members; a member that is missing or null takes the pile's null marker) and
"conditions" (keyed by the conditions members, arrays as JSON arrays; a
missing member takes the value of a fresh calculation). See examples/.

A site holds at most 10000 piles. --save writes the site file only while it
is still the file that was read: edited, replaced or swapped for a link in
the meantime, it is left alone and the save fails.

Exit status: 0 done, 1 the site file could not be written (the cause is
told), the data folder DIR/Mavo could not be made or memory ran out, 2 bad
options, no display for the windows or a bad site file (nothing is written
then).
)";

// An empty string means that the option was not given. ParseOptions refuses an empty value for
// --app-dir and --profile, so the two cases do not mix.
struct Options {
    bool report = false, json = false, save = false;
    std::string appDir, profile, site;
};

// Returns the exit status, so that a caller can report and leave in one return statement.
int Usage(const std::string& message) {
    std::cerr << "mavo-host: " << message << "\nTry 'mavo-host --help'.\n";
    return kExitUsage;
}

// A variable that is set but empty counts as unset. The result is "" when neither variable helps,
// which SetUpHost takes as no profile file.
std::string DefaultProfilePath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/mavo-host/profile.ini";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.config/mavo-host/profile.ini";
    return "";
}

// -1 to go on, else the exit status.
int ParseOptions(int argc, char** argv, Options& o) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it again. A value that looks like an option is still a value: "--profile --json"
        // names a file "--json". False means that the option came last.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        // Returns at once: options before --help have been checked, those after it are not looked
        // at.
        if (a == "--help" || a == "-h") {
            std::cout << kHelp;
            return kExitOk;
        } else if (a == "--report") {
            o.report = true;
        } else if (a == "--json") {
            o.json = true;
        } else if (a == "--save") {
            o.save = true;
        } else if (a == "--app-dir") {
            if (!value(o.appDir) || o.appDir.empty()) return Usage("--app-dir needs a folder");
        } else if (a == "--profile") {
            if (!value(o.profile) || o.profile.empty()) return Usage("--profile needs a file");
        } else if (a == "--") {
            // Lets a site name begin with a dash. Exactly one argument must follow: with "--json
            // -- -a.json", i is 1 at the "--" and 1 + 2 equals the three arguments.
            if (i + 2 != args.size() || !o.site.empty()) return Usage("one site file is expected");
            o.site = args[++i];
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone "-" does not come here, as its size is 1; it is taken as a site name.
            return Usage("unknown option " + a);
        } else if (!o.site.empty()) {
            return Usage("one site file is expected");
        } else {
            o.site = a;
        }
    }
    // Without a site, --app-dir and --profile are still accepted, as the plain window uses both.
    if (o.site.empty() && (o.report || o.json || o.save)) return Usage("no site file given");
    return -1;
}

// The host's folder, data folder and profile.
bool SetUpHost(const Options& o) {
    platform::SetAppName("mavo-host");
    if (!o.appDir.empty()) platform::SetAppFolder(o.appDir);
    std::string data = platform::AppFolder() + "/Mavo";
    // The data folder is required, so a failure here ends the run. The profile further down is
    // not: its problems are reported and the run goes on.
    if (!platform::MakeFolders(data)) {
        std::cerr << "mavo-host: cannot create the data folder " << data << "\n";
        return false;
    }
    std::string profile = o.profile.empty() ? DefaultProfilePath() : o.profile;
    if (profile.empty()) return true;  // no place for a profile: it lives in memory
    std::string parent = platform::ParentFolder(profile);
    if (!parent.empty()) platform::MakeFolders(parent);
    auto ini = std::make_shared<platform::IniProfile>(profile);
    // The text is fetched before the pointer is moved into SetAppProfile, which leaves ini empty.
    const std::string problem = ini->Problem();
    if (!problem.empty())
        std::cerr << "mavo-host: " << profile << ": the profile is ignored and not written (" << problem << ")\n";
    platform::SetAppProfile(std::move(ini));
    return true;
}

// Goes through options, site file, host set-up, calculation, output and save in that order. Each
// step returns its own status on failure, so a bad option or site file ends the run before
// SetUpHost makes a folder.
int Run(int argc, char** argv) {
    Options o;
    int status = ParseOptions(argc, argv, o);
    // Help returns 0 and must also stop here, hence the test for 0 or above and not for an error.
    if (status >= 0) return status;
    if (o.site.empty()) return SetUpHost(o) ? OpenPlainWindow() : kExitFailure;

    // The whole site is checked before anything is prepared or written.
    Site site;
    std::string error;
    if (!LoadSite(o.site, site, error)) {
        std::cerr << "mavo-host: " << o.site << ": " << error << "\n";
        return kExitUsage;
    }
    if (!SetUpHost(o)) return kExitFailure;

    if (!o.report && !o.json) {
        // The windows work on the site's own records, so the save below writes what they leave
        // there. A status other than kExitOk returns before the save.
        status = OpenWithWindow(site.array, site.conditions);
        if (status != kExitOk) return status;
    } else {
        std::string text;
        Json rows;
        // Called from RunMainDialog while the document lives. It therefore turns the document into
        // text or JSON at once and keeps no reference to it. If the dialog step is not reached,
        // text stays empty and rows stays null.
        HeadlessFrontEnd frontEnd(std::cerr, [&](CNVMoneyWork& doc) {
            if (o.json)
                rows = ComparisonRowsJson(doc, site.array);
            else
                text = ComparisonReport(doc);
        });
        {
            // The inner braces destroy the controller before the conditions are printed and saved.
            CNVHikakuController controller(frontEnd);
            controller.OpenSI(&site.array, &site.conditions);
        }
        if (!o.json) {
            std::cout << text;
        } else {
            Json out = Json::object();
            out["rows"] = rows;
            // Read after OpenSI, so these are the conditions handed back and not those of the
            // file.
            out["conditions"] = ConditionsToJson(site.conditions);
            // With the replace handler a byte that is not valid UTF-8 goes out as a replacement
            // character; the default handler would throw.
            std::cout << out.dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
        }
    }

    // The output is already printed at this point, so a failed save gives status 1 together with a
    // full report on stdout.
    if (o.save && !SaveSite(o.site, site, error)) {
        std::cerr << "mavo-host: " << o.site << ": " << error << "\n";
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace

// Only std::bad_alloc becomes an exit status; another exception would leave main and terminate the
// program.
int main(int argc, char** argv) {
    // Nothing is written once memory has run out: the site is saved last.
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        std::cerr << "mavo-host: out of memory; nothing was saved\n";
        return kExitFailure;
    }
}
