// The screen that shows a crash, looks it up in the issue tracker, and files it there when it is new.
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
    bool isSkippable;
};

class SkippableCrashReportMenu : public Component
{
public:
    static void Describe(Type<SkippableCrashReportMenu>& type);

    void Show(const CrashReportContextData& contextData);
    void OnViewIssue();
    void OnBlocked();
    void OnContinue() { GetObject().SetActive(false); }

private:
    LogLevel Kind() const { return context->isSkippable ? LogLevel::Error : LogLevel::Exception; }
    std::string Summary() const;
    void Search();
    void OnNoMatch();
    void CreateIssue();
    void ShowProgress(const std::string& activity);
    void ShowIssue(const std::string& key);
    void TryOfferContinue();

    Handle<Label> callStackLabel;
    Handle<Label> crashInfoLabel;
    Handle<Label> clientVersion;
    Handle<Label> assetBundleVersion;
    Handle<Label> serverVersion;
    Handle<Label> engineVersion;
    Handle<Label> userIdText;
    Handle<Label> actionText;
    Handle<Label> viewJIRAText;
    Handle<Label> JIRAStatusText;
    Handle<SceneObject> IAmBlockedButton;
    Handle<SceneObject> viewJIRAButton;
    Handle<SceneObject> continueButton;
    std::optional<CrashReportContextData> context;
    std::string issueKey;
    size_t dotCount = 0;
};

} // namespace glimmets
