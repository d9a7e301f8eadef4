/*
 * Turns game events into calls on the analytics service once start-up has finished. StartCR waits
 * for Frbs, switches collection on and then sets initialised, the gate that the sending methods
 * test. Events take one of two paths: LogEvent goes through Send with its own short parameter
 * list, while the standard events below clear the shared eventParameters, fill it and hand it to
 * LogEventWithParameters. Both paths end in Shielded, which turns a std::exception from the
 * service into a log line. Because the list is shared, building one event must not be interleaved
 * with building another.
 */
#include "telemetry/FrbsAnalytics.h"

#include "telemetry/Frbs.h"

#include "platform/analytics/AnalyticsEventService.h"

#include "engine/core/Debug.h"
#include "engine/core/Text.h"

#include <exception>

namespace Common {

using platform::AnalyticsEventService;
using platform::AnalyticsParameter;

namespace {

// Decimal digits of the scripts a phone's keyboard may type, besides 0-9.
bool IsUnicodeDigit(char16_t c) {
    // The ranges are the Arabic-Indic, Extended Arabic-Indic, Devanagari and fullwidth digits, ten
    // consecutive code points each; U+0663, for example, falls in the first.
    return engine::Text::IsDigit(c) || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9) ||
           (c >= 0x0966 && c <= 0x096F) || (c >= 0xFF10 && c <= 0xFF19);
}

// Runs the call on the service, or does nothing when there is none. Only exceptions derived from
// std::exception are caught; the first argument merely names the operation in the log line.
template <class Call> void Shielded(const char* what, Call call) {
    AnalyticsEventService* service = AnalyticsEventService::Instance();
    if (!service) return;
    try {
        call(*service);
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("[FrbsAnalytics] ") + what + ": " + ex.what());
    }
}

} // namespace

// Counts UTF-16 units, not bytes: a two-byte UTF-8 letter counts as one towards the limit, a
// character outside the basic plane as two. "level_1" passes, "1_level" fails on its first
// character, and a name of 41 units is refused.
bool FrbsAnalytics::ValidateEventName(const std::string& name) {
    std::u16string text = engine::Text::Utf8ToUtf16(name);
    // The empty test has to come before front(), which is undefined on an empty string.
    if (text.empty() || text.size() > static_cast<std::size_t>(MaxNameLength)) return false;
    if (!engine::Text::IsLetter(text.front())) return false;
    for (char16_t c : text)
        if (!engine::Text::IsLetter(c) && !IsUnicodeDigit(c) && c != u'_') return false;
    return true;
}

// Filters characters only; it neither shortens the text nor looks at which one comes first. "1st
// level!" becomes "1stlevel", which ValidateEventName still refuses for its leading digit.
std::string FrbsAnalytics::GetValidEventName(const std::string& name) {
    std::u16string kept;
    for (char16_t c : engine::Text::Utf8ToUtf16(name))
        if (engine::Text::IsLetter(c) || IsUnicodeDigit(c) || c == u'_') kept += c;
    return engine::Text::Utf16ToUtf8(kept);
}

// The component that woke last becomes the instance.
void FrbsAnalytics::Awake() {
    BaseSceneComponent::Awake();
    instance = this;
}

void FrbsAnalytics::Start() {
    BaseSceneComponent::Start();
    StartCoroutine(StartCR());
}

void FrbsAnalytics::OnDestroy() {
    BaseSceneComponent::OnDestroy();
    // A component that has been replaced as the instance must not unregister its successor.
    if (instance.Get() == this) instance.Reset();
}

engine::Routine FrbsAnalytics::StartCR() {
    // Without the platform's component in the scene the wrapper never starts.
    while (!Frbs::Instance() || !Frbs::Instance()->IsInitialised()) {
        // Instance() is asked again after each frame because the component can be destroyed during
        // the wait; the routine then ends and initialised stays false.
        if (!Frbs::Instance()) co_return;
        co_await engine::NextFrame();
    }
    Shielded("Start", [](AnalyticsEventService& s) {
        s.SetAnalyticsCollectionEnabled(true);
        s.SetSessionTimeoutMinutes(30);
    });
    // Set last, so that no event goes out ahead of the collection and session settings.
    initialised = true;
}

void FrbsAnalytics::OnApplicationFocus(bool focused) {
    // A focus gained before start-up has finished is not made up for later.
    if (focused && initialised) LogEvent("app_open");
}

// All or nothing: one parameter name that fails the rule drops the whole event. The pending
// eventParameters are neither read nor changed here.
void FrbsAnalytics::Send(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!initialised || !ValidateEventName(name)) return;
    for (const auto& parameter : parameters)
        if (!ValidateParameterName(parameter.name)) return;
    Shielded("LogEvent", [&](AnalyticsEventService& s) { s.LogEvent(name, parameters); });
}

void FrbsAnalytics::LogEvent(const std::string& name) {
    Send(name, {});
}

void FrbsAnalytics::LogEvent(const std::string& name, const std::string& parameter,
                             const std::string& value) {
    Send(name, {{parameter, value}});
}

void FrbsAnalytics::LogEvent(const std::string& name, const std::string& parameter, std::int64_t value) {
    Send(name, {{parameter, value}});
}

void FrbsAnalytics::LogEvent(const std::string& name, const std::string& parameter, double value) {
    Send(name, {{parameter, value}});
}

// With validate set, a bad name loses just this parameter, not the event. Nothing looks for
// duplicates, so adding the same name twice leaves two entries.
void FrbsAnalytics::AddParameter(const std::string& name, const std::string& value, bool validate) {
    if (validate && !ValidateParameterName(name)) return;
    eventParameters.push_back({name, value});
}

void FrbsAnalytics::AddParameter(const std::string& name, std::int64_t value, bool validate) {
    if (validate && !ValidateParameterName(name)) return;
    eventParameters.push_back({name, value});
}

void FrbsAnalytics::AddParameter(const std::string& name, double value, bool validate) {
    if (validate && !ValidateParameterName(name)) return;
    eventParameters.push_back({name, value});
}

// Needs at least one pending parameter; a bare event goes through LogEvent(name) instead.
// Parameter names are not checked again here, so the validate flag given to AddParameter decides
// that.
void FrbsAnalytics::LogEventWithParameters(const std::string& name) {
    if (!initialised || eventParameters.empty() || !ValidateEventName(name)) return;
    Shielded("LogEvent", [&](AnalyticsEventService& s) { s.LogEvent(name, eventParameters); });
}

// Static, so that FrbsRemoteConfig can report a changed test without holding the component. It
// goes through LogEvent and so leaves pending parameters alone.
void FrbsAnalytics::Record_ABTest(const std::optional<std::string>& testName) {
    FrbsAnalytics* analytics = Instance();
    if (!analytics || !analytics->initialised) return;
    // An absent name is sent as an empty parameter: the test was left.
    analytics->LogEvent("ABTEST", "name", testName.value_or(std::string()));
}

void FrbsAnalytics::SetUserId(const std::string& id) {
    if (!initialised) return;
    Shielded("SetUserId", [&](AnalyticsEventService& s) { s.SetUserId(id); });
}

void FrbsAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (!initialised) return;
    Shielded("SetUserProperty", [&](AnalyticsEventService& s) { s.SetUserProperty(name, value); });
}

void FrbsAnalytics::RemoveUserProperty(const std::string& name) {
    if (!initialised) return;
    // Passing nullopt in place of a value is what removes the property.
    Shielded("RemoveUserProperty", [&](AnalyticsEventService& s) { s.SetUserProperty(name, std::nullopt); });
}

// ---- Standard events ----

void FrbsAnalytics::LogEventAdImpression(const std::string& platformName, const std::string& format,
                                         const std::string& source, const std::string& unitName,
                                         const std::string& currency, double value) {
    // Discards whatever a caller had pending, as the other events built on eventParameters do, so
    // that leftovers of the previous event can't slip into this one.
    ClearParameters();
    if (!platformName.empty()) AddParameter("ad_platform", platformName, false);
    if (!format.empty()) AddParameter("ad_format", format, false);
    if (!source.empty()) AddParameter("ad_source", source, false);
    if (!unitName.empty()) AddParameter("ad_unit_name", unitName, false);
    if (!currency.empty()) AddParameter("currency", currency, false);
    // A zero or negative value is left out, like the empty texts above. With all six left out the
    // list stays empty and LogEventWithParameters sends nothing.
    if (value > 0) AddParameter("value", value, false);
    LogEventWithParameters("ad_impression");
}

void FrbsAnalytics::LogEventEarnVirtualCurrency(const std::string& currencyName, std::int64_t amount) {
    ClearParameters();
    AddParameter("virtual_currency_name", currencyName, false);
    AddParameter("value", amount, false);
    LogEventWithParameters("earn_virtual_currency");
}

void FrbsAnalytics::LogEventSpendVirtualCurrency(const std::string& itemName, const std::string& currencyName,
                                                 std::int64_t amount) {
    ClearParameters();
    AddParameter("item_name", itemName, false);
    AddParameter("virtual_currency_name", currencyName, false);
    AddParameter("value", amount, false);
    LogEventWithParameters("spend_virtual_currency");
}

void FrbsAnalytics::LogEventAddToCart(const std::string& itemName) {
    ClearParameters();
    AddParameter("item_name", itemName, false);
    LogEventWithParameters("add_to_cart");
}

void FrbsAnalytics::LogEventLevelStart(const std::string& levelName) {
    ClearParameters();
    AddParameter("level_name", levelName, false);
    LogEventWithParameters("level_start");
}

void FrbsAnalytics::LogEventLevelEnd(const std::string& levelName, bool success) {
    ClearParameters();
    AddParameter("level_name", levelName, false);
    // Sent as text; passing the bool itself would pick the int overload and send 1 or 0.
    AddParameter("success", success ? "True" : "False", false);
    LogEventWithParameters("level_end");
}

void FrbsAnalytics::LogEventLevelUp(int level, const std::optional<std::string>& character) {
    ClearParameters();
    AddParameter("level", level, false);
    // Absent means no parameter at all, while a present but empty text is still added.
    if (character) AddParameter("character", *character, false);
    LogEventWithParameters("level_up");
}

void FrbsAnalytics::LogEventPostScore(std::int64_t score, std::optional<int> level,
                                      const std::optional<std::string>& character) {
    ClearParameters();
    AddParameter("score", score, true);
    // Tests for presence, not for zero: a level of 0 is sent.
    if (level) AddParameter("level", *level, false);
    if (character) AddParameter("character", *character, false);
    LogEventWithParameters("post_score");
}

void FrbsAnalytics::LogEventSelectContent(const std::string& contentType, const std::string& itemId) {
    ClearParameters();
    AddParameter("content_type", contentType, false);
    AddParameter("item_id", itemId, false);
    LogEventWithParameters("select_content");
}

void FrbsAnalytics::LogEventShare(const std::string& contentType, const std::string& itemId) {
    ClearParameters();
    AddParameter("content_type", contentType, false);
    AddParameter("item_id", itemId, false);
    LogEventWithParameters("share");
}

void FrbsAnalytics::LogEventUnlockAchievement(const std::string& achievementId) {
    ClearParameters();
    AddParameter("achievement_id", achievementId, false);
    LogEventWithParameters("unlock_achievement");
}

} // namespace Common
