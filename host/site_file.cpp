#include "host/site_file.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <set>
#include <type_traits>

#include "engine/money_work.h"
#include "host/record_fields.h"
#include "platform/core/files.h"

namespace {

constexpr std::size_t kMaxSiteBytes = 64u << 20;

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
        if (!v.is_array() || v.size() != N) return Fail(key, "expected an array of " + std::to_string(N) + " values", v);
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
        if constexpr (std::is_same_v<E, double>) out = m_dNull;
        else if constexpr (std::is_same_v<E, int>) out = m_nNull;
        else if constexpr (std::is_same_v<E, std::string>) out.clear();
        else out = 0;  // a one-byte member: 0, its "none"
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
