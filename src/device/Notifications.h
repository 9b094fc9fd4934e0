// The queue through which the device's services tell the game of things. The game flushes it once per frame.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace device
{

class Notifications
{
public:
    static Notifications& Instance();

    // Dropped unless the game observes the name.
    void Post(const std::string& name, const std::string& arg = {});

    void AddObserver(const std::string& name) { observed.insert(name); }
    void RemoveObserver(const std::string& name) { observed.erase(name); }
    void SetReceiver(const std::string& objectName) { receiver = objectName; }
    // Answers whether there was anything to deliver.
    bool Flush();

private:
    std::set<std::string> observed;
    std::vector<std::string> messages;
    std::string receiver;
};

} // namespace device
