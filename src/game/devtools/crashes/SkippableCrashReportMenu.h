// The screen that shows a crash, looks it up in the issue tracker, and files it there when it is new. Its status panel
// does the looking up as it is enabled, so it is given the crash first.
#pragma once

#include "engine/widgets/text/Label.h"
#include "game/devtools/crashes/CrashReporterSettings.h"
#include "game/devtools/crashes/IssueTracker.h"

namespace glimmets
{

struct CrashReportContextData
{
    CrashReportContextData(const CrashLog& log, bool allowSkip)
        : crashInfo(log.logString), callStack(log.stackTrace), isSkippable(allowSkip)
    {
    }

    std::string crashInfo;
    std::string callStack;
    bool isRepeat = false;
    bool isSkippable;
};

/// One search of the tracker, and what it found.
struct SkippableCrashReportStatusSearch
{
    JIRA::JiraSearch search;
    bool IsFinished = false;
    std::optional<JIRA::JiraSearchResult::Issue> MatchingIssue;
};

class SkippableCrashReportStatusPanel : public Component
{
public:
    static void Describe(Type<SkippableCrashReportStatusPanel>& type);

    void Show(const CrashReportContextData& contextData, const JIRAIssueURL& issueLink,
              const JIRASearchURL& searchLink);
    void UpdateSearchText();
    void UpdateCreateText();
    void OnViewIssue();
    void OnBlocked();
    /// Hides the whole crash screen.
    void OnContinue();

private:
    void OnEnable() override;
    LogLevel Kind() const { return context->isSkippable ? LogLevel::Error : LogLevel::Exception; }
    void SetActionText();
    void TryStopSearching();
    void CreateNewIssue();
    void ShowIssue(const std::string& key);
    void OfferBlocked();
    void TryOfferContinue();
    void UpdateProgressText(const std::array<const char*, 3>& texts);

    Handle<SceneObject> IAmBlockedButton;
    Handle<SceneObject> ViewJIRAButton;
    Handle<SceneObject> ContinueButton;
    Handle<Label> SkipText;
    Handle<Label> HardCrashText;
    Handle<Label> ViewJIRAText;
    Handle<Label> JIRAStatusText;
    /// What Continue hides.
    Handle<SceneObject> canvas;
    std::optional<CrashReportContextData> context;
    JIRAIssueURL issue;
    JIRASearchURL search;
    std::vector<std::shared_ptr<SkippableCrashReportStatusSearch>> searches;
    std::string issueKey;
    int dotCount = 0;
};

/// Keeps the place of a feedback form on the crash screen, which the game does not fill.
class SkippableCrashReportFeedbackPanel : public Component
{
};

class SkippableCrashReportMenu : public Component
{
public:
    static void Describe(Type<SkippableCrashReportMenu>& type);

    void Show(const CrashReportContextData& contextData);
    const Handle<SkippableCrashReportStatusPanel>& Panel() const { return panel; }

private:
    Handle<Label> callStackLabel;
    Handle<Label> crashInfoLabel;
    Handle<Label> clientVersion;
    Handle<Label> assetBundleVersion;
    Handle<Label> serverVersion;
    Handle<Label> engineVersion;
    Handle<Label> userIdText;
    Handle<SceneObject> isDebug;
    Handle<SkippableCrashReportStatusPanel> panel;
    std::optional<CrashReportContextData> crashReportContextData;
};

} // namespace glimmets
