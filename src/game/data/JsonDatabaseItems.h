// The kinds of static data that are one record mapped from JSON, as the item is made. A source that is missing or does
// not map leaves the item without a record for the rest of the run; a mapping error is logged.
#pragma once

#include "game/data/DatabaseItem.h"
#include "game/foundation/TextSource.h"

namespace glimmets
{
template <class T>
class MappedDatabaseItem : public DatabaseItem
{
public:
    bool HasRecord() const { return record.has_value(); }

protected:
    MappedDatabaseItem(const TextSource& source, std::string name) : sourceName(std::move(name))
    {
        if (const std::optional<std::string> text = source.Find(sourceName))
            LoadFromJson(*text);
    }

    /// Throws, naming the source, when there is no record.
    const T& Record() const { return Require(record, sourceName.c_str()); }
    Routine InitializeDerived() override { return {}; }

private:
    void LoadFromJson(const std::string& text)
    {
        try
        {
            record = FromJson<std::optional<T>>(Json::Parse(text, sourceName));
        }
        catch (const Error& error)
        {
            Log::Error(fmt::format("Cannot read {}: {}", sourceName, error.what()));
        }
    }

    std::string sourceName;
    std::optional<T> record;
};

/// Maps the asset that its class declares with REGISTER_DATABASE_ITEM; the class passes its own typeid.
template <class T>
class JsonDatabaseItem : public MappedDatabaseItem<T>
{
public:
    static constexpr const char* DatabaseRoot = "Data/Database/Json/";

protected:
    explicit JsonDatabaseItem(const std::type_info& itemClass)
        : MappedDatabaseItem<T>(TextSource::Assets(), DatabaseAssets::AssetIdOf(itemClass))
    {
    }

    const T& Dto() const { return this->Record(); }
};

/// Maps a value of the backend's game configuration, so it must not be asked for before the login.
template <class T>
class JsonAmbervaultConfigDatabaseItem : public MappedDatabaseItem<T>
{
protected:
    explicit JsonAmbervaultConfigDatabaseItem(std::string configName)
        : MappedDatabaseItem<T>(TextSource::Configurations(), std::move(configName))
    {
    }

    const T& ParsedData() const { return this->Record(); }
};
} // namespace glimmets
