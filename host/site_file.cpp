#include "host/site_file.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <set>
#include <type_traits>

#include "engine/money_work.h"
#include "engine/record_fields.h"
#include "platform/core/files.h"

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

    Cursor(const char* p, const char** read) : m_p(p), m_read(read) {}
    reference operator*() const { return *m_p; }
    Cursor& operator++() {
        *m_read = ++m_p;
        return *this;
    }
    Cursor operator++(int) {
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
    explicit TextCheck(const std::string& text) : m_text(text), m_read(text.data()) {}

    bool Run(std::string& error) {
        Cursor first(m_text.data(), &m_read), last(m_text.data() + m_text.size(), &m_read);
        if (Json::sax_parse(first, last, this)) return true;
        error = m_error.empty() ? "not a JSON document" : m_error;
        return false;
    }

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
        if (!object.keys.insert(k).second) {
            m_error = Path() + k + ": duplicate key, " + LineAndColumn(m_text, KeyStart());
            return false;
        }
        object.key = k;
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
        // The library's text begins with its own position: keep what follows.
        std::string what = ex.what();
        const std::size_t colon = what.find(": ");
        if (colon != std::string::npos) what.erase(0, colon + 2);
        m_error = "not a JSON document: " + LineAndColumn(m_text, position > 0 ? position - 1 : 0) + ": " + what;
        return false;
    }

private:
    struct Level {
        bool object;
        std::set<std::string> keys;  // of an object
        std::string key;             // of an object: the member being read
        std::size_t count = 0;       // of an array: the elements begun
    };

    // The last character the parser has read.
    std::string Here() const {
        const std::size_t read = std::size_t(m_read - m_text.data());
        return LineAndColumn(m_text, read > 0 ? read - 1 : 0);
    }
    // The opening quote of the key just read (the parser has read its
    // closing quote).
    std::size_t KeyStart() const {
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
    bool Value() {
        if (!m_levels.empty() && !m_levels.back().object) ++m_levels.back().count;
        return true;
    }
    bool Open(bool object) {
        Value();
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
    return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

// Reads JSON values into members, with range checks by the member's type.
class Reader {
public:
    explicit Reader(std::string where) : m_where(std::move(where)) {}

    bool Ok() const { return m_error.empty(); }
    const std::string& Error() const { return m_error; }

    template <class T>
    bool Value(const std::string& key, const Json& v, T& out) {
        if constexpr (std::is_same_v<T, std::string>) {
            if (!v.is_string()) return Fail(key, "expected a text", v);
            out = v.get<std::string>();
        } else if constexpr (std::is_same_v<T, double>) {
            if (!v.is_number()) return Fail(key, "expected a number", v);
            double d = v.get<double>();
            if (!std::isfinite(d)) return Fail(key, "the number is out of range", v);
            out = d;
        } else {
            static_assert(std::is_integral_v<T>);
            if (!v.is_number_integer()) return Fail(key, "expected a whole number", v);
            if (v.is_number_unsigned() && v.get<std::uint64_t>() > std::uint64_t(INT64_MAX))
                return Fail(key, RangeText<T>(), v);
            std::int64_t n = v.get<std::int64_t>();
            if (n < std::int64_t(std::numeric_limits<T>::min()) || n > std::int64_t(std::numeric_limits<T>::max()))
                return Fail(key, RangeText<T>(), v);
            out = static_cast<T>(n);
        }
        return true;
    }

    template <class T, std::size_t N>
    bool Value(const std::string& key, const Json& v, T (&out)[N], const T* marker = nullptr) {
        if (!v.is_array() || v.size() != N)
            return Fail(key, "expected an array of " + std::to_string(N) + " values", v);
        for (std::size_t i = 0; i < N; ++i) {
            if (marker && v[i].is_null()) {
                out[i] = *marker;
                continue;
            }
            if (!Value(key + "[" + std::to_string(i) + "]", v[i], out[i])) return false;
        }
        return true;
    }

    bool Fail(const std::string& key, const std::string& what, const Json& v) {
        if (m_error.empty()) m_error = m_where + key + ": " + what + ", got " + Shown(v);
        return false;
    }

private:
    template <class T>
    static std::string RangeText() {
        return "expected a whole number from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
               std::to_string(std::numeric_limits<T>::max());
    }

    std::string m_where;
    std::string m_error;
};

// Reads the members of one JSON object; keys that no member takes are errors.
class ObjectReader {
public:
    ObjectReader(const Json& obj, std::string where) : m_obj(obj), m_reader(std::move(where)) {}

    // A missing or null member takes the marker, when there is one.
    template <class T>
    void operator()(const char* key, T& member) {
        m_known.insert(key);
        if (!m_reader.Ok()) return;
        auto it = m_obj.find(key);
        if (it == m_obj.end() || (it->is_null() && m_hasMarkers)) {
            if (m_hasMarkers) SetMarker(member);
            return;
        }
        if constexpr (std::is_array_v<T>) {
            using E = std::remove_extent_t<T>;
            E marker{};
            bool useMarker = m_hasMarkers && Marker(marker);
            m_reader.Value(key, *it, member, useMarker ? &marker : nullptr);
        } else {
            m_reader.Value(key, *it, member);
        }
    }

    void UseMarkers(double dNull, int nNull) {
        m_hasMarkers = true;
        m_dNull = dNull;
        m_nNull = nNull;
    }
    void Known(const char* key) { m_known.insert(key); }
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
            return Json(static_cast<int>(v));
        } else {
            return Json(v);
        }
    }
    Json& m_obj;
};

}  // namespace

SekisanJouken FreshConditions() {
    CNVMoneyWork doc;
    doc.ResetWork();
    return doc.GetSekisanJouken();
}

bool ParseSite(const std::string& text, Site& site, std::string& error) {
    if (!TextCheck(text).Run(error)) return false;
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "not a JSON document";
        return false;
    }
    if (!json.is_object()) {
        error = "the site must be a JSON object";
        return false;
    }
    site = Site();
    site.conditions = FreshConditions();

    ObjectReader top(json, "");
    VisitPileArray(top, site.array);
    double fileDNull = -1.0;
    int fileNNull = -1;
    top("m_dNull", fileDNull);
    top("m_nNull", fileNNull);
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
        for (std::size_t i = 0; i < piles.size(); ++i) {
            std::string where = "piles[" + std::to_string(i) + "].";
            if (!piles[i].is_object()) {
                error = "piles[" + std::to_string(i) + "]: expected an object, got " + Shown(piles[i]);
                return false;
            }
            auto pile = std::make_unique<CNVPileData>();
            pile->m_dNull = fileDNull;
            pile->m_nNull = fileNNull;
            ObjectReader markers(piles[i], where);
            VisitPileMarkers(markers, *pile);
            ObjectReader reader(piles[i], where);
            reader.UseMarkers(pile->m_dNull, pile->m_nNull);
            reader.Known("m_dNull");
            reader.Known("m_nNull");
            VisitPile(reader, *pile);
            if (!markers.Error().empty() || !reader.Finish()) {
                error = markers.Error().empty() ? reader.Error() : markers.Error();
                return false;
            }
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
    site.json = std::move(json);
    return true;
}

bool LoadSite(const std::string& path, Site& site, std::string& error) {
    std::vector<std::uint8_t> bytes;
    platform::ReadFailure why = platform::ReadFailure::None;
    if (!platform::ReadFileBytes(path, kMaxSiteBytes + 1, bytes, &why)) {
        error = why == platform::ReadFailure::NotRegular ? "not a regular file" : "cannot read the file";
        return false;
    }
    if (bytes.size() > kMaxSiteBytes) {
        error = "the file is larger than 64 MiB";
        return false;
    }
    return ParseSite(std::string(bytes.begin(), bytes.end()), site, error);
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
    json["conditions"] = ConditionsToJson(site.conditions);
    for (std::size_t i = 0; i < site.piles.size(); ++i) {
        Writer w(json["piles"][i]);
        VisitPileResults(w, *site.piles[i]);
    }
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}
