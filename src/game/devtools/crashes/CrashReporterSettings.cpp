/*
 * Loads the crash reporting settings from a resource, lays an optional local file over them and
 * keeps the result in one shared instance. Init has to run before that instance is used. The
 * getters for account and versions ask the running game at the time of the call, so their answers
 * can change. For a logged problem, ShouldIgnoreLog filters out known noise, and OnDisplayLog
 * decides on the scene change, the report and the popup.
 */
#include "game/devtools/crashes/CrashReporterSettings.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/platform/Platform.h"
#include "game/data/Database.h"
#include "game/data/actors/ActorsDatabaseItem.h"
#include "game/devtools/analytics/PlayerObjects.h"
#include "game/devtools/analytics/Reporting.h"
#include "game/net/GlimmetServer.h"
#include "game/net/NetworkManager.h"
#include "game/net/boot/Game.h"
#include "game/net/version/VersionSettings.h"
#include "game/publisher/AmbServer.h"
#include "game/ui/popups/SystemErrorPopup.h"

namespace glimmets
{

namespace
{
constexpr const char* settingsResource = "XML/EngineFramework/CrashReporterSettings";
// These are parts of messages: ShouldIgnoreLog looks for them anywhere in a log, whatever the
// case. A short entry such as aabb therefore silences every error that contains it.
constexpr std::array harmlessMessages{"aabb", "IsFinite(outDistanceForSort)", "IsFinite(outDistanceAlongView)",
                                      "IsFinite(d)", "SSL receive failed"};

RunState<std::optional<CrashReporterSettings>> instance;

// Merges objects key by key and replaces everything else whole, arrays included. Changes of {a:
// {y: 5}, b: [3]} turn a base of {a: {x: 1, y: 2}, b: [1, 2]} into {a: {x: 1, y: 5}, b: [3]}.
void LayOver(Json& base, const Json& changes)
{
    for (const auto& [key, value] : changes.AsObject())
        if (value.IsObject() && base[key].IsObject())
            LayOver(base[key], value);
        else
            base[key] = value;
}

// Empty when the build carries no settings that can be loaded: then crashes go unreported, and the game starts all
// the same.
std::optional<CrashReporterSettings> ReadSettings()
{
    Handle<TextAsset> resource;
    try
    {
        resource = Resources::Load<TextAsset>(settingsResource);
    }
    catch (const Error& error)
    {
        Log::Warning(fmt::format("Crash reports are off, as {} cannot be loaded: {}", settingsResource, error.what()));
        return std::nullopt;
    }
    if (!resource)
    {
        Log::Warning(fmt::format("Crash reports are off, as this build has no {}", settingsResource));
        return std::nullopt;
    }
    Json settings = Json::Parse(resource->Text());
    // Converted before the local file is read, because LayOver changes the JSON in place. This
    // copy is what remains if the local file cannot be used.
    const auto builtIn = FromJson<CrashReporterSettings>(settings);
    const std::filesystem::path file = Platform::DataFolder() / CrashReporterSettings::localFileName;
    if (!std::filesystem::exists(file))
        return builtIn;
    // Covers reading, parsing, merging and conversion, so an Error in any of them drops the local
    // file as a whole and never leaves half of it applied.
    try
    {
        LayOver(settings, Json::Parse(Files::ReadText(file)));
        return FromJson<CrashReporterSettings>(settings);
    }
    catch (const Error&)
    {
        // The error's own text could quote the password.
        Log::Warning("Ignoring the unreadable " + file.string());
        return builtIn;
    }
}
} // namespace

void SlackPayloadData::Describe(Type<SlackPayloadData>& type)
{
    type.Field("SlackPayloadURL", &SlackPayloadData::SlackPayloadURL);
    type.Field("SlackChannelName", &SlackPayloadData::SlackChannelName);
    type.Field("SlackBotName", &SlackPayloadData::SlackBotName);
    type.Field("SlackChannelID", &SlackPayloadData::SlackChannelID);
    type.Field("ExceedingCharacterCount", &SlackPayloadData::ExceedingCharacterCount);
    type.Field("SlackAppURL", &SlackPayloadData::SlackAppURL);
}

void DirectJIRACommandData::Describe(Type<DirectJIRACommandData>& type)
{
    type.Field("urlBase", &DirectJIRACommandData::urlBase);
    type.Field("username", &DirectJIRACommandData::username);
    type.Field("password", &DirectJIRACommandData::password);
    type.Field("projectID", &DirectJIRACommandData::projectID);
    type.Field("issueTypeByName", &DirectJIRACommandData::issueTypeByName);
    type.Field("projectByName", &DirectJIRACommandData::projectByName);
}

void JIRAConvenienceURLData::Describe(Type<JIRAConvenienceURLData>& type)
{
    type.Field("CreateIssueURL", &JIRAConvenienceURLData::CreateIssueURL);
    type.Field("SearchForIssueURL", &JIRAConvenienceURLData::SearchForIssueURL);
    type.Field("IssueTypeByName", &JIRAConvenienceURLData::IssueTypeByName);
    type.Field("IssueTypeByID", &JIRAConvenienceURLData::IssueTypeByID);
}

// The names are the keys of both the settings resource and the local file, so renaming one here
// means renaming it there too.
void CrashReporterSettings::Describe(Type<CrashReporterSettings>& type)
{
    type.Field("InternalSMTPName", &CrashReporterSettings::InternalSMTPName);
    type.Field("Subject", &CrashReporterSettings::Subject);
    type.Field("FromEmail", &CrashReporterSettings::FromEmail);
    type.Field("IfErrorEmail", &CrashReporterSettings::IfErrorEmail);
    type.Field("JIRABugURL", &CrashReporterSettings::JIRABugURL);
    type.Field("SkippableCrashMessage", &CrashReporterSettings::SkippableCrashMessage);
    type.Field("CrashMessage", &CrashReporterSettings::CrashMessage);
    type.Field("InternalSMTPPort", &CrashReporterSettings::InternalSMTPPort);
    type.Field("Labels", &CrashReporterSettings::Labels);
    type.Field("SlackPayload", &CrashReporterSettings::SlackPayload);
    type.Field("DirectJIRA", &CrashReporterSettings::DirectJIRA);
    type.Field("ConvenienceJIRA", &CrashReporterSettings::ConvenienceJIRA);
}

void CrashReporterSettings::Init()
{
    // Settings once loaded survive a further call; reading is tried again only if there are none
    // yet.
    if (!*instance)
        *instance = ReadSettings();
}

CrashReporterSettings* CrashReporterSettings::Instance()
{
    // The first star reaches the optional inside the run state, the second the settings inside the
    // optional. Callers share that one object.
    return *instance ? &**instance : nullptr;
}

void CrashReporterSettings::SetJiraSearchSummaryRegexPattern()
{
    const auto tags =
        Database::Instance().GetItem<ActorsDatabaseItem>().GetAllActorTagsForCategory(ActorCategory::Hero);
    // Has an effect only after Init. With the tags Ogre and Elf the pattern is
    // (Ogre|Elf)_\d+[.]+\d+, so a tag must be followed by an underscore, digits, at least one dot
    // and more digits. The raw string begins with the bracket that closes the group.
    if (CrashReporterSettings* settings = Instance())
        settings->summarySanitizeRegexSearch.emplace("(" + Strings::Join("|", tags) + R"()_\d+[.]+\d+)");
}

std::string CrashReporterSettings::FilterSummary(const std::string& input) const
{
    // Puts back only the tag, the first group, so "Ogre_12.5 is missing" becomes "Ogre is
    // missing". Until the pattern is set the text comes back unchanged.
    return summarySanitizeRegexSearch ? std::regex_replace(input, *summarySanitizeRegexSearch, "$1") : input;
}

std::string CrashReporterSettings::GetPlayerEmail() const
{
    return Preferences::GetString("TarnwickLogin.ID");
}

std::string CrashReporterSettings::GetAmbervaultID() const
{
    // Without a data server the id is empty, so a report can still be built.
    const auto backend = NetworkManager::DataServer();
    return backend ? backend->AccountId() : "";
}

std::string CrashReporterSettings::GetClientVersion() const
{
    return VersionSettings::MyVersion().ToString();
}

std::string CrashReporterSettings::GetServerVersion() const
{
    const auto server = NetworkManager::GameServer();
    return server ? server->ServerVersion() : "Unknown";
}

bool CrashReporterSettings::ShouldSkipJIRABugAutogeneration() const
{
    // The order matters: IsMyVersionValid is asked only once a minimum version is there.
    return DirectJIRA.urlBase.empty() || VersionSettings::IsLocalVersion || !VersionSettings::MinimumVersion() ||
           !VersionSettings::IsMyVersionValid();
}

bool CrashReporterSettings::ShouldIgnoreLog(const CrashLog& log) const
{
    // Both sides are lowered, so "Invalid AABB in tree" matches the entry aabb. CrashReporter
    // queues nothing below Error, so the level check below matters only to other callers.
    const std::string message = Strings::ToLower(log.logString);
    return log.type >= LogLevel::Error && std::ranges::any_of(harmlessMessages, [&](const char* harmless) {
               return Strings::Contains(message, Strings::ToLower(harmless));
           });
}

// A first skippable log is reported and raises the popup, while a second one does neither. A
// killing log after that still empties the scene and raises the popup, but is not reported,
// because the flag is already set.
void CrashReporterSettings::OnDisplayLog(LogDisplayOptions displayOptions, const CrashLog& log)
{
    const bool isFatal = displayOptions == LogDisplayOptions::Killing;
    // The exchange yields the old value while setting the flag, so one log at most counts as the
    // first for these settings.
    const bool isFirst = !std::exchange(showedExceptionAlert, true);
    if (isFatal)
        Game::LoadScene(Game::EmptyScene);
    if (isFirst)
        Reporting::Report("error", {Reporting::ErrorZRVObject(log.logString, log.stackTrace)});
    // The look at the top alert keeps a second error popup from being stacked on one that is
    // already there.
    if ((isFirst || isFatal) && SystemAlerts::Exists() && !SystemAlerts::Instance().Peek().As<SystemErrorPopup>())
        SystemAlerts::Instance().Push<SystemErrorPopup>();
}

} // namespace glimmets
