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

std::string ErrorOf(const std::string& text) {
    Site site;
    std::string error;
    EXPECT_FALSE(Parse(text, site, error)) << text;
    return error;
}

TEST(SiteFile, MissingAndNullMembersTakeThePilesMarkers) {
    Site site;
    std::string error;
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
    EXPECT_EQ(fresh.m_nSekisanKind, 8);
}

TEST(SiteFile, BadInputNamesTheKeyAndThePile) {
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
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.text).rfind(c.error, 0), 0u) << ErrorOf(c.text);
}

// Text the parser refuses says where, and a key given twice is refused
// (the parser would keep the last one silently).
TEST(SiteFile, RefusedTextSaysWhere) {
    auto nested = [](int levels, const std::string& open, const std::string& close) {
        std::string s = R"({"m_strBikou": )";
        for (int i = 1; i < levels; ++i) s += open;
        for (int i = 1; i < levels; ++i) s += close;
        return s + "}";
    };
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
    for (const Case& c : cases) {
        const std::string error = ErrorOf(c.text);
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.text.substr(0, 80);
    }
}

TEST(SiteFile, SavedTextCarriesTheResultsAndReadsBack) {
    Site site;
    std::string error;
    ASSERT_TRUE(Parse(R"({"m_strBikou": "残す", "piles": [{"m_dLength": 10, "m_dSpacing": 2}]})", site, error));
    site.array[0]->m_dDrillLength = 11.5;
    site.array[0]->m_dMassOuter = 1.234;
    site.array[0]->m_bPrint = 1;
    site.conditions.m_strMemo = "戻り";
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
    EXPECT_EQ(saved["piles"][0]["m_dDrillLength"], 10.0);
    EXPECT_EQ(saved["conditions"]["m_dLayerBottom"], 25.0);
}

// --save through a symbolic link writes the file it leads to and keeps the
// link; a site file with a second hard link is not split: the save fails.
TEST(HostProgram, SaveThroughLinks) {
    TempDir dir;
    const std::string site = dir.Sub("site.json"), link = dir.Sub("link.json");
    fs::copy_file(std::string(MAVO_EXAMPLES) + "/h_section.json", site);
    fs::create_symlink("site.json", link);
    HostRun r = Host("--report --save \"" + link + "\"", dir);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_symlink(link));
    auto bytes = ReadAll(site);
    EXPECT_EQ(Json::parse(std::string(bytes.begin(), bytes.end()))["piles"][0]["m_dDrillLength"], 10.0);

    fs::create_hard_link(site, dir.Sub("second.json"));
    fs::copy_file(std::string(MAVO_EXAMPLES) + "/h_section.json", site, fs::copy_options::overwrite_existing);
    const auto before = ReadAll(site);
    r = Host("--report --save \"" + site + "\"", dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot write the site file: the file has a second hard link"), std::string::npos) << r.err;
    EXPECT_EQ(ReadAll(site), before);
    EXPECT_EQ(ReadAll(dir.Sub("second.json")), before);
}

// The program accepts a site with values no pile can have; the piles that
// hold them are listed, unpriced, and no line has a negative amount.
TEST(HostProgram, ImpossibleValuesLeaveThePileUnpriced) {
    using Edits = std::vector<std::pair<const char*, Json>>;
    struct Case {
        const char* what;
        const char* sample;
        Edits edits;
        bool everyPile;  // a condition: no pile is priced
    } cases[] = {
        {"pile length 0", "single_pipe", {{"/piles/0/m_dLength", 0.0}}, false},
        {"unit mass", "single_pipe", {{"/piles/0/m_dUnitMassOuter", -229.0}}, false},
        {"volume", "single_pipe", {{"/piles/0/m_dVolumeOuter", -0.02}}, false},
        {"grade quantity", "single_pipe", {{"/piles/0/m_dGradeQty/1", -2.0}}, false},
        {"web thickness", "h_section", {{"/piles/0/m_dT1", -9.0}}, false},
        // piles without site joints, so the welding line is priced
        {"pile kind", "single_pipe", {{"/m_nPileKind", 7}, {"/conditions/m_dSteelLength", 30.0}}, true},
        {"filling", "single_pipe", {{"/conditions/m_nFilling", 2}, {"/conditions/m_nSekisanKind", 8}}, true},
        {"joint type", "single_pipe", {{"/conditions/m_nJointType", 2}, {"/conditions/m_nSekisanKind", 9}}, true},
        {"steel length", "h_section", {{"/conditions/m_dSteelLength", 0.0}}, true},
        // a region the list does not hold prices no steel, as "not set" does
        {"region", "single_pipe", {{"/conditions/m_nRegion", INT_MIN}}, true},
        {"region", "single_pipe", {{"/conditions/m_nRegion", 300}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto bytes = ReadAll(std::string(MAVO_EXAMPLES) + "/" + c.sample + ".json");
        Json site = Json::parse(std::string(bytes.begin(), bytes.end()));
        for (const auto& [at, value] : c.edits) site[Json::json_pointer(at)] = value;
        TempDir dir;
        std::ofstream(dir.Sub("site.json")) << site.dump();
        HostRun r = Host("--report --json \"" + dir.Sub("site.json") + "\"", dir);
        ASSERT_EQ(r.status, 0) << r.err;
        Json out = Json::parse(r.out);
        std::set<int> listed;
        for (const Json& row : out["rows"]) {
            if (row["twin"].get<bool>()) continue;
            int pile = row["sitePile"].get<int>();
            listed.insert(pile);
            for (const Json& line : row["lines"]) EXPECT_GE(line["m_nAmount"].get<int>(), -1) << line.dump();
            bool unpriced = pile == 0 || c.everyPile;
            EXPECT_EQ(row["m_nCostPerPile"].get<int>() == -1, unpriced) << "pile " << pile;
        }
        EXPECT_EQ(listed.size(), site["piles"].size());
    }
}

TEST(HostProgram, ABadSiteWritesNothing) {
    const std::string deep = R"({"piles": )" + std::string(60000, '[') + std::string(60000, ']') + "}";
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
        ASSERT_EQ(::mkfifo(site.c_str(), 0600), 0);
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
        EXPECT_NE(r.out.find("単価: " + dir.Sub("app/Mavo/TANKA/初期単価")), std::string::npos) << r.out;
        EXPECT_TRUE(fs::is_fifo(dir.Sub("profile.ini")));
    }
    {
        TempDir dir;
        ASSERT_EQ(Host("--report " + example, dir).status, 0);
        const std::string tables[] = {dir.Sub("app/Mavo/TANKA/初期単価/Koukan14.tnk"), dir.Sub("app/Mavo/BH14.bgk"),
                                      dir.Sub("app/Mavo/MBORING14.BUK")};
        for (const std::string& table : tables) {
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
    EXPECT_EQ(Host("--report --json", dir).status, 2);
    EXPECT_EQ(Host("--frobnicate x.json", dir).status, 2);
    EXPECT_EQ(Host("--report " + dir.Sub("missing.json"), dir).status, 2);
    HostRun help = Host("--help", dir);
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
    for (const std::string& args : {std::string("--save \"") + site + "\"", std::string()}) {
        HostRun r = Host(args, dir);
        EXPECT_EQ(r.status, 2) << args << r.err;
        EXPECT_NE(r.err.find("--report"), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
    EXPECT_EQ(ReadAll(site), before);
}

}  // namespace
