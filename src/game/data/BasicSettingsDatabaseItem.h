// A file of named, typed tuning values: <Setting type="float" name="speed" value="1.5"/>. A record derives from it
// and copies what it needs into its own fields in ReadSettings.
#pragma once

#include "game/data/XmlDatabaseItems.h"
#include "game/foundation/FormulaValue.h"

namespace glimmets
{
class BasicSettingsDatabaseItem : public FixedXmlDatabaseItem
{
public:
    /// T is bool, std::string, float, int, Vector3, PolynomialValue, or a std::vector of int or std::string; each has
    /// names of its own. A missing setting is T's empty value.
    template <class T>
    T GetByKey(const std::string& key) const
    {
        const T* value = std::get<Table<T>>(tables).Find(key);
        return value ? *value : T{};
    }

protected:
    Routine InitializeDerived() override;
    void LoadFromXML(const XmlNode& node) override;
    /// Called once the file is read.
    virtual void ReadSettings() {}

private:
    template <class T>
    using Table = OrderedMap<std::string, T>;

    template <class T>
    void Add(const XmlNode& setting, T value);
    void ReadSetting(const XmlNode& setting);

    std::tuple<Table<bool>, Table<std::string>, Table<float>, Table<int>, Table<Vector3>, Table<PolynomialValue>,
               Table<std::vector<int>>, Table<std::vector<std::string>>>
        tables;
};
} // namespace glimmets
