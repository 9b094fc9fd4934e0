// A dictionary that a template or an asset can hold. It is stored as two parallel lists, {"keys": [...],
// "values": [...]}, so its keys can be of any kind; content may also write it as a plain mapping. Each use is a
// small class of its own, so that a warning about its stored lists can say which table it is.
#pragma once

#include "engine/core/Format.h"
#include "game/Prelude.h"

namespace glimmets
{
template <class TKey, class TValue>
class SerializableDictionary : public OrderedMap<TKey, TValue>
{
public:
    using Dictionary = SerializableDictionary;

    virtual ~SerializableDictionary() = default;

    /// The stored form.
    Json OnBeforeSerialize() const
    {
        return Json::Object{{"keys", ToJson(this->Keys())}, {"values", ToJson(this->Values())}};
    }

    /// Of a repeated key the first wins; a key without a value throws.
    void OnAfterDeserialize(const std::vector<TKey>& keys, const std::vector<TValue>& values)
    {
        this->clear();
        for (size_t index = 0; index < keys.size(); ++index)
        {
            if (this->contains(keys[index]))
                Log::Warning(Format("Duplicate key '{0}' in SerializedDictionary '{1}'", keys[index], TableName()));
            else if (index >= values.size())
                throw OutOfRangeError(Format("The key '{0}' has no value", keys[index]));
            else
                this->Add(keys[index], values[index]);
        }
    }

protected:
    using OrderedMap<TKey, TValue>::OrderedMap;
    SerializableDictionary() = default;
    SerializableDictionary(const SerializableDictionary&) = default;
    SerializableDictionary& operator=(const SerializableDictionary&) = default;

private:
    /// The class's own name, without the classes or namespaces that hold it.
    std::string TableName() const
    {
        const std::string name = ReadableName(typeid(*this));
        const size_t scope = name.rfind("::");
        return scope == std::string::npos ? name : name.substr(scope + 2);
    }
};

} // namespace glimmets

template <class TKey, class TValue>
struct engine::Codec<glimmets::SerializableDictionary<TKey, TValue>> : Codec<OrderedMap<TKey, TValue>>
{
    using Dictionary = glimmets::SerializableDictionary<TKey, TValue>;

    static void Read(const Json& json, Dictionary& dictionary, ReadContext& context)
    {
        if (!json["keys"].IsArray())
            return Codec<OrderedMap<TKey, TValue>>::Read(json, dictionary, context);
        std::vector<TKey> keys;
        std::vector<TValue> values;
        Codec<std::vector<TKey>>::Read(json["keys"], keys, context);
        Codec<std::vector<TValue>>::Read(json["values"], values, context);
        dictionary.OnAfterDeserialize(keys, values);
    }

    static Json Write(const Dictionary& dictionary) { return dictionary.OnBeforeSerialize(); }
};

// Each table is stored as its dictionary is.
#define SERIALIZABLE_DICTIONARY_CODEC(Table)                                                                           \
    template <>                                                                                                        \
    struct engine::Codec<Table> : engine::Codec<Table::Dictionary>                                                     \
    {                                                                                                                  \
    }
