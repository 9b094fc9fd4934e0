#pragma once

#include "engine/io/Xml.h"
#include "game/Prelude.h"

namespace glimmets
{

class ProfileDataManager;

/// A piece of the player's saved state, kept on the backend as text under "<class name>.<instance id>". A record
/// class is default-constructible and registered (`REGISTER_TYPE(SquadProfileData, XmlProfileData)`); the store
/// makes its records and gives them their ids. A server reply can replace a record, so fetch it anew each time.
class ProfileData : public Tracked
{
public:
    /// The id of a class's only record.
    static constexpr const char* SingletonInstanceID = "Instance";

    const std::string& InstanceId() const { return instanceId; }
    /// Puts the record into the next save.
    void MarkAsChanged();

    virtual void LoadFromString(const std::string& content) = 0;
    virtual std::string WriteToString() = 0;

    /// A described field by name; `T{}` when there is none.
    template <class T>
    T GetFieldValue(std::string_view fieldName)
    {
        const Bound<FieldInfo> field = FindField(*this, fieldName);
        return field ? field->template Get<T>(field.object) : T{};
    }

    /// Sets a described field, and marks the record only when the value differs.
    template <class T>
    void SetFieldValue(std::string_view fieldName, const T& value)
    {
        const Bound<FieldInfo> field = FindField(*this, fieldName);
        if (!field || field->template Get<T>(field.object) == value)
            return;
        field->Set(field.object, value);
        MarkAsChanged();
    }

protected:
    /// <ProfileData className="..."/>, with which every XML record begins.
    XmlNode CreateXmlElement() const;

private:
    friend class ProfileDataManager;

    std::string instanceId;
    Handle<ProfileDataManager> manager;
};

/// A record stored as one XML element.
class XmlProfileData : public ProfileData
{
public:
    void LoadFromString(const std::string& content) override;
    std::string WriteToString() override { return WriteToXML().OuterXml(); }

    virtual void LoadFromXML(const XmlNode& node) = 0;
    virtual XmlNode WriteToXML() = 0;
};

/// A record stored as the JSON of a described data object.
template <class T>
class JsonProfileData : public ProfileData
{
public:
    /// Built from the defaults on first use, when nothing was loaded.
    T& Data()
    {
        if (!data)
            data = ConstructDefaultData();
        return *data;
    }
    const T& Data() const { return const_cast<JsonProfileData*>(this)->Data(); }

    void LoadFromString(const std::string& content) override { FromJson(Json::Parse(content), data); }
    std::string WriteToString() override { return ToJson(data).Dump(); }

protected:
    virtual T ConstructDefaultData() = 0;

private:
    std::optional<T> data;
};

} // namespace glimmets
