/*
 * Keeps the registry of described classes and uses their descriptions to read, write, copy and
 * call objects known only by a void pointer. TypeInfo goes through its own fields and those of its
 * base, converting the pointer with toBase at each level. FieldInfo finds the value by offset or
 * accessor and leaves the rest to the operations of its type. The registry's lock covers only the
 * lookup, so a description must be complete before other threads use it.
 */
#include "engine/core/TypeInfo.h"

#include "engine/core/Lifetime.h"

#include <cxxabi.h>

namespace engine
{
namespace
{

// A map never moves its entries, so pointers to a TypeInfo stay valid as more classes are added;
// byName and the callers of Find rely on this.
struct Registry
{
    std::mutex mutex;
    std::map<std::type_index, TypeInfo> byType;
    std::map<std::string, const TypeInfo*, std::less<>> byName;
};

struct Resolver
{
    AssetResolver resolve;
};

// Drops const so that one helper serves reading and writing; a caller that was given a const
// object must not write through the result.
void* Offset(const void* object, std::ptrdiff_t offset)
{
    return const_cast<std::byte*>(static_cast<const std::byte*>(object)) + offset;
}

} // namespace

std::string ReadableName(const std::type_info& type)
{
    // The demangled name is allocated with malloc, hence std::free. The result is null on failure,
    // and the raw name is used then.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    // Text reads as it is written in code, not as the standard library spells it inside.
    for (const auto& [spelled, written] : {
             // The long spelling has to come first: the next pair would strip its "std::__cxx11::"
             // and it would no longer be found.
             std::pair<std::string_view, std::string_view>{
                 "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >", "std::string"},
             {"std::__cxx11::", "std::"},
             {"engine::", ""},
             {"glimmets::", ""},
             {"(anonymous namespace)::", ""},
         })
        for (size_t at; (at = name.find(spelled)) != std::string::npos;)
            name.replace(at, spelled.size(), written);
    return name;
}

// Hands back the previous resolver, so a caller can put it back later.
AssetResolver SetAssetResolver(AssetResolver resolver)
{
    return std::exchange(Immortal<Resolver>().resolve, std::move(resolver));
}

Object* ReadContext::Resolve(const std::string& reference, const ReferenceType& wanted)
{
    const AssetResolver& resolve = Immortal<Resolver>().resolve;
    // A wanted type that is not an asset is looked up as a SceneObject, from which Select then
    // picks. Without a resolver the reference fails like an unknown one.
    Object* asset =
        resolve ? resolve(reference, wanted.isAsset ? wanted.type : TypeRegistry::Get("SceneObject").Id()) : nullptr;
    if (Object* selected = asset ? asset->Select(wanted) : nullptr)
        return selected;
    throw KeyNotFoundError(fmt::format("there is no {} at '{}'", ReadableName(wanted.type), reference));
}

// Must run before values are handed on as void pointers, since the casts behind them check
// nothing.
void FieldInfo::ExpectType(const std::type_info& type) const
{
    if (type != ops->type)
        throw InvalidCastError(fmt::format("{} is a {}, not a {}", name, ReadableName(ops->type), ReadableName(type)));
}

void FieldInfo::GetValue(const void* object, void* value, const std::type_info& type) const
{
    ExpectType(type);
    if (getter)
        getter(object, value);
    else
        ops->assign(value, Offset(object, offset));
}

void FieldInfo::SetValue(void* object, const void* value, const std::type_info& type) const
{
    ExpectType(type);
    if (setter)
        setter(object, value);
    else
        ops->assign(Offset(object, offset), value);
}

// For a plain field the pointer owns nothing and leads straight into the object, so a write
// through it takes effect at once and it must not outlive the object. For a property it owns a
// copy from the getter, and changes reach the object only through the setter.
std::shared_ptr<void> FieldInfo::ValueOf(const void* object) const
{
    if (!getter)
        return {std::shared_ptr<void>(), Offset(object, offset)};
    std::shared_ptr<void> value = ops->make();
    getter(object, value.get());
    return value;
}

void FieldInfo::Read(void* object, const Json& json, ReadContext& context) const
{
    // Reading starts from the present value, not from a fresh one, so a codec that leaves parts
    // untouched keeps what the object had.
    const std::shared_ptr<void> value = ValueOf(object);
    ops->read(json, value.get(), context);
    if (setter)
        setter(object, value.get());
}

Json FieldInfo::Write(const void* object) const
{
    return ops->write(ValueOf(object).get());
}

void FieldInfo::Copy(void* to, const void* from, const CopyMap& copies) const
{
    const std::shared_ptr<void> value = ValueOf(to);
    GetValue(from, value.get(), ops->type);
    // References are remapped before the setter runs, so that a property's setter sees the final
    // ones. For a plain field the value already lies in the target object.
    ops->remap(value.get(), copies);
    if (setter)
        setter(to, value.get());
}

bool FieldInfo::IsEmptyReference(const void* object) const
{
    return ops->isEmptyReference && ops->isEmptyReference(ValueOf(object).get());
}

// The class's own fields come before those of its base, so they hide base fields of the same name.
// The object returned is converted to the class that declares the field and is the only right one
// to use with it.
Bound<FieldInfo> TypeInfo::FindField(std::string_view fieldName, void* object, LetterCase letterCase) const
{
    for (const FieldInfo& field : fields)
        if (NamesMatch(field.name, fieldName, letterCase))
            return {&field, object};
    return base ? base->FindField(fieldName, toBase(object), letterCase) : Bound<FieldInfo>{};
}

Bound<MethodInfo> TypeInfo::FindMethod(std::string_view methodName, void* object) const
{
    for (const MethodInfo& method : methods)
        if (method.name == methodName)
            return {&method, object};
    return base ? base->FindMethod(methodName, toBase(object)) : Bound<MethodInfo>{};
}

// Base fields come first. In Write a field of the same name in the derived class therefore
// overwrites the base's entry.
std::vector<Bound<FieldInfo>> TypeInfo::Fields(void* object) const
{
    auto all = base ? base->Fields(toBase(object)) : std::vector<Bound<FieldInfo>>{};
    for (const FieldInfo& field : fields)
        all.push_back({&field, object});
    return all;
}

void TypeInfo::Read(void* object, const Json& json, ReadContext& context) const
{
    static const Json::Object nothing;
    // JSON null counts as an object without members, so it changes no field, but the strict check
    // below still applies.
    for (const auto& [key, value] : json.IsNull() ? nothing : json.AsObject())
    {
        Bound<FieldInfo> field = FindField(key, object);
        if (!field && context.strict)
            throw FormatError(fmt::format("{} has no field '{}'", name, key));
        // Only lenient reading gets here without a field. It tries again ignoring case, and then
        // skips the key; in strict mode a key in the wrong case has already thrown.
        if (!field && !(field = FindField(key, object, LetterCase::Ignore)))
            continue;
        try
        {
            field->Read(field.object, value, context);
        }
        catch (const Error& error)
        {
            // Each level puts its own class and key in front, so a nested failure reads as a path:
            // "Outer.inner: Inner.size: ..." and then the cause.
            throw FormatError(fmt::format("{}.{}: {}", name, key, error.what()));
        }
    }
    if (!context.strict)
        return;
    for (const Bound<FieldInfo>& field : Fields(object))
        if (field->required && json[field->name].IsNull() && field->IsEmptyReference(field.object))
            throw FormatError(fmt::format("{}.{} must be set", name, field->name));
}

Json TypeInfo::Write(const void* object) const
{
    Json json = Json::Object{};
    for (const Bound<FieldInfo>& field : Fields(const_cast<void*>(object)))
        json[field->name] = field->Write(field.object);
    return json;
}

void TypeInfo::Copy(void* to, const void* from, const CopyMap& copies) const
{
    if (base)
        base->Copy(toBase(to), toBase(const_cast<void*>(from)), copies);
    for (const FieldInfo& field : fields)
        field.Copy(to, from, copies);
}

void TypeInfo::ThrowCannotCreate(const std::type_info& wanted) const
{
    throw InvalidCastError(fmt::format("{} cannot be created as a {}", name, ReadableName(wanted)));
}

const TypeInfo* TypeRegistry::Find(std::string_view name, LetterCase letterCase)
{
    auto& registry = Immortal<Registry>();
    const std::scoped_lock lock(registry.mutex);
    // An exact match wins over one that differs in case. Among several of the latter, the first in
    // the map's order is taken.
    if (const auto found = registry.byName.find(name); found != registry.byName.end())
        return found->second;
    if (letterCase == LetterCase::Ignore)
        for (const auto& [registered, type] : registry.byName)
            if (NamesMatch(registered, name, letterCase))
                return type;
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type)
{
    auto& registry = Immortal<Registry>();
    const std::scoped_lock lock(registry.mutex);
    // Looks for exactly this class; an undescribed class is not found through its base.
    const auto found = registry.byType.find(type);
    return found == registry.byType.end() ? nullptr : &found->second;
}

const TypeInfo& TypeRegistry::Get(std::string_view name, LetterCase letterCase)
{
    if (const TypeInfo* type = Find(name, letterCase))
        return *type;
    throw TypeLoadError(fmt::format("There is no class named '{}'", name));
}

const TypeInfo& TypeRegistry::Get(const std::type_info& type)
{
    if (const TypeInfo* info = Find(type))
        return *info;
    throw TypeLoadError(fmt::format("The class {} is not registered", ReadableName(type)));
}

std::string TypeRegistry::NameOf(const std::type_info& type)
{
    const TypeInfo* info = Find(type);
    return info ? info->Name() : ReadableName(type);
}

// Lists the classes that were given a name, sorted by it; those that are only described are left
// out.
std::vector<const TypeInfo*> TypeRegistry::All()
{
    auto& registry = Immortal<Registry>();
    const std::scoped_lock lock(registry.mutex);
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : registry.byName)
        types.push_back(type);
    return types;
}

TypeInfo& TypeRegistry::Add(const std::type_info& type)
{
    auto& registry = Immortal<Registry>();
    const std::scoped_lock lock(registry.mutex);
    // An existing entry is returned unchanged, so adding a class again gives the same TypeInfo.
    return registry.byType.try_emplace(type, type).first->second;
}

void TypeRegistry::GiveName(TypeInfo& info, std::string name)
{
    auto& registry = Immortal<Registry>();
    const std::scoped_lock lock(registry.mutex);
    // An existing entry is kept, so repeating a name for the same class is harmless, while another
    // class under it throws. A class given two names is found by both, and its TypeInfo holds the
    // later one.
    if (registry.byName.try_emplace(name, &info).first->second != &info)
        throw TypeLoadError(fmt::format("Two classes are registered as '{}'", name));
    info.name = std::move(name);
}

Bound<FieldInfo> FindField(Tracked& object, std::string_view name)
{
    const TypeInfo* type = TypeRegistry::Find(typeid(object));
    // The type looked up is that of the whole object, so the pointer must lead to its start as
    // well. The dynamic_cast to void gives that address, which may differ from that of the Tracked
    // part.
    return type ? type->FindField(name, dynamic_cast<void*>(&object)) : Bound<FieldInfo>{};
}

Bound<MethodInfo> FindMethod(Tracked& object, std::string_view name)
{
    const TypeInfo* type = TypeRegistry::Find(typeid(object));
    return type ? type->FindMethod(name, dynamic_cast<void*>(&object)) : Bound<MethodInfo>{};
}

// Answers false if there is no such method. What the method or the conversion of its argument
// throws reaches the caller.
bool CallMethod(Tracked& object, std::string_view name, const std::any& argument)
{
    const Bound<MethodInfo> method = FindMethod(object, name);
    if (method)
        method->invoke(method.object, argument);
    return static_cast<bool>(method);
}

} // namespace engine
