/*
 * Reads a site file into a Site and writes calculated values back into the same JSON. ParseSite
 * runs TextCheck over the text, parses it, fills the records through ObjectReader and tests the
 * values with CheckPile and CheckConditions; the first failure ends it with one message. The Visit
 * functions pair keys with members and serve both ObjectReader and Writer. The parsed JSON stays
 * in site.json, where SavedSiteText replaces only conditions and pile results. LoadSite also keeps
 * the identity of the file, which SaveSite hands to the atomic write.
 */
#include "host/site_file.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <set>
#include <type_traits>

#include "engine/money_work.h"
#include "engine/record_fields.h"
#include "platform/core/files.h"
#include "platform/core/utf8.h"
#include "ui/wizard_limits.h"

namespace {

constexpr std::size_t kMaxSiteBytes = 64u << 20;
// A site file nests four levels (the site, "piles", a pile, a member's
// array); deeper text is refused before it is parsed.
constexpr std::size_t kMaxNesting = 32;

// Line and column (from 1, columns in characters) of a byte of the text.
std::string LineAndColumn(const std::string& text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) {  // not a UTF-8 continuation byte
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Hands the text to the parser and keeps how far the parser has read it.
class Cursor {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    // The position is kept through a pointer to a variable outside the cursor, so it is still
    // known when the parser works on copies of the cursor.
    Cursor(const char* p, const char** read) : m_p(p), m_read(read) {}
    reference operator*() const { return *m_p; }
    Cursor& operator++() {
        *m_read = ++m_p;
        return *this;
    }
    Cursor operator++(int) {
        // Goes through the other increment, so the shared position moves here too.
        Cursor before = *this;
        ++*this;
        return before;
    }
    bool operator==(const Cursor& other) const { return m_p == other.m_p; }

private:
    const char* m_p;
    const char** m_read;
};

// A pass of the parser over the text that builds nothing: syntax errors with
// their line and column, nesting deeper than kMaxNesting, and a key given
// twice in one object (the parser would keep the last silently).
class TextCheck : public nlohmann::json_sax<Json> {
public:
    // Holds the text by reference, so the text must outlive the check.
    explicit TextCheck(const std::string& text) : m_text(text), m_read(text.data()) {}

    // A handler that returns false stops the parser, and it has then set m_error. The general
    // message covers a stop without one.
    bool Run(std::string& error) {
        Cursor first(m_text.data(), &m_read), last(m_text.data() + m_text.size(), &m_read);
        if (Json::sax_parse(first, last, this)) return true;
        error = m_error.empty() ? "not a JSON document" : m_error;
        return false;
    }

    // The value handlers ignore what they are given; they only let Value() count array elements,
    // which Path() needs for its indexes.
    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& k) override {
        Level& object = m_levels.back();
        // The set belongs to the innermost object, so the same key in two piles is no duplicate.
        // The parser reports a key only inside an object, so there is a level to look at.
        if (!object.keys.insert(k).second) {
            m_error = Path() + k + ": duplicate key, " + LineAndColumn(m_text, KeyStart());
            return false;
        }
        // Set only after the duplicate test. Path() leaves out the innermost level, so the message
        // above does not use this older value.
        object.key = k;
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
        // The library's text begins with its own position: keep what follows.
        std::string what = ex.what();
        const std::size_t colon = what.find(": ");
        if (colon != std::string::npos) what.erase(0, colon + 2);
        // The parser counts the bytes read from 1, so the byte at fault is one before; the test
        // keeps a position of 0 from wrapping round.
        m_error = "not a JSON document: " + LineAndColumn(m_text, position > 0 ? position - 1 : 0) + ": " + what;
        return false;
    }

private:
    // One object or array that is open at the moment. Its keys go away with it in Close(), so the
    // memory used follows the open levels only.
    struct Level {
        bool object;
        std::set<std::string> keys;  // of an object
        std::string key;             // of an object: the member being read
        std::size_t count = 0;       // of an array: the elements begun
    };

    // The last character the parser has read.
    std::string Here() const {
        // m_read points one past the last character read, hence the step back; nothing read yet
        // stays at 0.
        const std::size_t read = std::size_t(m_read - m_text.data());
        return LineAndColumn(m_text, read > 0 ? read - 1 : 0);
    }
    // The opening quote of the key just read (the parser has read its
    // closing quote).
    std::size_t KeyStart() const {
        // Starts at the closing quote and walks back to the nearest quote that is not escaped. A
        // quote after an odd number of backslashes belongs to the key: in "a\"b" the one before b
        // has one backslash and is passed over, the first has none and ends the walk.
        std::size_t i = std::size_t(m_read - m_text.data()) - 1;
        while (i > 0) {
            --i;
            if (m_text[i] != '"') continue;
            std::size_t backslashes = 0;
            while (backslashes < i && m_text[i - 1 - backslashes] == '\\') ++backslashes;
            if (backslashes % 2 == 0) break;
        }
        return i;
    }
    // Counts an element when it begins, so the index of the current one is count - 1. Members of
    // an object are not counted.
    bool Value() {
        if (!m_levels.empty() && !m_levels.back().object) ++m_levels.back().count;
        return true;
    }
    bool Open(bool object) {
        // The new object or array is itself an element of the array around it. It must be counted
        // before the push, while that array is still the last level.
        Value();
        // Tested before the push, so 32 open levels are accepted and the 33rd is refused.
        if (m_levels.size() >= kMaxNesting) {
            m_error = Here() + ": nested more than " + std::to_string(kMaxNesting) + " levels deep";
            return false;
        }
        m_levels.push_back(Level{object, {}, {}, 0});
        return true;
    }
    bool Close() {
        m_levels.pop_back();
        return true;
    }
    // Where a key of the innermost object is, as the other messages name it:
    // "piles[1]." or "conditions." ("" at the top).
    std::string Path() const {
        // Within the second pile the levels are the site with key "piles", an array with count 2
        // and the pile itself. The loop leaves out the last level and gives "piles[1]", to which
        // the dot is added.
        std::string path;
        for (std::size_t i = 0; i + 1 < m_levels.size(); ++i) {
            const Level& l = m_levels[i];
            if (l.object)
                path += (path.empty() ? "" : ".") + l.key;
            else
                path += "[" + std::to_string(l.count - 1) + "]";
        }
        return path.empty() ? path : path + ".";
    }

    const std::string& m_text;
    const char* m_read;
    std::vector<Level> m_levels;
    std::string m_error;
};

std::string Shown(const Json& v) {
    std::string s = v.dump(-1, ' ', false, Json::error_handler_t::replace);
    // Keeps a message short when, say, a whole object stands in place of a number: 37 bytes and
    // three dots make 40.
    return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

// Reads JSON values into members, with range checks by the member's type.
class Reader {
public:
    // The prefix, such as "piles[1].", goes before the key in the message. Only the first error is
    // kept.
    explicit Reader(std::string where) : m_where(std::move(where)) {}

    bool Ok() const { return m_error.empty(); }
    const std::string& Error() const { return m_error; }

    template <class T>
    bool Value(const std::string& key, const Json& v, T& out) {
        // In each branch the member is written after its tests, so a refused value leaves it as it
        // was.
        if constexpr (std::is_same_v<T, std::string>) {
            if (!v.is_string()) return Fail(key, "expected a text", v);
            out = v.get<std::string>();
        } else if constexpr (std::is_same_v<T, double>) {
            // Whole numbers count as numbers too, so 5 is accepted for a double.
            if (!v.is_number()) return Fail(key, "expected a number", v);
            double d = v.get<double>();
            if (!std::isfinite(d)) return Fail(key, "the number is out of range", v);
            out = d;
        } else {
            static_assert(std::is_integral_v<T>);
            // The test goes by how the number is written: the parser keeps 5.0 as a floating-point
            // value, so it is refused for a whole-number member.
            if (!v.is_number_integer()) return Fail(key, "expected a whole number", v);
            // Read as a signed number, a larger value would turn negative: 18446744073709551615
            // would come out as -1 and pass the test below.
            if (v.is_number_unsigned() && v.get<std::uint64_t>() > std::uint64_t(INT64_MAX))
                return Fail(key, RangeText<T>(), v);
            std::int64_t n = v.get<std::int64_t>();
            // The limits are those of the member's own type. For a signed char 200 is refused; the
            // cast alone would make it -56.
            if (n < std::int64_t(std::numeric_limits<T>::min()) || n > std::int64_t(std::numeric_limits<T>::max()))
                return Fail(key, RangeText<T>(), v);
            out = static_cast<T>(n);
        }
        return true;
    }

    template <class T, std::size_t N>
    bool Value(const std::string& key, const Json& v, T (&out)[N], const T* marker = nullptr) {
        // The length must match exactly; a shorter array is not filled up.
        if (!v.is_array() || v.size() != N)
            return Fail(key, "expected an array of " + std::to_string(N) + " values", v);
        for (std::size_t i = 0; i < N; ++i) {
            // Without a marker a null element goes on to the single-value form, which refuses it.
            // Elements before a refused one have already been written, so the record is of use
            // only when no error was kept.
            if (marker && v[i].is_null()) {
                out[i] = *marker;
                continue;
            }
            if (!Value(key + "[" + std::to_string(i) + "]", v[i], out[i])) return false;
        }
        return true;
    }

    // Returns false so that a caller can return it directly. A later error does not replace the
    // first.
    bool Fail(const std::string& key, const std::string& what, const Json& v) {
        if (m_error.empty()) m_error = m_where + key + ": " + what + ", got " + Shown(v);
        return false;
    }

private:
    template <class T>
    static std::string RangeText() {
        // std::to_string takes a one-byte limit as an int, so it prints as a number and not as a
        // character.
        return "expected a whole number from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
               std::to_string(std::numeric_limits<T>::max());
    }

    std::string m_where;
    std::string m_error;
};

// Reads the members of one JSON object; keys that no member takes are errors.
class ObjectReader {
public:
    // Keeps a reference to the JSON object, which must outlive the reader.
    ObjectReader(const Json& obj, std::string where) : m_obj(obj), m_reader(std::move(where)) {}

    // A missing or null member takes the marker, when there is one.
    template <class T>
    void operator()(const char* key, T& member) {
        // Noted before anything else, whether the key is present or not, because Finish() refuses
        // each key that is not in this set.
        m_known.insert(key);
        if (!m_reader.Ok()) return;
        auto it = m_obj.find(key);
        // Without markers a missing key leaves the member's present value, which is how the fresh
        // conditions serve as defaults. A null is then not the same as missing: it goes on to the
        // reader and is refused by its type.
        if (it == m_obj.end() || (it->is_null() && m_hasMarkers)) {
            if (m_hasMarkers) SetMarker(member);
            return;
        }
        if constexpr (std::is_array_v<T>) {
            using E = std::remove_extent_t<T>;
            E marker{};
            // Only a reader with markers passes one on, so a null inside an array of the
            // conditions is an error.
            bool useMarker = m_hasMarkers && Marker(marker);
            m_reader.Value(key, *it, member, useMarker ? &marker : nullptr);
        } else {
            m_reader.Value(key, *it, member);
        }
    }

    // Must come before the members are visited, since each visit uses the markers at once.
    void UseMarkers(double dNull, int nNull) {
        m_hasMarkers = true;
        m_dNull = dNull;
        m_nNull = nNull;
    }
    // For keys that are read elsewhere and that Finish() would otherwise refuse.
    void Known(const char* key) { m_known.insert(key); }
    // To be called after all the members were visited; sooner, their keys would count as unknown.
    // An error from reading comes before one about an unknown key.
    bool Finish() {
        if (!m_reader.Ok()) return false;
        for (auto it = m_obj.begin(); it != m_obj.end(); ++it)
            if (!m_known.count(it.key())) return m_reader.Fail(it.key(), "unknown key", it.value());
        return true;
    }
    const std::string& Error() const { return m_reader.Error(); }

private:
    template <class E>
    bool Marker(E& out) const {
        if constexpr (std::is_same_v<E, double>)
            out = m_dNull;
        else if constexpr (std::is_same_v<E, int>)
            out = m_nNull;
        else if constexpr (std::is_same_v<E, std::string>)
            out.clear();
        else
            out = 0;  // a one-byte member: 0, its "none"
        return true;
    }
    template <class T>
    void SetMarker(T& member) const {
        if constexpr (std::is_array_v<T>) {
            // A missing array gets the marker in each of its elements.
            for (auto& e : member) Marker(e);
        } else {
            Marker(member);
        }
    }

    const Json& m_obj;
    Reader m_reader;
    std::set<std::string> m_known;
    bool m_hasMarkers = false;
    double m_dNull = -1.0;
    int m_nNull = -1;
};

// Writes members as JSON values.
class Writer {
public:
    explicit Writer(Json& obj) : m_obj(obj) {}
    template <class T>
    void operator()(const char* key, const T& member) {
        // Replaces the value of this key and leaves the object's other keys alone, which lets
        // SavedSiteText write results into a pile read from the file.
        m_obj[key] = ToJson(member);
    }

private:
    template <class T>
    static Json ToJson(const T& v) {
        if constexpr (std::is_array_v<T>) {
            Json a = Json::array();
            for (const auto& e : v) a.push_back(ToJson(e));
            return a;
        } else if constexpr (std::is_same_v<T, signed char> || std::is_same_v<T, unsigned char>) {
            // One-byte members go out as whole numbers, the form in which Reader takes them back.
            return Json(static_cast<int>(v));
        } else {
            return Json(v);
        }
    }
    Json& m_obj;
};

// The values a site may hold beyond their types: the conditions within the
// limits of the wizard's edits, lists and radio groups (they could hold
// nothing else after a run of the wizard), a pile's sizes positive and within
// physical bounds. A value refused names its key, the pile and the range.
class SiteCheck {
public:
    // Keeps the first failure; the checks after it return at once, so a caller can run them all
    // and ask Ok() at the end.
    explicit SiteCheck(std::string where) : m_where(std::move(where)) {}

    bool Ok() const { return m_error.empty(); }
    const std::string& Error() const { return m_error; }

    // From min to max (a unit after the numbers when given), or the marker.
    // slack: how far below min a value still counts as min (a value meant
    // as min, computed in binary).
    template <class T>
    void Range(const std::string& key, T value, double min, double max, const char* unit, double marker,
               const char* markerText, double slack = 0.0) {
        const double v = double(value);
        // The marker is compared exactly and passes even when it lies outside the range, as -1
        // does for a length from 1 to 100. The slack widens the lower end only.
        if (!Ok() || v == marker || (v >= min - slack && v <= max)) return;
        std::string range = std::string(std::is_floating_point_v<T> ? "a number" : "a whole number") + " from " +
                            Num(min) + " to " + Num(max) + (unit ? std::string(" ") + unit : "");
        Fail(key, range + " or " + Num(marker) + " (" + markerText + ")", v);
    }
    // One of the values in the list.
    void OneOf(const std::string& key, int value, std::initializer_list<int> allowed) {
        if (!Ok() || std::find(allowed.begin(), allowed.end(), value) != allowed.end()) return;
        std::string list;
        std::size_t i = 0;
        // Writes the values 1, 2, 3 as "1, 2 or 3". The first test also advances i, so the second
        // compares the values taken so far with the size and finds the last one.
        for (int a : allowed) list += (i++ == 0 ? "" : i == allowed.size() ? " or " : ", ") + std::to_string(a);
        Fail(key, list, value);
    }
    // Below a limit set by another member (when that one is given).
    void Below(const std::string& key, double value, double limit, const std::string& limitText) {
        // The limit itself is refused here, while AtMost accepts it.
        if (!Ok() || value < limit) return;
        Fail(key, "a number below " + limitText + " (" + Num(limit) + ")", value);
    }
    // At most a limit set by another member.
    void AtMost(const std::string& key, double value, double limit, const std::string& limitText) {
        if (!Ok() || value <= limit) return;
        Fail(key, "a number up to " + limitText + " (" + Num(limit) + ")", value);
    }
    void Fail(const std::string& key, const std::string& expected, double value) { Fail(key, expected, Num(value)); }
    void Fail(const std::string& key, const std::string& expected, const std::string& got) {
        if (Ok()) m_error = m_where + key + ": expected " + expected + ", got " + got;
    }

    static std::string Num(double v) {
        char text[32];
        // Fifteen digits show 0.1 as 0.1 without the binary remainder. Sign, point and exponent
        // still fit in the 32 bytes.
        std::snprintf(text, sizeof text, "%.15g", v);
        return text;
    }

private:
    std::string m_where;
    std::string m_error;
};

// The flags of check boxes and two-way radio groups.
void Flag(SiteCheck& c, const std::string& key, int value) { c.OneOf(key, value, {0, 1}); }

void CheckConditions(const SekisanJouken& j, SiteCheck& c) {
    // The no-value markers of the conditions: a blank edit stores them.
    constexpr double kNotEntered = -1.0;
    constexpr double kNoLayer = -1.0;
    c.OneOf("m_nSekisanKind", j.m_nSekisanKind, {kSekisanKani, kSekisanBoring, kSekisanDown, kSekisanSinso});
    // The length is in UTF-16 units, so a character beyond U+FFFF counts as two.
    if (c.Ok() && platform::Utf16Length(j.m_strMemo) > std::size_t(wizard::kMemoLength))
        c.Fail("m_strMemo", "a text of at most " + std::to_string(wizard::kMemoLength) + " characters",
               std::to_string(platform::Utf16Length(j.m_strMemo)) + " characters");
    double above = kNoLayer;  // the depth of the layer above, when given
    for (int i = 0; i < 10; ++i) {
        const std::string n = "[" + std::to_string(i) + "]";
        c.Range("m_nSoilKind" + n, j.m_nSoilKind[i], 1, wizard::kLastSoilCode, nullptr, 0, "not set");
        // Each layer must lie at least one step below the layer above it. After an entry without a
        // layer the general minimum applies again.
        const double min = above == kNoLayer ? wizard::kLayerDepth.min : above + wizard::kLayerStep;
        // The row above's depth plus the step, as the grid shows it: 5.00 then
        // 5.01 is deep enough.
        c.Range("m_dLayerDepth" + n, j.m_dLayerDepth[i], min, wizard::kLayerDepth.max, "m", kNoLayer, "no layer", 1e-9);
        above = j.m_dLayerDepth[i];
    }
    c.Range("m_dSteelLength", j.m_dSteelLength, wizard::kSteelLength.min, wizard::kSteelLength.max, "m", kNotEntered,
            "not entered");
    // Codes chosen from a list start at 1 and have 0 for no choice, while entered quantities have
    // -1; the marker passed to Range follows that.
    c.Range("m_nRegion", j.m_nRegion, 1, wizard::kLastRegion, nullptr, 0, "not set");
    c.Range("m_nKasetsuCost", j.m_nKasetsuCost, wizard::kKasetsuCost.min, wizard::kKasetsuCost.max, "yen", kNotEntered,
            "not entered");
    Flag(c, "m_nMachineMoving", j.m_nMachineMoving);
    Flag(c, "m_nFilling", j.m_nFilling);
    c.Range("m_dRodLength", j.m_dRodLength, wizard::kRodLength.min, wizard::kRodLength.max, "m", kNotEntered,
            "not entered");
    Flag(c, "m_nExcavatorAccess", j.m_nExcavatorAccess);
    c.Range("m_nLinerThickness", j.m_nLinerThickness, 1, wizard::kLastLinerThickness, nullptr, 0, "not set");
    c.Range("m_dHoursPerDay", j.m_dHoursPerDay, wizard::kHoursPerDay.min, wizard::kHoursPerDay.max, "h", kNotEntered,
            "not entered");
    // Flags 0-6 are the wizard's; bytes 7-11 are the host's own.
    for (int i = 0; i < 7; ++i) Flag(c, "m_bMaterial[" + std::to_string(i) + "]", j.m_bMaterial[i]);
    Flag(c, "m_bOtherMethod", j.m_bOtherMethod);
    Flag(c, "m_bCraneOnSite", j.m_bCraneOnSite);
    Flag(c, "m_bLiftLimits", j.m_bLiftLimits);
    c.Range("m_byJointCount1", j.m_byJointCount1, wizard::kJointCount.min, wizard::kJointCount.max, nullptr,
            kNotEntered, "not entered");
    Flag(c, "m_nJointType", j.m_nJointType);
    c.Range("m_byJointCount2", j.m_byJointCount2, wizard::kJointCount.min, wizard::kJointCount.max, nullptr,
            kNotEntered, "not entered");
    c.Range("m_nMachineSelect", j.m_nMachineSelect, 1, wizard::kLastMachineSelect, nullptr, 0, "automatic choice");
}

// The physical bounds of a pile's given members (README, "Site values").
struct PileBound {
    // Pairs a key with a pointer to its member, so one loop in CheckPile tests them all and can
    // name the one refused. It fits double members only; m_dGradeQty, m_nH and m_nB have checks of
    // their own.
    const char* key;
    double CNVPileData::*member;
    double min, max;
    const char* unit;
};
const PileBound kPileBounds[] = {
    {"m_dOuterDiameter", &CNVPileData::m_dOuterDiameter, 50.0, 10000.0, "mm"},
    {"m_dInnerDiameter", &CNVPileData::m_dInnerDiameter, 50.0, 10000.0, "mm"},
    {"m_dOuterThickness", &CNVPileData::m_dOuterThickness, 1.0, 100.0, "mm"},
    {"m_dInnerThickness", &CNVPileData::m_dInnerThickness, 1.0, 100.0, "mm"},
    {"m_dT1", &CNVPileData::m_dT1, 1.0, 100.0, "mm"},
    {"m_dT2", &CNVPileData::m_dT2, 1.0, 100.0, "mm"},
    {"m_dVolumeOuter", &CNVPileData::m_dVolumeOuter, 0.0001, 50.0, "m3/m"},
    {"m_dVolumeH", &CNVPileData::m_dVolumeH, 0.0001, 50.0, "m3/m"},
    {"m_dVolumeInner", &CNVPileData::m_dVolumeInner, 0.0001, 50.0, "m3/m"},
    {"m_dRebarMass", &CNVPileData::m_dRebarMass, 0.001, 5000.0, "t"},
    {"m_dUnitMassOuter", &CNVPileData::m_dUnitMassOuter, 1.0, 10000.0, "kg/m"},
    {"m_dUnitMassH", &CNVPileData::m_dUnitMassH, 1.0, 10000.0, "kg/m"},
    {"m_dUnitMassInner", &CNVPileData::m_dUnitMassInner, 1.0, 10000.0, "kg/m"},
    {"m_dLength", &CNVPileData::m_dLength, 1.0, 100.0, "m"},
    {"m_dHeadDepth", &CNVPileData::m_dHeadDepth, 0.0, 100.0, "m"},
    {"m_dSpacing", &CNVPileData::m_dSpacing, 0.1, 100.0, "m"},
};
constexpr double kMaxGradeQty = 10000.0;
constexpr int kMinSection = 50, kMaxSection = 2000;  // H-section height and width (mm)

void CheckPile(const CNVPileData& p, SiteCheck& c) {
    // The markers are the pile's own and can differ from -1, so the tests for a given value
    // compare with these and not with a constant.
    const double dNull = p.m_dNull;
    const int nNull = p.m_nNull;
    for (int i = 0; i < 4; ++i)
        c.Range("m_dGradeQty[" + std::to_string(i) + "]", p.m_dGradeQty[i], 0.0, kMaxGradeQty, nullptr, dNull,
                "null marker");
    for (const PileBound& b : kPileBounds) c.Range(b.key, p.*b.member, b.min, b.max, b.unit, dNull, "null marker");
    c.Range("m_nH", p.m_nH, kMinSection, kMaxSection, "mm", nNull, "null marker");
    c.Range("m_nB", p.m_nB, kMinSection, kMaxSection, "mm", nNull, "null marker");
    // The walls fit their sections; the inner pipe fits inside the outer.
    auto given = [dNull](double v) { return v != dNull; };
    // Both members must be given, or a marker would enter the comparison as if it were a size.
    // With a diameter of 100 mm a thickness of 50 is refused, as no bore would be left.
    if (given(p.m_dOuterDiameter) && given(p.m_dOuterThickness))
        c.Below("m_dOuterThickness", p.m_dOuterThickness, p.m_dOuterDiameter / 2.0, "half of m_dOuterDiameter");
    if (given(p.m_dInnerDiameter) && given(p.m_dInnerThickness))
        c.Below("m_dInnerThickness", p.m_dInnerThickness, p.m_dInnerDiameter / 2.0, "half of m_dInnerDiameter");
    // An outer pipe of 500 mm with 10 mm walls has a bore of 480 mm: an inner pipe of 480 passes,
    // one of 481 does not.
    if (given(p.m_dInnerDiameter) && given(p.m_dOuterDiameter) && given(p.m_dOuterThickness))
        c.AtMost("m_dInnerDiameter", p.m_dInnerDiameter, p.m_dOuterDiameter - 2.0 * p.m_dOuterThickness,
                 "the bore of the outer pipe");
    if (given(p.m_dT1) && p.m_nB != nNull) c.Below("m_dT1", p.m_dT1, p.m_nB, "m_nB");
    // Half of m_nH, so that twice m_dT2 stays below it: with an m_nH of 100, 50 is refused.
    if (given(p.m_dT2) && p.m_nH != nNull) c.Below("m_dT2", p.m_dT2, p.m_nH / 2.0, "half of m_nH");
}

}  // namespace

SekisanJouken FreshConditions() {
    // The defaults come from a document that was just reset, so they are the module's own and need
    // no second list here.
    CNVMoneyWork doc;
    doc.ResetWork();
    return doc.GetSekisanJouken();
}

bool ParseSite(const std::string& text, Site& site, std::string& error) {
    // Must run before the parse, which would accept a duplicate key without a word and has no such
    // limit on nesting.
    if (!TextCheck(text).Run(error)) return false;
    // With exceptions off, a failed parse gives a discarded value, which is tested next.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "not a JSON document";
        return false;
    }
    if (!json.is_object()) {
        error = "the site must be a JSON object";
        return false;
    }
    // Up to here a failure leaves the caller's site untouched. From here on it can be partly
    // filled, so it is to be used only when the result is true. The fresh conditions must be in
    // place before VisitJouken, since missing keys keep them.
    site = Site();
    site.conditions = FreshConditions();

    ObjectReader top(json, "");
    VisitPileArray(top, site.array);
    double fileDNull = -1.0;
    int fileNNull = -1;
    // These go into locals and are handed to each pile below. Without them in the file, both
    // markers are -1.
    top("m_dNull", fileDNull);
    top("m_nNull", fileNNull);
    // Both are read further down; without these two lines Finish() would refuse them as unknown.
    top.Known("piles");
    top.Known("conditions");
    if (!top.Finish()) {
        error = top.Error();
        return false;
    }

    if (json.contains("piles")) {
        const Json& piles = json["piles"];
        if (!piles.is_array()) {
            error = "piles: expected an array, got " + Shown(piles);
            return false;
        }
        // Tested before the first pile is made, so an oversized list costs no records.
        if (piles.size() > kMaxSitePiles) {
            error = "piles: " + std::to_string(piles.size()) + " piles, more than the " +
                    std::to_string(kMaxSitePiles) + " a site may hold";
            return false;
        }
        for (std::size_t i = 0; i < piles.size(); ++i) {
            std::string where = "piles[" + std::to_string(i) + "].";
            if (!piles[i].is_object()) {
                error = "piles[" + std::to_string(i) + "]: expected an object, got " + Shown(piles[i]);
                return false;
            }
            auto pile = std::make_unique<CNVPileData>();
            // The order matters: the file-wide markers first, then the pile's own over them, and
            // only then the members, whose missing values need the final markers.
            pile->m_dNull = fileDNull;
            pile->m_nNull = fileNNull;
            // This reader only fetches the two markers. Its Finish() is not called, because it
            // would refuse all the other keys of the pile; the second reader looks for unknown
            // keys.
            ObjectReader markers(piles[i], where);
            VisitPileMarkers(markers, *pile);
            ObjectReader reader(piles[i], where);
            reader.UseMarkers(pile->m_dNull, pile->m_nNull);
            reader.Known("m_dNull");
            reader.Known("m_nNull");
            VisitPile(reader, *pile);
            // An error in a marker is reported first, as the members were filled with that marker.
            if (!markers.Error().empty() || !reader.Finish()) {
                error = markers.Error().empty() ? reader.Error() : markers.Error();
                return false;
            }
            SiteCheck check(where);
            CheckPile(*pile, check);
            if (!check.Ok()) {
                error = check.Error();
                return false;
            }
            // The array holds a plain pointer and site.piles owns the pile; moving the unique_ptr
            // does not move the pile, so the pointer stays good. Both lists keep the file's order,
            // which SavedSiteText relies on.
            site.array.push_back(pile.get());
            site.piles.push_back(std::move(pile));
        }
    }

    if (json.contains("conditions")) {
        const Json& c = json["conditions"];
        if (!c.is_object()) {
            error = "conditions: expected an object, got " + Shown(c);
            return false;
        }
        ObjectReader reader(c, "conditions.");
        VisitJouken(reader, site.conditions);
        if (!reader.Finish()) {
            error = reader.Error();
            return false;
        }
    }
    // Outside the block above, so the fresh conditions of a site without this key pass the same
    // checks.
    SiteCheck check("conditions.");
    CheckConditions(site.conditions, check);
    if (!check.Ok()) {
        error = check.Error();
        return false;
    }
    // Moved last, once everything has passed; the references into json are no longer used.
    site.json = std::move(json);
    return true;
}

bool LoadSite(const std::string& path, Site& site, std::string& error) {
    std::vector<std::uint8_t> bytes;
    platform::ReadFailure why = platform::ReadFailure::None;
    platform::FileIdentity file;
    // Asks for one byte more than allowed, so that a file of exactly the limit can be told from a
    // larger one.
    if (!platform::ReadFileBytes(path, kMaxSiteBytes + 1, bytes, &why, &file)) {
        error = why == platform::ReadFailure::NotRegular ? "not a regular file" : "cannot read the file";
        return false;
    }
    if (bytes.size() > kMaxSiteBytes) {
        error = "the file is larger than 64 MiB";
        return false;
    }
    if (!ParseSite(std::string(bytes.begin(), bytes.end()), site, error)) return false;
    // Stored only for a site that was read without error.
    site.file = file;
    return true;
}

Json ConditionsToJson(const SekisanJouken& j) {
    Json obj = Json::object();
    Writer w(obj);
    VisitJouken(w, j);
    return obj;
}

Json ItemToJson(const CNVUtiwakeItem& item) {
    Json obj = Json::object();
    Writer w(obj);
    VisitItem(w, item);
    return obj;
}

Json BreakdownToJson(const CNVCostBreakdown& bd) {
    Json obj = Json::object();
    Writer w(obj);
    VisitBreakdown(w, bd);
    return obj;
}

std::string SavedSiteText(Site& site) {
    Json& json = site.json;
    // The whole object is replaced, so members that the file left out are written with the values
    // in use.
    json["conditions"] = ConditionsToJson(site.conditions);
    for (std::size_t i = 0; i < site.piles.size(); ++i) {
        // The entry exists, because each pile was made from the entry of the same index. Without
        // piles the loop does not run and no "piles" key is added.
        Writer w(json["piles"][i]);
        // Only the computed members are written; the given ones stay as the file had them.
        VisitPileResults(w, *site.piles[i]);
    }
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool SaveSite(const std::string& path, Site& site, std::string& error) {
    platform::WriteFailure why = platform::WriteFailure::None;
    // Hands over the identity kept by LoadSite, so the write can tell whether the path still leads
    // to the file that was read.
    if (platform::WriteFileAtomic(path, SavedSiteText(site), &why, &site.file)) return true;
    error = std::string("cannot write the site file: ") + platform::WriteFailureText(why);
    return false;
}
