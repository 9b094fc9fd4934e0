// An EngineTest in which static data can be asked for without the asset library or a login. A text comes from
// `assets` or `configurations` when the test has put it there, and otherwise from the packed content.
#pragma once

#include "game/data/Database.h"
#include "game/foundation/TextSource.h"
#include "support/EngineTest.h"

namespace glimmets
{
class DataTest : public EngineTest
{
protected:
    using Texts = std::map<std::string, std::string>;

    ~DataTest() override
    {
        TextSource::Assets().SetReader(realAssets);
        TextSource::Configurations().SetReader(realConfigurations);
    }

    template <class T>
    static T& Item()
    {
        return Database::Instance().GetItem<T>();
    }

    Texts assets;
    Texts configurations;

private:
    using Lookup = std::optional<std::string> (*)(const std::string& name);

    static std::optional<std::string> PackedAsset(const std::string& id);
    static std::optional<std::string> PackedConfiguration(const std::string& name);

    static TextSource::Reader ReaderOf(const Texts& texts, Lookup packed)
    {
        return
            [&texts, packed](const std::string& name) { return texts.contains(name) ? texts.at(name) : packed(name); };
    }

    TextSource::Reader realAssets = TextSource::Assets().SetReader(ReaderOf(assets, PackedAsset));
    TextSource::Reader realConfigurations =
        TextSource::Configurations().SetReader(ReaderOf(configurations, PackedConfiguration));
};
} // namespace glimmets
