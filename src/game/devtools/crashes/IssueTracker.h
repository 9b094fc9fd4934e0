// Requests to the issue tracker's REST interface, and links to its web pages. All go by the crash reporter's settings.
#pragma once

#include "game/Prelude.h"
#include "game/data/JsonDatabaseItems.h"

#include <map>

namespace glimmets
{

namespace JIRA
{
struct JiraResult
{
    static void Describe(Type<JiraResult>& /*type*/) {}
};

struct JiraSearchResult
{
    struct Issue
    {
        struct Fields
        {
            static void Describe(Type<Fields>& type);

            std::optional<std::string> description;
        };

        static void Describe(Type<Issue>& type);

        std::string id;
        std::string key;
        Fields fields;
    };

    static void Describe(Type<JiraSearchResult>& type);

    int startAt = 0;
    int maxResults = 0;
    int total = 0;
    std::vector<Issue> issues;
};

struct JiraCreateIssueResult
{
    static void Describe(Type<JiraCreateIssueResult>& type);

    std::string key;
};

using JiraUpdateDescriptionResult = JiraResult;
using JiraUpdateIssueAssigneeResult = JiraResult;

/// What every request does, whatever its result: it posts its body once, and hands back the reply's text.
class JiraRequest
{
public:
    using OnError = Delegate<void(const std::string& error, const std::string& reply)>;

    virtual ~JiraRequest() = default;

    /// Below the tracker's base address.
    virtual std::string GetRequestString() const = 0;
    const Json& Body() const { return body; }
    void SetOnError(OnError callback) { onError = std::move(callback); }

protected:
    static Routine Send(std::string path, std::string body, Delegate<void(const std::string& reply)> onReply,
                        OnError onError);

    Json body;
    OnError onError;
};

/// A reply that cannot be read as T counts as an error.
template <class T>
class JiraRequestBase : public JiraRequest
{
public:
    void SetOnFinished(Delegate<void(const T& result)> callback) { onFinished = std::move(callback); }

    /// The caller runs it on one of its components.
    Routine StartRequest() const
    {
        const auto finished = onFinished;
        const auto failed = onError;
        return Send(
            GetRequestString(), body.Dump(),
            [finished, failed](const std::string& reply) {
                std::optional<T> result;
                try
                {
                    result = FromJson<T>(reply.empty() ? Json(Json::Object{}) : Json::Parse(reply));
                }
                catch (const Error& error)
                {
                    return failed(error.what(), reply);
                }
                finished(*result);
            },
            onError);
    }

private:
    Delegate<void(const T& result)> onFinished;
};

class JiraSearch : public JiraRequestBase<JiraSearchResult>
{
public:
    /// A kind below an error means a player's feedback. The steps do not enter the search.
    static JiraSearch Build(LogLevel kind, const std::string& summary, const std::string& stack,
                            const std::optional<std::string>& steps = std::nullopt);
    static std::string Sanitize(std::string text);

    std::string GetRequestString() const override { return "search"; }
};

class JiraCreateIssue : public JiraRequestBase<JiraCreateIssueResult>
{
public:
    static JiraCreateIssue Build(LogLevel kind, const std::string& summary, const std::string& stack,
                                 const std::optional<std::string>& steps = std::nullopt);

    std::string GetRequestString() const override { return "issue"; }
};

class JiraUpdateDescription : public JiraRequestBase<JiraUpdateDescriptionResult>
{
public:
    JiraUpdateDescription(std::string issueKey, const std::string& description);

    std::string GetRequestString() const override;

private:
    std::string issueKey;
};

class JiraUpdateIssueAssignee : public JiraRequestBase<JiraUpdateIssueAssigneeResult>
{
public:
    static JiraUpdateIssueAssignee Build(std::string issueID, const std::string& assignee);

    std::string GetRequestString() const override;

private:
    std::string issueID;
};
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
