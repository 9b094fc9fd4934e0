// One replicated value of a synchronised object, and its little-endian encoding.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/io/Binary.h"

namespace glimmets::Quarb
{

// Wraps a value with an id and a dirty flag, and gives each supported type its binary form.
// SetValue normally marks the field, and SyncObject then has the marked fields write their bytes.
// Incoming bytes go through DecodeUpdates, which replaces the value and leaves the flag alone, so
// received data is not taken for a local change.
class SyncField
{
public:
    explicit SyncField(int id) : id(id) {}
    virtual ~SyncField() = default;

    virtual void EncodeUpdates(engine::BinaryWriter& writer) const = 0;
    // Has to consume exactly the bytes of its own value, because SyncObject reads the next field
    // index right behind them.
    virtual void DecodeUpdates(engine::BinaryReader& reader) = 0;

    // SyncObject finds a field by its place in the list of added fields, not by this id.
    int getId() const { return id; }
    bool IsDirty() const { return dirty; }
    void SetDirty(bool value) { dirty = value; }

private:
    int id;
    bool dirty = false;
};

// Setting the value marks the field dirty; decoding one does not.
template <class T>
class SyncFieldOf : public SyncField
{
public:
    explicit SyncFieldOf(int id, T initial = {}) : SyncField(id), value(std::move(initial)) {}

    const T& Value() const { return value; }
    void SetValue(T newValue)
    {
        value = std::move(newValue);
        // Set even when the new value equals the old one, so a caller that cares has to compare
        // first.
        SetDirty(true);
    }

protected:
    T value;
};

class SyncFieldInt final : public SyncFieldOf<std::int32_t>
{
public:
    using SyncFieldOf::SyncFieldOf;
    void EncodeUpdates(engine::BinaryWriter& writer) const override { writer.WriteInt32(value); }
    void DecodeUpdates(engine::BinaryReader& reader) override { value = reader.ReadInt32(); }
};

class SyncFieldLong final : public SyncFieldOf<std::int64_t>
{
public:
    using SyncFieldOf::SyncFieldOf;
    void EncodeUpdates(engine::BinaryWriter& writer) const override { writer.WriteInt64(value); }
    void DecodeUpdates(engine::BinaryReader& reader) override { value = reader.ReadInt64(); }
};

class SyncFieldString final : public SyncFieldOf<std::string>
{
public:
    using SyncFieldOf::SyncFieldOf;
    void EncodeUpdates(engine::BinaryWriter& writer) const override { writer.WriteString(value); }
    void DecodeUpdates(engine::BinaryReader& reader) override { value = reader.ReadString(); }
};

// Travels as whole milliseconds since 1970, UTC.
class SyncFieldDate final : public SyncFieldOf<engine::DateTime>
{
public:
    using SyncFieldOf::SyncFieldOf;

    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;

    // Rounds down, also before 1970, where dividing the ticks would round towards the epoch.
    static std::int64_t ConvertToUnixTimestamp(engine::DateTime time)
    {
        const std::int64_t ticks = (time.ToUniversalTime() - engine::DateTime::UnixEpoch()).Ticks();
        // Division truncates towards zero, so a negative remainder needs one less: -15,000 ticks
        // give -1 with remainder -5,000, hence -2, while -20,000 ticks leave no remainder and stay
        // at -2.
        const std::int64_t milliseconds = ticks / TICKS_PER_MILLISECOND;
        return ticks % TICKS_PER_MILLISECOND < 0 ? milliseconds - 1 : milliseconds;
    }
    static engine::DateTime ConvertFromUnixTimestamp(std::int64_t milliseconds)
    {
        return engine::DateTime::FromUnixMilliseconds(milliseconds);
    }

    void EncodeUpdates(engine::BinaryWriter& writer) const override
    {
        // Anything finer than a millisecond is lost here, so the decoded time can be slightly
        // earlier than the one set.
        writer.WriteInt64(ConvertToUnixTimestamp(value));
    }
    void DecodeUpdates(engine::BinaryReader& reader) override { value = ConvertFromUnixTimestamp(reader.ReadInt64()); }
};

// Takes any number from the wire, member or not. Setting it does not mark it dirty.
template <class Enum>
class SyncFieldEnum final : public SyncFieldOf<Enum>
{
    static_assert(std::is_enum_v<Enum>, "SyncFieldEnum type parameter must be an ENUM type");

public:
    using SyncFieldOf<Enum>::SyncFieldOf;
    // Hides the base version, which is not virtual. For a dirty-only update to include the field,
    // the caller must also call SetDirty(true).
    void SetValue(Enum newValue) { this->value = newValue; }
    void EncodeUpdates(engine::BinaryWriter& writer) const override
    {
        writer.WriteInt32(static_cast<int>(this->value));
    }
    void DecodeUpdates(engine::BinaryReader& reader) override { this->value = static_cast<Enum>(reader.ReadInt32()); }
};

} // namespace glimmets::Quarb
