// Requests to the issue tracker's REST interface, and links to its web pages. All go by the crash reporter's settings.
#pragma once

#include "game/Prelude.h"
#include "game/data/JsonDatabaseItems.h"

#include <map>

namespace glimmets
{

namespace JIRA
{
struct Request
{
    using OnFinished = Delegate<void(const Json& result)>;
    using OnError = Delegate<void(const std::string& error, const std::string& reply)>;

    /// Below the tracker's base address.
    std::string path;
    Json body;
};

/// Posts it once. A reply that is no JSON counts as an error.
Routine StartRequest(Request request, Request::OnFinished onFinished, Request::OnError onError);

/// A kind below an error means a player's feedback.
Request JiraSearch(LogLevel kind, const std::string& summary, const std::string& stack);
Request JiraCreateIssue(LogLevel kind, const std::string& summary, const std::string& stack,
                        const std::string& steps = {});
Request JiraUpdateDescription(const std::string& issueKey, const std::string& description);
Request JiraUpdateIssueAssignee(const std::string& issueID, const std::string& assignee);
std::string Sanitize(std::string text);
} // namespace JIRA

/// The page on which a new issue is filled in.
struct JIRAIssueURL
{
    std::string Build() const;
    void Send() const;

    std::string Summary;
    std::string Description;
};

struct JIRASearchURL
{
    static constexpr size_t MaxSearchTermCount = 14;

    std::string Build() const;
    void Send() const;

    std::string SearchText;
};

struct TagAssignees
{
    struct Pair
    {
        static void Describe(Type<Pair>& type);

        std::string tag;
        std::string assignee;
    };

    static void Describe(Type<TagAssignees>& type);

    std::vector<Pair> pairs;
};

/// Who looks after the crashes whose summary begins with a tag.
class TagToJIRAAssigneeDatabaseItem : public JsonDatabaseItem<TagAssignees>
{
public:
    TagToJIRAAssigneeDatabaseItem();

    std::optional<std::string> FindAssignee(std::string_view logSummary) const;

private:
    std::map<std::string, std::string> assigneeByTag;
};

} // namespace glimmets
