/*
 * Decodes the strategy from the outer object down to single flows and checks the kind and range of
 * each value it reads. The helpers share one convention: true means go on, with the output left as
 * it was when the key is absent or null, and false means that error holds the reason and the whole
 * decode stops. ParseStrategy fills a local Strategy and returns it only after the last entry has
 * passed, so a caller never sees a half-filled one. Keys that are not read here are ignored.
 */
#include "shop/ads/OrvikAdsStrategyData.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace OrvikSDK::Runtime::Ad::OrvikAdsStrategyData_V2
{
namespace
{
using nlohmann::json;

// A missing number reads as 0; a value of another kind is an error.
bool Int(const json& object, const char* key, int32_t& out, std::string& error)
{
    auto it = object.find(key);
    // An explicit null counts as missing, so out keeps the value it came with, which is 0 for the
    // record fields.
    if (it == object.end() || it->is_null()) return true;
    if (it->is_number_integer() || it->is_number_unsigned())
    {
        // The parser stores non-negative integers as unsigned, so the upper bound is tested before
        // the cast to int64_t. Otherwise 18446744073709551615 would turn into -1 and pass the
        // range check below.
        if (it->is_number_unsigned() &&
            it->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        {
            error = std::string("\"") + key + "\" is out of range";
            return false;
        }
        const int64_t v = it->is_number_unsigned() ? static_cast<int64_t>(it->get<uint64_t>()) : it->get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        {
            error = std::string("\"") + key + "\" is out of range";
            return false;
        }
        out = static_cast<int32_t>(v);
        return true;
    }
    if (it->is_number_float())
    {
        const double d = it->get<double>();
        // The bounds are tested on the double, because converting one that does not fit into
        // int32_t is undefined behaviour.
        if (!std::isfinite(d) || d < std::numeric_limits<int32_t>::min() || d > std::numeric_limits<int32_t>::max())
        {
            error = std::string("\"") + key + "\" is out of range";
            return false;
        }
        // The fraction is cut toward zero: 2.9 gives 2 and -2.9 gives -2.
        out = static_cast<int32_t>(d);
        return true;
    }
    error = std::string("\"") + key + "\" is not a number";
    return false;
}

bool Float(const json& object, const char* key, float& out, std::string& error)
{
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_number())
    {
        error = std::string("\"") + key + "\" is not a number";
        return false;
    }
    const double d = it->get<double>();
    // Whole numbers are accepted as well, since get<double> converts them. 1e39 is finite as a
    // double but beyond the float range, so it is refused here.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
    {
        error = std::string("\"") + key + "\" is out of range";
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

bool Text(const json& object, const char* key, std::string& out, std::string& error)
{
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_string())
    {
        error = std::string("\"") + key + "\" is not a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// Appends to out in the order of the JSON. One bad item fails the whole list; the flows already
// appended do no harm, because the failure travels up and the group is discarded.
bool Flows(const json& group, const char* key, std::vector<PriceFlow>& out, std::string& error)
{
    auto it = group.find(key);
    if (it == group.end() || it->is_null()) return true;
    if (!it->is_array())
    {
        error = std::string("\"") + key + "\" is not a list";
        return false;
    }
    for (const json& f : *it)
    {
        if (!f.is_object())
        {
            error = std::string("an item of \"") + key + "\" is not an object";
            return false;
        }
        PriceFlow flow;
        // The chain stops at the first field that fails, so error names that field and is not
        // overwritten by a later one.
        if (!Int(f, "id", flow.id, error) || !Float(f, "price", flow.price, error) ||
            !Text(f, "fAppId", flow.fAppId, error) || !Text(f, "fUnitId", flow.fUnitId, error) ||
            !Text(f, "adverPlat", flow.adverPlat, error) || !Int(f, "firstLoad", flow.firstLoad, error))
            return false;
        out.push_back(std::move(flow));
    }
    return true;
}

bool Entry(const json& e, Adver& adver, std::string& error)
{
    if (!Int(e, "adverId", adver.adverId, error) || !Int(e, "adverType", adver.adverType, error) ||
        !Int(e, "parallelRequest", adver.parallelRequest, error) || !Int(e, "maxFill", adver.maxFill, error) ||
        !Int(e, "autoRequest", adver.autoRequest, error) || !Float(e, "bottomPrice", adver.bottomPrice, error) ||
        !Int(e, "showDay", adver.showDay, error) || !Int(e, "showHour", adver.showHour, error) ||
        !Int(e, "showInterval", adver.showInterval, error) || !Float(e, "requestTime", adver.requestTime, error))
        return false;
    auto it = e.find("flow");
    if (it == e.end() || it->is_null()) return true;
    if (!it->is_array())
    {
        error = "\"flow\" is not a list";
        return false;
    }
    // The list is created even for an empty array, so "flow": [] differs from an absent "flow":
    // OrvikAdsStrategyConfig::Init accepts the first and ends up with no unit records, but turns
    // the second away.
    adver.flow.emplace();
    for (const json& g : *it)
    {
        if (!g.is_object())
        {
            error = "a flow group is not an object";
            return false;
        }
        FlowInfo group;
        if (!Int(g, "id", group.id, error) || !Flows(g, "bidingFlows", group.bidingFlows, error) ||
            !Flows(g, "priceFlows", group.priceFlows, error))
            return false;
        adver.flow->push_back(std::move(group));
    }
    return true;
}
} // namespace

std::optional<Strategy> ParseStrategy(const std::string& text, std::string& error)
{
    // With false as the third argument a syntax error comes back as a discarded value instead of
    // an exception, which is why is_discarded must be tested before anything else.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded())
    {
        error = "not JSON";
        return std::nullopt;
    }
    if (!doc.is_object())
    {
        error = "the strategy is not an object";
        return std::nullopt;
    }
    auto it = doc.find("adver");
    if (it == doc.end() || !it->is_array())
    {
        // An absent "adver" list ends the attempt, as nothing can be applied.
        error = "\"adver\" is not a list";
        return std::nullopt;
    }
    Strategy strategy;
    for (const json& e : *it)
    {
        if (e.is_null())
        {
            // The empty optional holds the place of the null, so the entries after it keep their
            // index in the list.
            strategy.adver.emplace_back();
            continue;
        }
        if (!e.is_object())
        {
            error = "an \"adver\" entry is not an object";
            return std::nullopt;
        }
        Adver adver;
        // One bad entry rejects the whole strategy, including the good entries before it.
        if (!Entry(e, adver, error)) return std::nullopt;
        strategy.adver.emplace_back(std::move(adver));
    }
    return strategy;
}
} // namespace OrvikSDK::Runtime::Ad::OrvikAdsStrategyData_V2
