// The site file of the host: JSON whose keys are the record members' names.
//
//   { "m_strGenbaName": ..., "m_nPileKind": 0, "m_dNull": -1.0, "m_nNull": -1,
//     "piles": [ { "m_dOuterDiameter": 508.0, ... }, ... ],
//     "conditions": { "m_nSekisanKind": 0, "m_nSoilKind": [1, 2, 0, ...], ... } }
//
// A pile member that is missing or null takes the pile's null marker (given
// per pile, else per file, else -1); a conditions member that is missing
// takes the value a fresh document hands back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/breakdown.h"
#include "engine/pile_data.h"
#include "platform/core/files.h"

using Json = nlohmann::ordered_json;

struct Site {
    Json json;  // the file as read; --save updates it
    CNVPileDataArray array;
    std::vector<std::unique_ptr<CNVPileData>> piles;
    SekisanJouken conditions;
    platform::FileIdentity file;  // the file it was read from (LoadSite)
};

// The most piles a site may hold: a larger one is refused before anything
// is calculated (time and memory grow with every pile).
inline constexpr std::size_t kMaxSitePiles = 10000;

// The conditions a fresh document hands back.
SekisanJouken FreshConditions();

// Parses a site file's text. FALSE with a message naming the key (and the
// pile) on an unknown key, a value of the wrong type or out of range.
bool ParseSite(const std::string& text, Site& site, std::string& error);
bool LoadSite(const std::string& path, Site& site, std::string& error);

Json ConditionsToJson(const SekisanJouken& j);
Json ItemToJson(const CNVUtiwakeItem& item);
Json BreakdownToJson(const CNVCostBreakdown& bd);

// The site with the handed-back conditions and the computed pile values.
std::string SavedSiteText(Site& site);
// Writes SavedSiteText over the file the site was read from, atomically, and
// only while the path still names that very file: FALSE with the cause when
// it was edited, replaced or swapped for a link since, or when the write
// failed (the file is then as it was).
bool SaveSite(const std::string& path, Site& site, std::string& error);
