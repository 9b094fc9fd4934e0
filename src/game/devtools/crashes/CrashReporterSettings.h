// Where crashes are reported to, what the reports say about the build, and what a logged problem means for the player.
#pragma once

#include "game/Prelude.h"

#include <regex>

namespace glimmets
{

struct CrashLog
{
    auto operator<=>(const CrashLog&) const = default;

    LogLevel type = LogLevel::Error;
    std::string logString;
    std::string stackTrace;
};

enum class LogDisplayOptions
{
    Hidden,
    Skippable,
    Killing
};

struct SlackPayloadData
{
    static void Describe(Type<SlackPayloadData>& type);

    std::string SlackPayloadURL;
    std::string SlackChannelName;
    std::string SlackBotName;
    std::string SlackChannelID;
    int ExceedingCharacterCount = 0;
    std::string SlackAppURL;
};

struct DirectJIRACommandData
{
    static void Describe(Type<DirectJIRACommandData>& type);

    std::string urlBase;
    std::string username;
    std::string password;
    int projectID = 0;
    std::string issueTypeByName;
    std::string projectByName;
};

struct JIRAConvenienceURLData
{
    static void Describe(Type<JIRAConvenienceURLData>& type);

    std::string CreateIssueURL;
    std::string SearchForIssueURL;
    std::string IssueTypeByName;
    int IssueTypeByID = 0;
};

class CrashReporterSettings
{
public:
    /// In the data folder. It is laid over the built-in settings, which hold no address and no secret.
    static constexpr const char* localFileName = "crash-reporter.json";

    static void Describe(Type<CrashReporterSettings>& type);
    static void Init();
    /// Null until Init.
    static CrashReporterSettings* Instance();
    /// Makes summaries that differ only in a number after a hero's tag equal.
    static void SetJiraSearchSummaryRegexPattern();

    std::string GetPlayerEmail() const;
    std::string GetAmbervaultID() const;
    std::string GetClientVersion() const;
    std::string GetAssetBundleVersion() const { return ""; }
    std::string GetServerVersion() const;
    const std::vector<std::string>& GetLabels() const { return Labels; }
    std::string GetEnvironment() const { return "PROD"; }
    int GetAmbervaultGameID() const { return 9; }
    std::string GetAmbervaultPortalURL() const { return "https://glimmets.example/players/"; }
    bool ShouldSkipJIRABugAutogeneration() const;
    bool ShouldIgnoreLog(const CrashLog& log) const;
    void OnDisplayLog(LogDisplayOptions displayOptions, const CrashLog& log);
    std::string FilterSummary(const std::string& input) const;

    std::string InternalSMTPName;
    std::string Subject;
    std::string FromEmail;
    std::string IfErrorEmail;
    std::string JIRABugURL;
    std::string SkippableCrashMessage;
    std::string CrashMessage;
    int InternalSMTPPort = 0;
    std::vector<std::string> Labels;
    SlackPayloadData SlackPayload;
    DirectJIRACommandData DirectJIRA;
    JIRAConvenienceURLData ConvenienceJIRA;

private:
    std::optional<std::regex> summarySanitizeRegexSearch;
    bool showedExceptionAlert = false;
};

/// Throws before CrashReporterSettings::Init.
inline const CrashReporterSettings& CrashSettings()
{
    return Require(CrashReporterSettings::Instance(), "crash reporter settings");
}

} // namespace glimmets
