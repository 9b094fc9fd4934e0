// Runs the server by itself until it is interrupted.

#include "engine/core/Log.h"
#include "engine/platform/FatalSignals.h"
#include "engine/platform/Platform.h"
#include "server/Server.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>

namespace
{

/// "127.0.0.1:8600", or "[::1]:8600".
void SetListenAddress(server::ListenOptions& listen, const std::string& text)
{
    // The last colon, since an IPv6 address has colons of its own: in "[::1]:8600" it is the one
    // at index 5.
    const size_t colon = text.rfind(':');
    const char* end = text.data() + text.size();
    // Comparing the whole result asks for two things at once: no error, and a number that reaches
    // the end of the text. "8600x" stops early, "localhost:" has no digits, and a number too large
    // for the port's type is an error, so all three are refused.
    if (colon == std::string::npos ||
        std::from_chars(&text[colon + 1], end, listen.port) != std::from_chars_result{end})
        throw CLI::ValidationError("--listen", "expected ADDRESS:PORT");
    listen.address = text.substr(0, colon);
    // The brackets only set the address apart from the port: "[::1]" becomes "::1".
    std::erase_if(listen.address, [](char c) { return c == '[' || c == ']'; });
}

// Returns on the first SIGINT or SIGTERM. The server is a local variable, so returning is what
// destroys it.
void ServeUntilInterrupted(const server::ServerOptions& options)
{
    // Blocked before the server's thread starts, so that they reach this one.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask. A signal that comes before sigwait stays pending instead of
    // ending the process, and sigwait then takes it at once.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // What the bounds do is told as information (`BoundLog`), and an operator should see it.
    engine::Log::SetPrintedLevel(engine::LogLevel::Info);
    const server::Server server(options);
    // Asked of the server and not put together from the options, because with port 0 the number is
    // chosen only when it starts.
    fmt::print("Listening on {}\n", server.Url());
    // Output to a pipe or file is buffered, and the wait below may last for days. Without the
    // flush, a program that waits for this line would not see it.
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
}

} // namespace

int main(int argc, char** argv)
{
    engine::FatalSignals::Install("glimmets-server");
    constexpr uint16_t DefaultPort = 8600;
    // The defaults must be in place before the options are bound, since the help text takes its
    // default folders from here.
    server::ServerOptions options{.dataFolder = engine::Platform::DataFolder() / "server",
                                  .content = engine::Platform::ProgramFolder() / "content",
                                  .listen = {.port = DefaultPort}};

    CLI::App app("The Glimmets server");
    app.set_version_flag("--version", GLIMMETS_VERSION);
    app.add_option("--data", options.dataFolder, "Folder that holds the players' progress")->capture_default_str();
    app.add_option("--content", options.content, "Folder of the packed content")->capture_default_str();
    // A function, because one text fills both the address and the port. The ValidationError it
    // throws is reported as a usage error by CLI11_PARSE.
    app.add_option_function<std::string>(
        "--listen", [&](const std::string& text) { SetListenAddress(options.listen, text); },
        "ADDRESS:PORT (default 127.0.0.1:8600; port 0 takes a free one)");
    app.add_option("--certificate", options.listen.certificate, "PEM certificate chain; turns TLS on")
        ->check(CLI::ExistingFile);
    app.add_option("--key", options.listen.privateKey, "PEM private key")->check(CLI::ExistingFile);
    app.add_option("--profile", options.profile, "Prepared account that new players start as");
    app.add_flag("--developer", options.developer, "Answer the requests of the cheat menu and the debug panel");
    app.add_flag("--maintenance", options.maintenanceMode, "Tell games that the server is under maintenance");
    app.add_option("--minimum-version", options.minimumVersion, "Oldest game version that may connect");
    app.add_option("--demo-account", options.demoAccounts, "Account that any player may copy over their own");
    // The environment variable serves when the option is not given, which keeps the key out of the
    // process's arguments.
    app.add_option("--receipt-key", options.receiptKey, "Key that signs billing receipts")
        ->envname("GLIMMETS_RECEIPT_KEY");
    CLI11_PARSE(app, argc, argv);

    try
    {
        ServeUntilInterrupted(options);
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
