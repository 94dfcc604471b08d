/*
 * Turns site texts into sites and back through ParseSite and SavedSiteText, then runs the whole
 * host program on site files and checks its exit status, its output, its error text and the files
 * it leaves. The runs work in a TempDir, where the site copies, the profile and the app folder
 * with the price tables are looked for. Exit status 0 stands for a finished run, 2 for a refused
 * site, a usage error or a missing display, and 1 for a save that failed. Error texts are compared
 * by their start or by a contained part, so a case can stop before the end of the message.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "common/temp_dir.h"
#include "host_run.h"
#include "host/site_file.h"

using testing_support::ReadAll;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

bool Parse(const std::string& text, Site& site, std::string& error) { return ParseSite(text, site, error); }

// Returns the message of a text that must be refused. EXPECT_FALSE records a text that parses but
// lets the test go on, so the caller still compares whatever error holds at that point.
std::string ErrorOf(const std::string& text) {
    Site site;
    std::string error;
    EXPECT_FALSE(Parse(text, site, error)) << text;
    return error;
}

TEST(SiteFile, MissingAndNullMembersTakeThePilesMarkers) {
    Site site;
    std::string error;
    // The file's markers are -9.0 and -99, so a null or absent double becomes -9.0 and an integer
    // -99. A null within an array is replaced on its own: m_nOuterMaterial keeps its other four
    // values around the -99 at index 1.
    ASSERT_TRUE(Parse(R"({"m_dNull": -9.0, "m_nNull": -99, "m_nPileKind": 3, "m_strGenbaName": "現場",
        "piles": [ {"m_dOuterDiameter": 508, "m_dLength": null, "m_nOuterMaterial": [1, null, 0, 1, 1]},
                   {"m_dNull": -1.5, "m_nH": 300} ]})",
                      site, error))
        << error;
    ASSERT_EQ(site.array.GetSize(), 2);
    EXPECT_EQ(site.array.m_nPileKind, 3);
    EXPECT_EQ(site.array.m_strGenbaName, "現場");
    const CNVPileData& a = *site.array[0];
    EXPECT_EQ(a.m_dOuterDiameter, 508.0);
    EXPECT_EQ(a.m_dLength, -9.0);
    EXPECT_EQ(a.m_dSpacing, -9.0);
    EXPECT_EQ(a.m_nH, -99);
    EXPECT_EQ(a.m_nOuterMaterial[1], -99);
    EXPECT_EQ(a.m_nOuterMaterial[4], 1);
    EXPECT_EQ(a.m_dGradeQty[2], -9.0);
    const CNVPileData& b = *site.array[1];
    // The second pile names its own m_dNull, so its missing length becomes -1.5 and not -9.0. It
    // gives no m_nNull and keeps the file's -99, which shows that the two markers are inherited
    // apart from each other.
    EXPECT_EQ(b.m_dNull, -1.5);
    EXPECT_EQ(b.m_nNull, -99);
    EXPECT_EQ(b.m_dLength, -1.5);
    EXPECT_EQ(b.m_nH, 300);
}

TEST(SiteFile, MissingConditionsTakeAFreshDocumentsValues) {
    Site site;
    std::string error;
    ASSERT_TRUE(Parse(R"({"conditions": {"m_nSekisanKind": 0, "m_nSoilKind": [1,2,0,0,0,0,0,0,0,0]}})", site, error));
    SekisanJouken fresh = FreshConditions();
    EXPECT_EQ(site.conditions.m_nSekisanKind, 0);
    EXPECT_EQ(site.conditions.m_nSoilKind[1], 2);
    EXPECT_EQ(site.conditions.m_dSteelLength, fresh.m_dSteelLength);
    EXPECT_EQ(site.conditions.m_nKasetsuCost, fresh.m_nKasetsuCost);
    EXPECT_EQ(site.conditions.m_bOtherMethod, fresh.m_bOtherMethod);
    // Pins the default that gives the check for kind 0 its meaning: as a fresh document has 8, a 0
    // can have come from the text alone.
    EXPECT_EQ(fresh.m_nSekisanKind, 8);
}

TEST(SiteFile, BadInputNamesTheKeyAndThePile) {
    // The path in front of the colon counts piles and array elements from 0. The limits here
    // follow the type of the member: 2147483648 is one above the largest 32-bit int,
    // m_byGridColumn takes 0 to 255 and m_bCraneOnSite -128 to 127. Null is taken for a pile size
    // such as m_dLength, but not for m_dNull, which is the marker itself, nor for m_nRegion in the
    // conditions.
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"piles": [{}, {"m_dLenght": 1}]})", "piles[1].m_dLenght: unknown key"},
        {R"({"piles": [{"m_dLength": "12"}]})", "piles[0].m_dLength: expected a number"},
        {R"({"piles": [{"m_nH": 1.5}]})", "piles[0].m_nH: expected a whole number"},
        {R"({"piles": [{"m_nB": 2147483648}]})", "piles[0].m_nB: expected a whole number from -2147483648"},
        {R"({"piles": [{"m_byGridColumn": 256}]})", "piles[0].m_byGridColumn: expected a whole number from 0 to 255"},
        {R"({"piles": [{"m_dGradeQty": [1, 0, 0]}]})", "piles[0].m_dGradeQty: expected an array of 4 values"},
        {R"({"piles": [{"m_nOuterMaterial": [1, 0, "x", 0, 0]}]})", "piles[0].m_nOuterMaterial[2]: expected"},
        {R"({"piles": [{"m_dNull": null}]})", "piles[0].m_dNull: expected a number"},
        {R"({"piles": {}})", "piles: expected an array"},
        {R"({"piles": [3]})", "piles[0]: expected an object"},
        {R"({"m_nPileKind": "0"})", "m_nPileKind: expected a whole number"},
        {R"({"extra": 1})", "extra: unknown key"},
        {R"({"conditions": {"m_bCraneOnSite": 128}})",
         "conditions.m_bCraneOnSite: expected a whole number from -128 to 127"},
        {R"({"conditions": {"m_nRegion": null}})", "conditions.m_nRegion: expected a whole number"},
        {R"({"conditions": {"m_strMemo": 5}})", "conditions.m_strMemo: expected a text"},
        {R"({"conditions": {"m_bMaterial": [1,1,1,1,1,1,1,0,0,0,0,-1]}})",
         "conditions.m_bMaterial[11]: expected a whole number from 0 to 255"},
        {R"({"conditions": {"m_nSoilKind": [1]}})", "conditions.m_nSoilKind: expected an array of 10 values"},
        {R"({"conditions": {"m_nSpare": 1}})", "conditions.m_nSpare: unknown key"},
        {R"([1, 2])", "the site must be a JSON object"},
        {R"({"piles": [)", "not a JSON document"},
    };
    // rfind with position 0 finds the text at the very start or not at all, so a result of 0 means
    // that the message begins with the expected words.
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.text).rfind(c.error, 0), 0u) << ErrorOf(c.text);
}

// Text the parser refuses says where, and a key given twice is refused
// (the parser would keep the last one silently).
TEST(SiteFile, RefusedTextSaysWhere) {
    // Builds a text of the given depth. The outer object is the first level, so the loops add
    // levels - 1 openings and closings. With 33 levels and brackets, the 15 characters of the
    // prefix are followed by 32 brackets, and the last one stands at column 15 + 32 = 47. The
    // object opening has six characters, so there the same level opens at column 15 + 31 * 6 + 1 =
    // 202.
    auto nested = [](int levels, const std::string& open, const std::string& close) {
        std::string s = R"({"m_strBikou": )";
        for (int i = 1; i < levels; ++i) s += open;
        for (int i = 1; i < levels; ++i) s += close;
        return s + "}";
    };
    // Columns count characters from 1, not bytes: in the 現場 case the closing quote of "x" is
    // character 23 but byte 27 in UTF-8. An end of input is reported one past the last character,
    // so the text of 11 characters gives column 12. A duplicate key is reported at the opening
    // quote of its second use, even when both values are equal, and the path shows the key
    // unescaped.
    struct Case {
        std::string text, error;
    } cases[] = {
        {"{\n  \"piles\": [\n    {\"m_dLength\": tru}\n  ]\n}",
         "not a JSON document: line 3, column 22: syntax error while parsing value - invalid literal"},
        {R"({"piles": [)", "not a JSON document: line 1, column 12: syntax error while parsing value - unexpected end"},
        {"{\"m_strBikou\": \"現場\" \"x\"}",
         "not a JSON document: line 1, column 23: syntax error while parsing object"},
        {"", "not a JSON document: line 1, column 1: syntax error while parsing value - unexpected end of input"},
        {R"({"m_nPileKind": 0, "m_nPileKind": 4})", "m_nPileKind: duplicate key, line 1, column 20"},
        {"{\"piles\": [{}, {\"m_dLength\": 1,\n \"m_dLength\": 2}]}",
         "piles[1].m_dLength: duplicate key, line 2, column 2"},
        {R"({"conditions": {"m_nRegion": 1, "m_nRegion": 1}})",
         "conditions.m_nRegion: duplicate key, line 1, column 33"},
        {R"({"m_strBikou": {"a": [0, {"\"b\\": 1, "b": 2, "\"b\\": 3}]}})",
         R"(m_strBikou.a[1]."b\: duplicate key, line 1, column 47)"},
        {nested(32, "[", "]"), "m_strBikou: expected a text"},  // deep, but the parser may read it
        {nested(33, "[", "]"), "line 1, column 47: nested more than 32 levels deep"},
        {nested(33, R"({"k": )", "}"), "line 1, column 202: nested more than 32 levels deep"},
        {nested(60000, "[", "]"), "line 1, column 47: nested more than 32 levels deep"},
    };
    // The text of 60000 levels gives the same column as the one of 33, so the refusal names the
    // first opening over the limit, however deep the rest goes. It also comes ahead of the syntax
    // error that the empty innermost value of the object text would give.
    for (const Case& c : cases) {
        const std::string error = ErrorOf(c.text);
        // The text is cut to 80 bytes in a failure message because the longest case has about
        // 120000 characters.
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.text.substr(0, 80);
    }
}

TEST(SiteFile, SavedTextCarriesTheResultsAndReadsBack) {
    Site site;
    std::string error;
    ASSERT_TRUE(Parse(R"({"m_strBikou": "残す", "piles": [{"m_dLength": 10, "m_dSpacing": 2}]})", site, error));
    // Nothing is calculated in this test, so the results are set by hand on the parsed site. The
    // saved text has to carry them next to the input.
    site.array[0]->m_dDrillLength = 11.5;
    site.array[0]->m_dMassOuter = 1.234;
    site.array[0]->m_bPrint = 1;
    site.conditions.m_strMemo = "戻り";
    // 200 is above the 127 of a signed byte, so it shows that the element goes out and comes back
    // unsigned. ParseSite takes it because it checks against the type, while the host program's
    // own check allows 0 or 1 here.
    site.conditions.m_bMaterial[8] = 200;
    std::string text = SavedSiteText(site);
    Site again;
    ASSERT_TRUE(Parse(text, again, error)) << error;
    EXPECT_EQ(again.array.m_strBikou, "残す");
    EXPECT_EQ(again.array[0]->m_dDrillLength, 11.5);
    EXPECT_EQ(again.array[0]->m_dMassOuter, 1.234);
    EXPECT_EQ(again.array[0]->m_bPrint, 1);
    EXPECT_EQ(again.array[0]->m_dLength, 10.0);
    EXPECT_EQ(again.conditions.m_strMemo, "戻り");
    EXPECT_EQ(again.conditions.m_bMaterial[8], 200);
}

TEST(HostProgram, ReportsEverySampleSite) {
    for (const char* name : {"single_pipe", "h_section", "pipe_with_h", "double_pipe", "rc_shaft"}) {
        // A folder for each site lets the run start without an app folder, so the price table
        // found at the end was put there by that run.
        TempDir dir;
        HostRun r = Host(std::string("--report \"") + MAVO_EXAMPLES + "/" + name + ".json\"", dir);
        EXPECT_EQ(r.status, 0) << name << r.err;
        EXPECT_NE(r.out.find("概算工費 (千円/本)"), std::string::npos) << name;
        EXPECT_TRUE(r.err.empty()) << name << r.err;
        EXPECT_TRUE(fs::exists(dir.Sub("app/Mavo/TANKA/初期単価/Koukan14.tnk")));
    }
}

TEST(HostProgram, JsonAndSave) {
    TempDir dir;
    const std::string site = dir.Sub("site.json");
    // --save rewrites the site file, so the run gets a copy and the sample stays as it is.
    fs::copy_file(std::string(MAVO_EXAMPLES) + "/h_section.json", site);
    HostRun r = Host("--report --json --save \"" + site + "\"", dir);
    ASSERT_EQ(r.status, 0) << r.err;
    Json out = Json::parse(r.out);
    ASSERT_EQ(out["rows"].size(), 4u);
    EXPECT_EQ(out["rows"][0]["m_strTitle"], "簡易積算");
    EXPECT_GT(out["rows"][0]["m_nCostPerPile"].get<int>(), 0);
    EXPECT_EQ(out["rows"][0]["lines"].back()["m_strName"], "計");
    EXPECT_EQ(out["conditions"]["m_nSekisanKind"], 0);
    auto bytes = ReadAll(site);
    Json saved = Json::parse(std::string(bytes.begin(), bytes.end()));
    // These values are read from the file and not from the output, since --save has to write the
    // calculated members back as well.
    EXPECT_EQ(saved["piles"][0]["m_dDrillLength"], 10.0);
    EXPECT_EQ(saved["conditions"]["m_dLayerBottom"], 25.0);
}

// --save through a symbolic link writes the file it leads to and keeps the
// link; a site file with a second hard link is not split: the save fails.
TEST(HostProgram, SaveThroughLinks) {
    TempDir dir;
    const std::string site = dir.Sub("site.json"), link = dir.Sub("link.json");
    fs::copy_file(std::string(MAVO_EXAMPLES) + "/h_section.json", site);
    // A relative target is resolved from the folder of the link, so this leads to the site.json
    // beside it.
    fs::create_symlink("site.json", link);
    HostRun r = Host("--report --save \"" + link + "\"", dir);
    ASSERT_EQ(r.status, 0) << r.err;
    // A save that put a new file in place of the link would leave a regular file here, and
    // site.json, which is read next, would lack the results.
    EXPECT_TRUE(fs::is_symlink(link));
    auto bytes = ReadAll(site);
    EXPECT_EQ(Json::parse(std::string(bytes.begin(), bytes.end()))["piles"][0]["m_dDrillLength"], 10.0);

    fs::create_hard_link(site, dir.Sub("second.json"));
    // copy_file writes into the existing file, so both names show the plain sample again. Without
    // this reset site.json would still hold the results of the first save, and a second save that
    // wrongly went through could leave the same bytes and pass unnoticed.
    fs::copy_file(std::string(MAVO_EXAMPLES) + "/h_section.json", site, fs::copy_options::overwrite_existing);
    const auto before = ReadAll(site);
    r = Host("--report --save \"" + site + "\"", dir);
    // The status is 1 and not 2 because the site itself was accepted and just the writing failed.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot write the site file: the file has a second hard link"), std::string::npos) << r.err;
    EXPECT_EQ(ReadAll(site), before);
    EXPECT_EQ(ReadAll(dir.Sub("second.json")), before);
}

using SiteEdits = std::vector<std::pair<const char*, Json>>;

// A sample site with some members changed, in a folder of its own.
std::string EditedSample(const char* sample, const SiteEdits& edits, const TempDir& dir) {
    auto bytes = ReadAll(std::string(MAVO_EXAMPLES) + "/" + sample + ".json");
    Json site = Json::parse(std::string(bytes.begin(), bytes.end()));
    // The key is a JSON pointer such as /piles/0/m_dGradeQty/1, with indexes from 0. Assigning
    // through it replaces the value in place, or adds a member that the sample lacks.
    for (const auto& [at, value] : edits) site[Json::json_pointer(at)] = value;
    // The stream is a temporary that closes at the end of the statement, so the whole text is
    // written out before the program opens the file.
    std::ofstream(dir.Sub("site.json")) << site.dump();
    return dir.Sub("site.json");
}

// A value that the wizard could not store, or a pile size no pile can have,
// is refused before anything is calculated or written: the key, the pile and
// the range, exit status 2.
TEST(HostProgram, ImpossibleValuesAreRefusedWithTheKeyThePileAndTheRange) {
    // The limit is 255 characters, not bytes. 256 times あ is one character too many, and the
    // message must say 256 although the text takes 768 bytes in UTF-8.
    const Json memo256 = [] {
        std::string m;
        for (int i = 0; i < 256; ++i) m += "あ";
        return Json(m);
    }();
    // Some limits depend on other members. A diameter of 150 needs a thickness below 75, so 80 is
    // refused although it lies within 1 to 100. The half itself is refused too, as with m_dT2 50
    // at m_nH 100. A layer must lie at least 0.01 below the one above it, which is why 4.5 is
    // refused with a least depth of 4.51. The plain range comes first: m_dT1 260 gets the message
    // for 1 to 100 although it also exceeds m_nB 250.
    struct Case {
        const char* sample;
        SiteEdits edits;
        const char* error;
    } cases[] = {
        {"single_pipe",
         {{"/conditions/m_nKasetsuCost", -2}},
         "conditions.m_nKasetsuCost: expected a whole number from 0 to 999999999 yen or -1 (not entered), got -2"},
        {"single_pipe",
         {{"/piles/2/m_dUnitMassOuter", 0.0}},
         "piles[2].m_dUnitMassOuter: expected a number from 1 to 10000 kg/m or -1 (null marker), got 0"},
        {"single_pipe", {{"/piles/0/m_dLength", 1e-9}}, "piles[0].m_dLength: expected a number from 1 to 100 m"},
        {"single_pipe", {{"/piles/1/m_dHeadDepth", -5.0}}, "piles[1].m_dHeadDepth: expected a number from 0 to 100 m"},
        {"single_pipe", {{"/piles/1/m_dHeadDepth", 1e300}}, "piles[1].m_dHeadDepth: expected a number from 0 to 100 m"},
        {"single_pipe",
         {{"/conditions/m_dHoursPerDay", 1e300}},
         "conditions.m_dHoursPerDay: expected a number from 0.1 to 24 h or -1 (not entered), got 1e+300"},
        // the wizard's other edits, lists and radio groups
        {"single_pipe",
         {{"/conditions/m_nSekisanKind", 5}},
         "conditions.m_nSekisanKind: expected 0, 8, 9 or 10, got 5"},
        {"single_pipe",
         {{"/conditions/m_strMemo", memo256}},
         "conditions.m_strMemo: expected a text of at most 255 characters, got 256 characters"},
        {"single_pipe",
         {{"/conditions/m_nSoilKind/3", 11}},
         "conditions.m_nSoilKind[3]: expected a whole number from 1 to 10"},
        {"single_pipe",
         {{"/conditions/m_dLayerDepth/1", 4.5}},
         "conditions.m_dLayerDepth[1]: expected a number from 4.51 to 999.99 m or -1 (no layer), got 4.5"},
        {"single_pipe",
         {{"/conditions/m_dLayerDepth/0", 0.0}},
         "conditions.m_dLayerDepth[0]: expected a number from 0.01"},
        {"h_section",
         {{"/conditions/m_dSteelLength", 0.0}},
         "conditions.m_dSteelLength: expected a number from 1 to 99.99 m or -1 (not entered), got 0"},
        {"single_pipe",
         {{"/conditions/m_nRegion", INT_MIN}},
         "conditions.m_nRegion: expected a whole number from 1 to 12"},
        {"single_pipe", {{"/conditions/m_nRegion", 300}}, "conditions.m_nRegion: expected a whole number from 1 to 12"},
        {"single_pipe", {{"/conditions/m_nFilling", 2}}, "conditions.m_nFilling: expected 0 or 1, got 2"},
        {"single_pipe", {{"/conditions/m_nJointType", -1}}, "conditions.m_nJointType: expected 0 or 1, got -1"},
        {"single_pipe",
         {{"/conditions/m_dRodLength", 100.0}},
         "conditions.m_dRodLength: expected a number from 0.1 to 99.9 m"},
        {"single_pipe",
         {{"/conditions/m_byJointCount2", 100}},
         "conditions.m_byJointCount2: expected a whole number from 0 to 99"},
        {"single_pipe",
         {{"/conditions/m_nMachineSelect", 3}},
         "conditions.m_nMachineSelect: expected a whole number from 1 to 2"},
        {"rc_shaft",
         {{"/conditions/m_nLinerThickness", 8}},
         "conditions.m_nLinerThickness: expected a whole number from 1 to 7"},
        {"single_pipe", {{"/conditions/m_bMaterial/6", 2}}, "conditions.m_bMaterial[6]: expected 0 or 1, got 2"},
        {"single_pipe", {{"/conditions/m_bCraneOnSite", -1}}, "conditions.m_bCraneOnSite: expected 0 or 1, got -1"},
        // pile sizes
        {"single_pipe",
         {{"/piles/3/m_dOuterDiameter", -508.0}},
         "piles[3].m_dOuterDiameter: expected a number from 50 to 10000 mm"},
        {"single_pipe",
         {{"/piles/0/m_dOuterThickness", 203.2}},
         "piles[0].m_dOuterThickness: expected a number from 1 to 100 mm"},
        {"single_pipe",
         {{"/piles/0/m_dOuterDiameter", 150.0}, {"/piles/0/m_dOuterThickness", 80.0}},
         "piles[0].m_dOuterThickness: expected a number below half of m_dOuterDiameter (75), got 80"},
        {"double_pipe",
         {{"/piles/1/m_dInnerDiameter", 780.0}},
         "piles[1].m_dInnerDiameter: expected a number up to the bore of the outer pipe (772), got 780"},
        {"h_section", {{"/piles/0/m_dT2", 125.0}}, "piles[0].m_dT2: expected a number from 1 to 100 mm"},
        {"h_section",
         {{"/piles/0/m_nH", 100}, {"/piles/0/m_dT2", 50.0}},
         "piles[0].m_dT2: expected a number below half of m_nH (50), got 50"},
        {"h_section",
         {{"/piles/0/m_dT1", 260.0}, {"/piles/0/m_nB", 250}},
         "piles[0].m_dT1: expected a number from 1 to 100"},
        {"h_section",
         {{"/piles/0/m_nB", -300}},
         "piles[0].m_nB: expected a whole number from 50 to 2000 mm or -1 (null marker)"},
        {"single_pipe",
         {{"/piles/0/m_dVolumeOuter", -0.02}},
         "piles[0].m_dVolumeOuter: expected a number from 0.0001 to 50 m3/m"},
        {"single_pipe",
         {{"/piles/0/m_dGradeQty/1", -2.0}},
         "piles[0].m_dGradeQty[1]: expected a number from 0 to 10000"},
        {"single_pipe", {{"/piles/0/m_dSpacing", 0.0}}, "piles[0].m_dSpacing: expected a number from 0.1 to 100 m"},
        {"rc_shaft", {{"/piles/2/m_dRebarMass", 0.0}}, "piles[2].m_dRebarMass: expected a number from 0.001 to 5000 t"},
        // another marker makes -1 a value like any other
        {"single_pipe",
         {{"/m_dNull", -9.0}, {"/piles/0/m_dUnitMassOuter", -1.0}},
         "piles[0].m_dUnitMassOuter: expected a number from 1 to 10000 kg/m or -9 (null marker), got -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        TempDir dir;
        const std::string site = EditedSample(c.sample, c.edits, dir);
        // The bytes are taken before the run because --save names this same file as its target.
        const auto before = ReadAll(site);
        HostRun r = Host("--report --save \"" + site + "\"", dir);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(site + ": " + c.error), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
        EXPECT_EQ(ReadAll(site), before);
        // A run that gets past the checks creates the app folder with the price tables, so its
        // absence shows that the refusal came before that step.
        EXPECT_FALSE(fs::exists(dir.Sub("app")));
    }
}

// The ends of every range, the markers and the host's null marker in place
// of any size are taken (a missing size leaves its pile unpriced).
TEST(HostProgram, RangeEndsAndMarkersAreTaken) {
    // m_nRegion 0 and m_byJointCount2 -1 lie outside the 1 to 12 and 0 to 99 of the refusal
    // messages and are taken as markers. In the fifth set two sizes are null, which reading turns
    // into the marker, and m_dUnitMassOuter gives -1 outright. In the last set the marker is -9,
    // so -9 passes for a length and a head depth whose least values are otherwise 1 and 0.
    const SiteEdits cases[] = {
        {{"/conditions/m_nKasetsuCost", -1},
         {"/conditions/m_dSteelLength", -1.0},
         {"/conditions/m_dRodLength", 99.9},
         {"/conditions/m_dHoursPerDay", 24.0},
         {"/conditions/m_byJointCount1", 99},
         {"/conditions/m_byJointCount2", -1}},
        {{"/conditions/m_nKasetsuCost", 0},
         {"/conditions/m_dSteelLength", 99.99},
         {"/conditions/m_dHoursPerDay", 0.1},
         {"/conditions/m_nRegion", 0},
         {"/conditions/m_nMachineSelect", 2},
         {"/conditions/m_nSoilKind/9", 10}},
        // each layer 0.01 below the one above, as the grid allows
        {{"/conditions/m_dLayerDepth/0", 0.01},
         {"/conditions/m_dLayerDepth/1", 0.02},
         {"/conditions/m_dLayerDepth/2", 4.51},
         {"/conditions/m_dLayerDepth/3", 4.52},
         {"/conditions/m_dLayerDepth/5", 1.0},
         {"/conditions/m_dLayerDepth/9", 999.99}},
        {{"/piles/0/m_dLength", 1.0},
         {"/piles/1/m_dLength", 100.0},
         {"/piles/0/m_dHeadDepth", 100.0},
         {"/piles/2/m_dHeadDepth", 0.0},
         {"/piles/3/m_dOuterDiameter", 10000.0}},
        {{"/piles/0/m_dLength", nullptr}, {"/piles/1/m_dUnitMassOuter", -1.0}, {"/piles/2/m_dOuterThickness", nullptr}},
        {{"/m_dNull", -9.0}, {"/piles/0/m_dLength", -9.0}, {"/piles/1/m_dHeadDepth", -9.0}},
    };
    for (const SiteEdits& edits : cases) {
        // The sets have no names, so the trace prints the edits themselves as JSON to tell which
        // one failed.
        SCOPED_TRACE(Json(edits).dump());
        TempDir dir;
        HostRun r = Host("--report \"" + EditedSample("single_pipe", edits, dir) + "\"", dir);
        // A pile left without a price is no error: the status stays 0 and nothing goes to the
        // error output.
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(r.err.empty()) << r.err;
    }
}

// A pile kind no pile has is not a condition of the wizard: the piles are
// listed, unpriced, and no line has a negative amount.
TEST(HostProgram, AnUnknownPileKindLeavesEveryPileUnpriced) {
    TempDir dir;
    // piles without site joints, so the welding line is priced
    const SiteEdits edits = {{"/m_nPileKind", 7}, {"/conditions/m_dSteelLength", 30.0}};
    HostRun r = Host("--report --json \"" + EditedSample("single_pipe", edits, dir) + "\"", dir);
    ASSERT_EQ(r.status, 0) << r.err;
    Json out = Json::parse(r.out);
    std::set<int> listed;
    for (const Json& row : out["rows"]) {
        // Rows marked twin are left out, and sitePile goes into a set, so a pile that still has
        // more than one row counts once.
        if (row["twin"].get<bool>()) continue;
        listed.insert(row["sitePile"].get<int>());
        // -1 stands for no amount, so it is the lowest value allowed. A calculation that used the
        // marker as if it were a number could fall below it, for example -1 times a quantity of
        // 12.
        for (const Json& line : row["lines"]) EXPECT_GE(line["m_nAmount"].get<int>(), -1) << line.dump();
        EXPECT_EQ(row["m_nCostPerPile"].get<int>(), -1);
    }
    // The sample has four piles, and all of them must be listed though none has a price.
    EXPECT_EQ(listed.size(), 4u);
}

TEST(HostProgram, ABadSiteWritesNothing) {
    // The prefix has 10 characters and the object is the first level, so the 32nd bracket opens
    // level 33 at column 10 + 32 = 42.
    const std::string deep = R"({"piles": )" + std::string(60000, '[') + std::string(60000, ']') + "}";
    // Two of the errors end in a line break, which pins the end of the message as well as its
    // words.
    struct Case {
        std::string text, error;
    } cases[] = {
        {R"({"piles": [{"m_dLength": 12}, {"m_dSpacing": true}]})", "piles[1].m_dSpacing: expected a number"},
        {deep, ": line 1, column 42: nested more than 32 levels deep\n"},
        {R"({"m_nPileKind": 0, "m_nPileKind": 4})", ": m_nPileKind: duplicate key, line 1, column 20\n"},
        {"{\n\"piles\": [}", ": not a JSON document: line 2, column 11: syntax error"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string site = dir.Sub("bad.json");
        std::ofstream(site) << c.text;
        HostRun r = Host("--report --save \"" + site + "\"", dir);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
        auto now = ReadAll(site);
        // The run was asked to save, so the text is compared byte for byte to show that a refused
        // site is not rewritten.
        EXPECT_EQ(std::string(now.begin(), now.end()), c.text);
        EXPECT_FALSE(fs::exists(dir.Sub("app")));
        EXPECT_FALSE(fs::exists(dir.Sub("profile.ini")));
    }
}

// A pipe (or another special file) as the site file, the profile or a table
// file never holds the program up: a site file is refused, a profile or a
// table gives its defaults; none is replaced.
TEST(HostProgram, PipesNeverHoldItUp) {
    const std::string example = std::string(MAVO_EXAMPLES) + "/single_pipe.json";
    // Opening a pipe for reading normally waits for a writer, and no writer is started here, so a
    // program that simply opened it would not return. The time is printed but not checked; a hang
    // shows itself as a test that does not end.
    auto timed = [](const std::string& args, const TempDir& dir) {
        const auto start = std::chrono::steady_clock::now();
        HostRun r = Host(args, dir);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        std::cout << "[ time     ] " << args.substr(0, 20) << ": " << ms.count() << " ms\n";
        return r;
    };
    {
        TempDir dir;
        const std::string site = dir.Sub("site.json");
        // The owner may read and write the pipe, so the refusal comes from the kind of file and
        // not from a missing permission.
        ASSERT_EQ(::mkfifo(site.c_str(), 0600), 0);
        // The run is repeated with --save because that option also has the file as its target, and
        // the pipe must still be there after both runs.
        for (const char* options : {"--report ", "--report --save "}) {
            HostRun r = timed(options + site, dir);
            EXPECT_EQ(r.status, 2) << options;
            EXPECT_NE(r.err.find(site + ": not a regular file"), std::string::npos) << r.err;
        }
        EXPECT_TRUE(fs::is_fifo(site));
    }
    {
        TempDir dir;
        ASSERT_EQ(::mkfifo(dir.Sub("profile.ini").c_str(), 0600), 0);
        HostRun r = timed("--report " + example, dir);
        EXPECT_EQ(r.status, 0) << r.err;
        // The price folder named in the report is the default one under app, which shows that the
        // run went on without a profile it could read.
        EXPECT_NE(r.out.find("単価: " + dir.Sub("app/Mavo/TANKA/初期単価")), std::string::npos) << r.out;
        EXPECT_TRUE(fs::is_fifo(dir.Sub("profile.ini")));
    }
    {
        TempDir dir;
        // This first run creates the table files. Without it there would be no app folder to hold
        // the pipes that take their place.
        ASSERT_EQ(Host("--report " + example, dir).status, 0);
        const std::string tables[] = {dir.Sub("app/Mavo/TANKA/初期単価/Koukan14.tnk"), dir.Sub("app/Mavo/BH14.bgk"),
                                      dir.Sub("app/Mavo/MBORING14.BUK")};
        for (const std::string& table : tables) {
            // mkfifo fails when the name already exists, so the table has to be removed first.
            fs::remove(table);
            ASSERT_EQ(::mkfifo(table.c_str(), 0600), 0) << table;
        }
        HostRun r = timed("--report " + example, dir);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("概算工費 (千円/本)"), std::string::npos);
        for (const std::string& table : tables) EXPECT_TRUE(fs::is_fifo(table)) << table;
    }
}

TEST(HostProgram, UsageErrors) {
    TempDir dir;
    EXPECT_EQ(Host("--report", dir).status, 2);  // an output option needs a site
    HostRun plain = Host("", dir);               // the window path, without a display
    EXPECT_EQ(plain.status, 2);
    EXPECT_NE(plain.err.find("no display"), std::string::npos) << plain.err;
    // A second output option does not make up for the missing site path.
    EXPECT_EQ(Host("--report --json", dir).status, 2);
    EXPECT_EQ(Host("--frobnicate x.json", dir).status, 2);
    // A path that leads to no file ends with the same status as a site that is refused.
    EXPECT_EQ(Host("--report " + dir.Sub("missing.json"), dir).status, 2);
    HostRun help = Host("--help", dir);
    // Help that was asked for counts as success, so its text is looked for in the normal output.
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--app-dir"), std::string::npos);
}

// The window path needs a display: without one the program says so and
// writes nothing, with or without a site.
TEST(HostProgram, WindowsWithoutADisplay) {
    TempDir dir;
    const std::string site = dir.Sub("site.json");
    fs::copy_file(std::string(MAVO_EXAMPLES) + "/single_pipe.json", site);
    const auto before = ReadAll(site);
    // --save without --report still takes the window path, here with a site; the empty string
    // starts the program without one.
    for (const std::string& args : {std::string("--save \"") + site + "\"", std::string()}) {
        HostRun r = Host(args, dir);
        EXPECT_EQ(r.status, 2) << args << r.err;
        // The message has to name --report, the option that gives results without a display.
        EXPECT_NE(r.err.find("--report"), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
    // The first run was given --save, so unchanged bytes show that the missing display ends it
    // before the site is written.
    EXPECT_EQ(ReadAll(site), before);
}

}  // namespace
