// What the groups service tells: categories hold containers, containers hold groups, and groups hold members.
#pragma once

#include "engine/core/Type.h"
#include "game/Texts.h"

namespace glimmets::Quarb
{

struct Category
{
    static void Describe(engine::Type<Category>& type);

    std::string name;
    bool allowMultiGroupMembership = false;
    std::string containerMetadata;
    std::string groupMetadata;
    std::string metadata;
};

struct Container
{
    static void Describe(engine::Type<Container>& type);

    std::string name;
    std::string parentContainer;
    std::vector<std::string> childContainers;
    std::vector<std::string> childGroups;
    std::string metadata;
    std::string defaultMetadata;
};

struct Group
{
    static void Describe(engine::Type<Group>& type);

    std::string name;
    std::string parentContainer;
    int members = 0;
    std::string metadata;
    std::string defaultMetadata;
};

class Member
{
public:
    static constexpr char delimiter = ':';

    Member() = default;
    Member(const std::string& externalId, const std::string& externalType);
    static void Describe(engine::Type<Member>& type);

    // The external id, then the delimiter and the external type if there is one.
    std::string Identifier() const;
    void SetIdentifier(const std::string& identifier);
    const std::string& ExternalId() const { return externalId; }
    const OptionalText& ExternalType() const { return externalType; }

private:
    std::string externalId;
    OptionalText externalType;
};

} // namespace glimmets::Quarb
