#include "game/services/clients/GroupRecords.h"

namespace glimmets::Quarb
{

void Category::Describe(engine::Type<Category>& type)
{
    type.Field("name", &Category::name);
    type.Field("allowMultiGroupMembership", &Category::allowMultiGroupMembership);
    type.Field("containerMetadata", &Category::containerMetadata);
    type.Field("groupMetadata", &Category::groupMetadata);
    type.Field("metadata", &Category::metadata);
}

void Container::Describe(engine::Type<Container>& type)
{
    type.Field("name", &Container::name);
    type.Field("parentContainer", &Container::parentContainer);
    type.Field("childContainers", &Container::childContainers);
    type.Field("childGroups", &Container::childGroups);
    type.Field("metadata", &Container::metadata);
    type.Field("defaultMetadata", &Container::defaultMetadata);
}

void Group::Describe(engine::Type<Group>& type)
{
    type.Field("name", &Group::name);
    type.Field("parentContainer", &Group::parentContainer);
    type.Field("members", &Group::members);
    type.Field("metadata", &Group::metadata);
    type.Field("defaultMetadata", &Group::defaultMetadata);
}

Member::Member(const std::string& externalId, const std::string& externalType)
{
    SetIdentifier(externalId + delimiter + externalType);
}

void Member::Describe(engine::Type<Member>& type)
{
    type.Property("identifier", &Member::Identifier, &Member::SetIdentifier);
}

std::string Member::Identifier() const
{
    return externalType ? externalId + delimiter + *externalType : externalId;
}

void Member::SetIdentifier(const std::string& identifier)
{
    const std::size_t split = identifier.find(delimiter);
    externalId = identifier.substr(0, split);
    externalType = split == std::string::npos ? OptionalText() : identifier.substr(split + 1);
}

} // namespace glimmets::Quarb
