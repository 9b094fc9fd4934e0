// Lets a record state its XML layout once, for reading and for writing:
//     void Map(const XmlFields& xml) { xml.Required("turnDuration", turnDuration); xml.Child("Damage", damageData); }
// A child record has either such a Map, or FromXml and ToXml.
#pragma once

#include "game/foundation/XMLUtils.h"

namespace glimmets
{

class XmlFields
{
public:
    enum class Direction
    {
        Read,
        Write
    };

    XmlFields(XmlNode node, Direction direction) : node(std::move(node)), direction(direction) {}

    const XmlNode& Node() const { return node; }
    bool IsReading() const { return direction == Direction::Read; }

    // Reads as zero when it is missing; always written.
    template <class T>
    void Required(std::string_view name, T& value) const
    {
        if (IsReading())
            value = XMLUtils::ParseRequired<T>(node, name);
        else
            XMLUtils::Write(node, name, value);
    }

    // Written only when it differs from the default.
    template <class T>
    void Optional(std::string_view name, T& value, const std::type_identity_t<T>& defaultValue = {}) const
    {
        if (IsReading())
            value = XMLUtils::ParseOptional<T>(node, name, defaultValue);
        else
            XMLUtils::WriteOptional(node, name, value, defaultValue);
    }

    // The child element of that name, which must exist when reading and is made on demand when writing.
    XmlFields Element(std::string_view name) const
    {
        if (const XmlNode child = node.Child(name))
            return {child, direction};
        if (IsReading())
            throw FormatError(fmt::format("{} has no {}", node.Location(), name));
        return {node.AppendElement(name), direction};
    }

    // A record that may be missing, held as an optional or a shared_ptr.
    template <class T>
    void Child(std::string_view name, std::optional<T>& record) const
    {
        if (IsReading())
            record = node.Child(name) ? std::optional<T>(T()) : std::nullopt;
        if (record)
            Element(name).Record(*record);
    }
    template <class T>
    void Child(std::string_view name, std::shared_ptr<T>& record) const
    {
        if (IsReading())
            record = node.Child(name) ? std::make_shared<T>() : nullptr;
        if (record)
            Element(name).Record(*record);
    }

    template <class T>
    void Children(std::string_view name, std::vector<T>& records) const
    {
        if (!IsReading())
        {
            for (T& record : records)
                XmlFields(node.AppendElement(name), direction).Record(record);
            return;
        }
        records.clear();
        for (const XmlNode& child : node.Elements(name))
            XmlFields(child, direction).Record(records.emplace_back());
    }

    // The record whose element this is.
    template <class T>
    void Record(T& record) const
    {
        if constexpr (requires { record.Map(*this); })
            record.Map(*this);
        else if (IsReading())
            record.FromXml(node);
        else
            record.ToXml(node);
    }

private:
    XmlNode node;
    Direction direction;
};

} // namespace glimmets
