// Ownership of libcurl's objects. For the .cpp files of this folder only.
#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

namespace engine::curl
{

inline void Initialize()
{
    // A static local is initialised exactly once, also when several threads arrive together.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
}

class Easy
{
public:
    Easy()
    {
        Initialize();
        handle.reset(curl_easy_init());
        Set(CURLOPT_ERRORBUFFER, details);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        Set(CURLOPT_CONNECTTIMEOUT, 30L);
    }
    // libcurl keeps the address of details, so the object must stay where it is.
    Easy(Easy&&) = delete;

    // The value travels through C variable arguments, so its type must be the one libcurl expects:
    // 1L, not 1.
    template <class Value>
    void Set(CURLoption option, Value value)
    {
        curl_easy_setopt(handle.get(), option, value);
    }

    template <class Value>
    Value Info(CURLINFO info) const
    {
        Value value{};
        curl_easy_getinfo(handle.get(), info, &value);
        return value;
    }

    CURL* Get() const { return handle.get(); }
    std::string Explain(CURLcode code) const { return *details ? details : curl_easy_strerror(code); }

private:
    char details[CURL_ERROR_SIZE] = {};
    // Declared after details and so destroyed first, while the buffer still exists.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{nullptr, curl_easy_cleanup};
};

class List
{
public:
    // Once the list has items, the append returns the same head; without the release, reset would
    // free it.
    void Add(const std::string& item) { head.reset(curl_slist_append(head.release(), item.c_str())); }
    curl_slist* Get() const { return head.get(); }

private:
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> head{nullptr, curl_slist_free_all};
};

} // namespace engine::curl
