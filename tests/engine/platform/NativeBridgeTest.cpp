/*
 * Registers a small native class under a name, then calls it through `NativeClass` as a caller
 * would, by strings and arguments. One test covers the choice of method and the other the
 * exception that each kind of failure raises.
 */
#include "engine/platform/NativeBridge.h"
#include "support/EngineTest.h"

namespace engine
{
namespace
{

const NativeExport greeter("TestGreeter", [](NativeMethods& methods) {
    methods.Add("greet", [] { return "hello"; });
    // Shares its name with the method above, so the number of arguments, none or two, decides
    // between them.
    methods.Add("greet", [](const std::optional<std::string>& name, int times) {
        return fmt::format("{} x{}", name.value_or("nobody"), times);
    });
    methods.Add("fail", [] { throw IoError("native failure"); });
});

TEST(NativeBridgeTest, FindsAMethodByNameAndArgumentCount)
{
    const NativeClass native("TestGreeter");
    EXPECT_EQ(native.Call<std::string>("greet"), "hello");
    EXPECT_EQ(native.Call<std::string>("greet", "Zed", 2), "Zed x2");
    EXPECT_EQ(native.Call<std::string>("greet", std::optional<std::string>(), 1), "nobody x1");
}

TEST(NativeBridgeTest, FailuresReachTheCaller)
{
    const NativeClass native("TestGreeter");
    EXPECT_THROW(native.Call("fail"), IoError);
    EXPECT_THROW(native.Call("greet", 1), NotSupportedError);
    // The count fits the second `greet`, but a number does not convert to its string.
    EXPECT_THROW(native.Call("greet", 1, 1), InvalidCastError);
    // Here the call itself fits, and the string it returns cannot be had as a bool.
    EXPECT_THROW(native.Call<bool>("greet"), InvalidCastError);
    EXPECT_THROW(NativeClass("Absent").Call("greet"), TypeLoadError);
}

} // namespace
} // namespace engine
