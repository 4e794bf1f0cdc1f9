#include "platform/WebRequest.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <type_traits>

#include "engine/system/WorkerPool.h"

namespace qingya {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr std::size_t kMostBytes = std::size_t{8} * 1024 * 1024;

/// The client library, loaded on a worker once the loading screen stands drawn rather than at launch: it and
/// the libraries that it brings (TLS, name lookups) cost some milliseconds that no screen needs, and would
/// cost them the game thread at the first request. A request that comes first loads it, or waits for the
/// worker that is loading it.
struct Client {
  static const Client* Get() {
    static const Client client;
    return client.isLoaded ? &client : nullptr;
  }

  template <class Function>
  void Find(Function*& function, const char* name) {
    function = reinterpret_cast<Function*>(dlsym(library, name));
    isLoaded = isLoaded && function;
  }

  Client() : library(dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL)) {
    isLoaded = library != nullptr;
    if (!isLoaded) return;
    Find(multiInit, "curl_multi_init");
    Find(easyInit, "curl_easy_init");
    Find(easySetopt, "curl_easy_setopt");
    Find(multiAddHandle, "curl_multi_add_handle");
    Find(multiRemoveHandle, "curl_multi_remove_handle");
    Find(easyCleanup, "curl_easy_cleanup");
    Find(multiCleanup, "curl_multi_cleanup");
    Find(multiPerform, "curl_multi_perform");
    Find(multiInfoRead, "curl_multi_info_read");
    Find(multiStrerror, "curl_multi_strerror");
    Find(easyStrerror, "curl_easy_strerror");
  }

  void* library;
  bool isLoaded = false;
  decltype(curl_multi_init)* multiInit = nullptr;
  decltype(curl_easy_init)* easyInit = nullptr;
  decltype(curl_easy_setopt)* easySetopt = nullptr;
  decltype(curl_multi_add_handle)* multiAddHandle = nullptr;
  decltype(curl_multi_remove_handle)* multiRemoveHandle = nullptr;
  decltype(curl_easy_cleanup)* easyCleanup = nullptr;
  decltype(curl_multi_cleanup)* multiCleanup = nullptr;
  decltype(curl_multi_perform)* multiPerform = nullptr;
  decltype(curl_multi_info_read)* multiInfoRead = nullptr;
  decltype(curl_multi_strerror)* multiStrerror = nullptr;
  decltype(curl_easy_strerror)* easyStrerror = nullptr;
};
// A worker may still be making it as the game quits, so nothing of it is destroyed at exit.
static_assert(std::is_trivially_destructible_v<Client>);

}  // namespace

void WebRequest::LoadClientAhead() {
  // Only loaded: the library sets itself up with the first request, about a millisecond on the game thread,
  // as its TLS library would keep state for a worker that set it up which nothing frees at exit.
  WorkerPool::Shared().Post([] { (void)Client::Get(); });
}

WebRequest::WebRequest(const std::string& url) : driver(nullptr), transfer(nullptr) {
  const Client* const client = Client::Get();
  if (!client) {
    error = "the web client library libcurl.so.4 cannot be loaded";
    isDone = true;
    return;
  }
  driver = client->multiInit();
  transfer = client->easyInit();
  client->easySetopt(transfer, CURLOPT_URL, url.c_str());
  client->easySetopt(transfer, CURLOPT_PROTOCOLS_STR, kProtocols);
  client->easySetopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  client->easySetopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
  client->easySetopt(transfer, CURLOPT_MAXREDIRS, kMostRedirects);
  client->easySetopt(transfer, CURLOPT_FAILONERROR, 1L);
  // Quitting must not wait for a name lookup.
  client->easySetopt(transfer, CURLOPT_QUICK_EXIT, 1L);
  client->easySetopt(transfer, CURLOPT_WRITEFUNCTION, &Receive);
  client->easySetopt(transfer, CURLOPT_WRITEDATA, this);
  client->multiAddHandle(driver, transfer);
}

WebRequest::~WebRequest() {
  const Client* const client = Client::Get();
  if (!client) return;
  client->multiRemoveHandle(driver, transfer);
  client->easyCleanup(transfer);
  client->multiCleanup(driver);
}

bool WebRequest::Poll() {
  const Client* const client = Client::Get();
  if (isDone || !client) return true;
  int count = 0;
  if (const CURLMcode fault = client->multiPerform(driver, &count); fault != CURLM_OK) {
    error = client->multiStrerror(fault);
    isDone = true;
  } else if (const CURLMsg* end = client->multiInfoRead(driver, &count)) {
    if (end->data.result != CURLE_OK) error = client->easyStrerror(end->data.result);
    isDone = true;
  }
  return isDone;
}

std::size_t WebRequest::Receive(char* bytes, std::size_t, std::size_t count, void* request) {
  std::string& body = static_cast<WebRequest*>(request)->body;
  if (body.size() + count > kMostBytes) return 0;
  body.append(bytes, count);
  return count;
}

}  // namespace qingya
