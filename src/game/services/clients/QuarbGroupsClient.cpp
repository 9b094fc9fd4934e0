#include "game/services/clients/QuarbGroupsClient.h"

#include "engine/io/Digest.h"
#include "engine/net/Http.h"
#include "game/services/QuarbServer.h"
#include "game/services/clients/MessageRecords.h"

namespace glimmets::Quarb
{

using engine::Http::Escape;

QuarbGroupsClient::QuarbGroupsClient(const QuarbGroupsConfiguration& config, const QuarbServer& server)
    : server(server), groupsClient(config.serviceUrl)
{
    groupsClient.AddHeader("Authorization",
                           "Basic " + engine::Digest::ToBase64(config.username + ":" + config.password));
}

void QuarbGroupsClient::GetCategory(const std::string& category, OnGetCategory callback)
{
    groupsClient.SendRequestGet(fmt::format("games/{0}/categories/{1}", Game(), Escape(category)),
                                ReadRecord(callback));
}

void QuarbGroupsClient::GetCategoryList(OnGetCategoryList callback)
{
    groupsClient.SendRequestGet(fmt::format("games/{0}/categories", Game()), ReadRecord(callback));
}

void QuarbGroupsClient::GetContainer(const std::string& category, const std::string& container, OnGetContainer callback)
{
    groupsClient.SendRequestGet(
        fmt::format("games/{0}/categories/{1}/containers/{2}", Game(), Escape(category), Escape(container)),
        ReadRecord(callback));
}

void QuarbGroupsClient::GetContainerList(const std::string& category, OnGetContainerList callback)
{
    groupsClient.SendRequestGet(fmt::format("games/{0}/categories/{1}/containers", Game(), Escape(category)),
                                ReadRecord(callback));
}

void QuarbGroupsClient::GetGroup(const std::string& category, const std::string& group, OnGetGroup callback)
{
    groupsClient.SendRequestGet(
        fmt::format("games/{0}/categories/{1}/groups/{2}", Game(), Escape(category), Escape(group)),
        ReadRecord(callback));
}

void QuarbGroupsClient::GetGroupListForCategory(const std::string& category, OnGetGroupList callback)
{
    groupsClient.SendRequestGet(fmt::format("games/{0}/categories/{1}/groups", Game(), Escape(category)),
                                ReadRecord(callback));
}

void QuarbGroupsClient::GetGroupListInContainer(const std::string& category, const std::string& container,
                                                OnGetGroupList callback)
{
    groupsClient.SendRequestGet(
        fmt::format("games/{0}/categories/{1}/container/{2}/groups", Game(), Escape(category), Escape(container)),
        ReadRecord(callback));
}

void QuarbGroupsClient::GetGroupListForUser(const std::string& category, const std::string& userId,
                                            OnGetGroupList callback)
{
    GetGroupListForUserList(category, {userId}, std::move(callback));
}

void QuarbGroupsClient::GetGroupListForUserList(const std::string& category, const std::vector<std::string>& userIds,
                                                OnGetGroupList callback)
{
    const std::string members = fmt::to_string(fmt::join(Recipients(userIds).recipientsList, ","));
    groupsClient.SendRequestGet(
        fmt::format("games/{0}/categories/{1}/groups?member={2}", Game(), Escape(category), Escape(members)),
        ReadRecord(callback));
}

void QuarbGroupsClient::GetGroupMemberList(const std::string& category, const std::string& group,
                                           OnGetMemberList callback, int offset, int limit)
{
    groupsClient.SendRequestGet(fmt::format("games/{0}/categories/{1}/groups/{2}/members?offset={3}&limit={4}", Game(),
                                            Escape(category), Escape(group), offset, limit),
                                ReadRecord(callback));
}

void QuarbGroupsClient::GetContainerMemberList(const std::string& category, const std::string& container,
                                               OnGetMemberList callback, int offset, int limit)
{
    groupsClient.SendRequestGet(fmt::format("games/{0}/categories/{1}/containers/{2}/members?offset={3}&limit={4}",
                                            Game(), Escape(category), Escape(container), offset, limit),
                                ReadRecord(callback));
}

void QuarbGroupsClient::GetCategoryMemberList(const std::string& category, OnGetMemberList callback, int offset,
                                              int limit)
{
    groupsClient.SendRequestGet(
        fmt::format("games/{0}/categories/{1}/members?offset={2}&limit={3}", Game(), Escape(category), offset, limit),
        ReadRecord(callback));
}

std::string QuarbGroupsClient::Game() const
{
    return Escape(server.GameName());
}

} // namespace glimmets::Quarb
