// What the engine knows of a class at run time: its name, its authored fields and its named methods.
// Classes describe themselves through Type.h; this header is for code that reads the descriptions.
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "engine/core/Object.h"

#include <any>
#include <functional>
#include <typeindex>
#include <unordered_map>

namespace engine
{

// The compiler's name of a type without our namespaces. For messages only, never for a saved key.
std::string ReadableName(const std::type_info& type);

// Answers the asset of that type at a path, or null. A template is asked for as a SceneObject.
using AssetResolver = std::function<Object*(const std::string& path, const std::type_info& type)>;
// Returns the previous one.
AssetResolver SetAssetResolver(AssetResolver resolver);

// How a document is being read.
class ReadContext
{
public:
    virtual ~ReadContext() = default;

    // Authored content is strict: unknown members and unset required references are errors.
    bool strict = false;
    // Some wire formats carry enumerations as numbers only: a name, which other documents may use, is then an error.
    bool numericEnums = false;

    // Throws when the reference leads nowhere. This base knows only asset paths.
    virtual Object* Resolve(const std::string& reference, const ReferenceType& wanted);
};

// Originals and their copies, while a tree of objects is being copied.
using CopyMap = std::unordered_map<const Tracked*, Tracked*>;

// The operations on one value type, with the type erased.
struct ValueOps
{
    const std::type_info& type;
    std::shared_ptr<void> (*make)();
    void (*assign)(void* to, const void* from);
    void (*read)(const Json& json, void* value, ReadContext& context);
    Json (*write)(const void* value);
    void (*remap)(void* value, const CopyMap& copies);
    bool (*isEmptyReference)(const void* value);
};

// In all of these, `object` points at an instance of the class that declared the member; see TypeInfo::FindField.
struct FieldInfo
{
    std::string name;
    const ValueOps* ops = nullptr;
    bool required = false;
    std::ptrdiff_t offset = 0;
    // Set for a property, which is reached through its accessors.
    std::function<void(const void* object, void* value)> getter;
    std::function<void(void* object, const void* value)> setter;

    void Read(void* object, const Json& json, ReadContext& context) const;
    Json Write(const void* object) const;
    void Copy(void* to, const void* from, const CopyMap& copies) const;
    bool IsEmptyReference(const void* object) const;

    template <class V>
    bool Holds() const
    {
        return ops->type == typeid(V);
    }
    template <class V>
    V Get(const void* object) const
    {
        V value{};
        GetValue(object, &value, typeid(V));
        return value;
    }
    template <class V>
    void Set(void* object, const V& value) const
    {
        SetValue(object, &value, typeid(V));
    }

private:
    void GetValue(const void* object, void* value, const std::type_info& type) const;
    void SetValue(void* object, const void* value, const std::type_info& type) const;
    void ExpectType(const std::type_info& type) const;
    std::shared_ptr<void> ValueOf(const void* object) const;
};

struct MethodInfo
{
    std::string name;
    // Null for a method without a parameter.
    const std::type_info* parameter = nullptr;
    // The argument is empty, of the parameter's own type, or a Json to be read as that type.
    std::function<void(void* object, const std::any& argument)> invoke;
};

// A member together with the object it belongs to. False when there is no such member.
template <class Info>
struct Bound
{
    const Info* info = nullptr;
    void* object = nullptr;

    explicit operator bool() const { return info != nullptr; }
    const Info* operator->() const { return info; }
};

class TypeInfo
{
public:
    explicit TypeInfo(const std::type_info& type) : type(type), name(ReadableName(type)) {}

    const std::type_info& Id() const { return type; }
    const std::string& Name() const { return name; }
    const TypeInfo* Base() const { return base; }
    bool CanCreate() const { return create != nullptr; }

    // Also true of interfaces, and of bases that were never described.
    template <class B>
    bool IsA() const
    {
        return Upcast<B>(nullptr).has_value();
    }

    template <class B>
    std::unique_ptr<B> Create() const
    {
        static_assert(std::has_virtual_destructor_v<B>);
        if (!create || !IsA<B>())
            ThrowCannotCreate(typeid(B));
        return std::unique_ptr<B>(*Upcast<B>(create()));
    }

    // These take a pointer to an instance of exactly this type (or null, just to look), and search the bases too.
    Bound<FieldInfo> FindField(std::string_view fieldName, void* object = nullptr,
                               LetterCase letterCase = LetterCase::Exact) const;
    Bound<MethodInfo> FindMethod(std::string_view methodName, void* object = nullptr) const;
    // Base fields first.
    std::vector<Bound<FieldInfo>> Fields(void* object = nullptr) const;

    void Read(void* object, const Json& json, ReadContext& context) const;
    Json Write(const void* object) const;
    void Copy(void* to, const void* from, const CopyMap& copies) const;

private:
    template <class T>
    friend class Type;
    friend class TypeRegistry;

    // A catch clause is the one portable way to ask whether an erased type converts to a base.
    template <class B>
    std::optional<B*> Upcast(void* object) const
    {
        try
        {
            throwPointer(object);
        }
        catch (B* converted)
        {
            return converted;
        }
        catch (...)
        {
        }
        return std::nullopt;
    }
    [[noreturn]] void ThrowCannotCreate(const std::type_info& wanted) const;

    const std::type_info& type;
    std::string name;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    void* (*create)() = nullptr;
    void (*throwPointer)(void*) = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
};

// The classes that data can name.
class TypeRegistry
{
public:
    static const TypeInfo* Find(std::string_view name, LetterCase letterCase = LetterCase::Exact);
    static const TypeInfo* Find(const std::type_info& type);
    // These throw TypeLoadError.
    static const TypeInfo& Get(std::string_view name, LetterCase letterCase = LetterCase::Exact);
    static const TypeInfo& Get(const std::type_info& type);
    // The registered name of a type, else its readable name.
    static std::string NameOf(const std::type_info& type);
    // Registered types, sorted by name.
    static std::vector<const TypeInfo*> All();

    template <class B>
    static std::unique_ptr<B> Create(std::string_view name, LetterCase letterCase = LetterCase::Exact)
    {
        return Get(name, letterCase).Create<B>();
    }

    template <class B>
    static std::vector<const TypeInfo*> DerivedFrom()
    {
        std::vector<const TypeInfo*> types = All();
        std::erase_if(types, [](const TypeInfo* type) { return !type->CanCreate() || !type->IsA<B>(); });
        return types;
    }

    // For Type.h.
    static TypeInfo& Add(const std::type_info& type);
    static void GiveName(TypeInfo& info, std::string name);
};

// Members of a polymorphic object, by its run-time type.
Bound<FieldInfo> FindField(Tracked& object, std::string_view name);
Bound<MethodInfo> FindMethod(Tracked& object, std::string_view name);
// Answers whether the object has such a method. The argument is as for MethodInfo::invoke.
bool CallMethod(Tracked& object, std::string_view name, const std::any& argument = {});

} // namespace engine
