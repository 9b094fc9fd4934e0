// Reads the groups service, which has an address and credentials of its own. The session pumps it.
#pragma once

#include "game/services/QuarbConfiguration.h"
#include "game/services/RecordReply.h"
#include "game/services/clients/GroupRecords.h"

namespace glimmets::Quarb
{

// A declaration is enough here, because this header only binds a reference to the server and calls
// nothing on it.
class QuarbServer;

using OnGetCategory = OnRecord<Category>;
using OnGetCategoryList = OnRecord<std::vector<Category>>;
using OnGetContainer = OnRecord<Container>;
using OnGetContainerList = OnRecord<std::vector<Container>>;
using OnGetGroup = OnRecord<Group>;
using OnGetGroupList = OnRecord<std::vector<Group>>;
using OnGetMemberList = OnRecord<std::vector<Member>>;

// The client has its own HTTPClient but only refers to the session's server object, so that object
// must outlive it. No member keeps the configuration given to the constructor.
class QuarbGroupsClient
{
public:
    static constexpr int defaultOffset = 0;
    static constexpr int defaultLimit = 100;

    QuarbGroupsClient(const QuarbGroupsConfiguration& config, const QuarbServer& server);

    void GetCategory(const std::string& category, OnGetCategory callback);
    void GetCategoryList(OnGetCategoryList callback);
    void GetContainer(const std::string& category, const std::string& container, OnGetContainer callback);
    void GetContainerList(const std::string& category, OnGetContainerList callback);
    void GetGroup(const std::string& category, const std::string& group, OnGetGroup callback);
    void GetGroupListForCategory(const std::string& category, OnGetGroupList callback);
    void GetGroupListInContainer(const std::string& category, const std::string& container, OnGetGroupList callback);
    void GetGroupListForUser(const std::string& category, const std::string& userId, OnGetGroupList callback);
    void GetGroupListForUserList(const std::string& category, const std::vector<std::string>& userIds,
                                 OnGetGroupList callback);

    // The callback stands before the paging arguments so that both can be left out, and a limit
    // can't be given without an offset. A call that gives neither passes offset 0 and limit 100. A
    // caller who wants the hundred after that passes offset 100.
    void GetGroupMemberList(const std::string& category, const std::string& group, OnGetMemberList callback,
                            int offset = defaultOffset, int limit = defaultLimit);
    void GetContainerMemberList(const std::string& category, const std::string& container, OnGetMemberList callback,
                                int offset = defaultOffset, int limit = defaultLimit);
    void GetCategoryMemberList(const std::string& category, OnGetMemberList callback, int offset = defaultOffset,
                               int limit = defaultLimit);

    // Pumps the client's own connection, which is separate from the session's HTTPClient.
    void Update() { groupsClient.Update(); }

private:
    // The game's name as a path segment; empty until the session has logged in.
    std::string Game() const;

    // Being a reference, it can't be pointed at another server later, and it rules out assigning
    // one client to another.
    const QuarbServer& server;
    HTTPClient groupsClient;
};

} // namespace glimmets::Quarb
