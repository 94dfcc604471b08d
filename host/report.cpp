/*
 * Turns a calculated document into a text table for a terminal or into JSON rows. Both forms walk
 * the breakdowns by display row through GetSortedBreakdown, so they follow the document's sorting
 * and not the order of its piles. The text form gathers all cells first, because a column's width
 * is known only when its widest cell is, and then pads with DisplayWidth. The JSON form nests each
 * row's breakdown lines and their detail sheets, and links the row back to the pile of the site
 * file.
 */
#include "host/report.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <vector>

#include "ui/core/comparison_table.h"

namespace {

const char* PileKindName(int kind) {
    switch (kind) {
    case kPileSinglePipe: return "単鋼管";
    case kPileHSection: return "H形鋼";
    case kPilePipeWithH: return "鋼管+H形鋼";
    case kPileDoublePipe: return "二重鋼管";
    case kPileRcShaft: return "RC杭";
    default: return "(不明)";
    }
}

// Decodes one UTF-8 sequence; invalid bytes count as one narrow character.
char32_t NextCodePoint(const std::string& s, std::size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // The last byte of the sequence would lie past the end. One byte is consumed and counted as
    // narrow, so i still moves forward and the loop in DisplayWidth ends.
    if (extra > 0 && i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return U'?';
    }
    // The mask drops the length bits of the lead byte. For E5 8D 98 extra is 2 and the mask 0x0F,
    // which leaves 5; the next bytes make it 0x14D and then 0x5358, the character 単.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    ++i;
    for (int k = 0; k < extra; ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return cp;
}

// The range from FF00 stops at FF60 because the half-width katakana that follow take one column.
bool Wide(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

// The width is in terminal columns, not bytes: "単鋼管" has 9 bytes but 6 columns, so a width of 10
// adds 4 spaces. Text wider than the column comes back unchanged; without the max a negative
// difference would become a huge size.
std::string Pad(const std::string& text, int width, bool right) {
    int w = DisplayWidth(text);
    std::string pad(static_cast<std::size_t>(std::max(0, width - w)), ' ');
    return right ? pad + text : text + pad;
}

// Looks at the characters only, so "1,200" passes and so does a lone "-". It decides alignment and
// nothing else.
bool LooksNumeric(const std::string& s) {
    return !s.empty() && s.find_first_not_of(" 0123456789.,-") == std::string::npos;
}

}  // namespace

int DisplayWidth(const std::string& text) {
    int w = 0;
    for (std::size_t i = 0; i < text.size();) w += Wide(NextCodePoint(text, i)) ? 2 : 1;
    return w;
}

std::string ComparisonReport(const CNVMoneyWork& doc) {
    std::ostringstream out;
    out << "現場名: " << doc.GetGenbaName() << "\n";
    out << "測線名: " << doc.GetSokusenName() << "\n";
    if (!doc.GetBikou().empty()) out << "備考: " << doc.GetBikou() << "\n";
    out << "杭種: " << PileKindName(doc.GetPileKind()) << "\n";
    out << "単価: " << doc.m_strTankaFolder << "\n\n";

    std::vector<ComparisonColumn> cols;
    for (const ComparisonColumn& c : ComparisonColumnsFor(doc.GetPileKind()))
        if (!c.hidden) cols.push_back(c);
    std::vector<std::vector<std::string>> table;
    std::vector<std::string> header{"No."};
    for (const ComparisonColumn& c : cols) header.push_back(c.header);
    header.push_back("積算");
    table.push_back(header);
    const int rows = doc.m_BreakdownArray.GetSize();
    for (int r = 0; r < rows; ++r) {
        std::vector<std::string> cells = ComparisonCells(doc, r);
        std::vector<std::string> line{std::to_string(r + 1)};
        // The column numbers count from 1, the cells from 0.
        for (const ComparisonColumn& c : cols) line.push_back(cells[static_cast<std::size_t>(c.column - 1)]);
        const CNVCostBreakdown* bd = doc.GetSortedBreakdown(r);
        // A row without a breakdown still gets an empty cell, which keeps its line as long as the
        // header.
        line.push_back(bd ? bd->m_strTitle : "");
        table.push_back(line);
    }
    // Sized by the header line, so no other line may have more cells than that one.
    std::vector<int> widths(table[0].size(), 0);
    for (const auto& line : table)
        for (std::size_t c = 0; c < line.size(); ++c) widths[c] = std::max(widths[c], DisplayWidth(line[c]));
    for (std::size_t r = 0; r < table.size(); ++r) {
        std::string text;
        for (std::size_t c = 0; c < table[r].size(); ++c) {
            const bool last = c + 1 == table[r].size();
            const std::string& cell = table[r][c];
            // The last cell is not padded, which avoids trailing spaces. The header, r 0, stays
            // left-aligned even where its column holds numbers.
            text += last ? cell : Pad(cell, widths[c], r > 0 && LooksNumeric(cell));
            if (!last) text += "  ";
        }
        out << text << "\n";
    }
    if (rows == 0) out << "(杭がありません)\n";
    return out.str();
}

Json PileInfoToJson(const CNVPileInfo& info) {
    auto list = [](const auto& values) { return Json(std::vector<double>(std::begin(values), std::end(values))); };
    Json obj = Json::object();
    obj["m_nJointCount"] = info.m_nJointCount;
    obj["m_nMachineClass"] = info.m_nMachineClass;
    obj["m_dDays"] = list(info.m_dDays);
    obj["m_dTotalTime"] = info.m_dTotalTime;
    obj["m_dHoursPerDay"] = info.m_dHoursPerDay;
    obj["m_dSubTotal"] = info.m_dSubTotal;
    obj["m_dTime"] = list(info.m_dTime);
    obj["m_dBlank"] = info.m_dBlank;
    return obj;
}

Json ComparisonRowsJson(const CNVMoneyWork& doc, const CNVPileDataArray& sitePiles) {
    Json rows = Json::array();
    for (int r = 0; r < doc.m_BreakdownArray.GetSize(); ++r) {
        const CNVCostBreakdown* bd = doc.GetSortedBreakdown(r);
        if (!bd) continue;
        int index = doc.GetSortedIndex(r);
        const CNVPileData* pile = doc.m_PileArray.GetAtOrNull(index);
        // The search compares pointers, so it finds a pile only if the document holds the site's
        // own object. A pile that is not in the site's array gets null.
        auto at = std::find(sitePiles.begin(), sitePiles.end(), pile);
        Json row = Json::object();
        row["displayRow"] = r;
        row["pileIndex"] = index;
        row["sitePile"] = at == sitePiles.end() ? Json(nullptr) : Json(at - sitePiles.begin());
        row["twin"] = doc.IsTwinRow(index);
        const Json members = BreakdownToJson(*bd);
        // The breakdown's members go straight into the row, so one named like a key set above
        // would replace it.
        for (auto it = members.begin(); it != members.end(); ++it) row[it.key()] = it.value();
        Json lines = Json::array();
        for (int i = 0; i < bd->GetSize(); ++i) {
            const CNVBreakdownLine* line = bd->GetAt(i);
            Json l = ItemToJson(*line);
            const CNVUtiwakeList& sheet = line->m_Detail;
            Json detail = Json::object();
            detail["m_nTotal"] = sheet.m_nTotal;
            detail["m_nRowCount"] = sheet.m_nRowCount;
            detail["m_strCaption"] = sheet.m_strCaption;
            Json items = Json::array();
            // The item rows and, after them, the total row.
            int shown = sheet.m_nRowCount > 0 ? std::min(sheet.m_nRowCount + 1, CNVUtiwakeList::kMaxRows) : 0;
            // With 5 item rows, shown is 6 to take in the total row; the cap at kMaxRows keeps k
            // inside m_Items. An empty sheet shows no total either.
            for (int k = 0; k < shown; ++k) items.push_back(ItemToJson(sheet.m_Items[k]));
            detail["m_Items"] = items;
            l["m_Detail"] = detail;
            lines.push_back(l);
        }
        row["lines"] = lines;
        // A BH pile's working times and days, as its information dialogs show them.
        const CNVPileInfo* info = doc.m_InfoArray.GetAtOrNull(index);
        if (info && bd->m_strTitle == CNVMoneyWork::GetBHTitle()) row["pileInfo"] = PileInfoToJson(*info);
        rows.push_back(row);
    }
    return rows;
}
