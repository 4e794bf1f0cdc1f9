#include "platform/WebRequest.h"

#include <curl/curl.h>

namespace qingya {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr std::size_t kMostBytes = std::size_t{8} * 1024 * 1024;

}  // namespace

WebRequest::WebRequest(const std::string& url) : driver(curl_multi_init()), transfer(curl_easy_init()) {
  curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
  curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(transfer, CURLOPT_FAILONERROR, 1L);
  // Quitting must not wait for a name lookup.
  curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(transfer, CURLOPT_WRITEDATA, this);
  curl_multi_add_handle(driver, transfer);
}

WebRequest::~WebRequest() {
  curl_multi_remove_handle(driver, transfer);
  curl_easy_cleanup(transfer);
  curl_multi_cleanup(driver);
}

bool WebRequest::Poll() {
  if (isDone) return true;
  int count = 0;
  if (const CURLMcode fault = curl_multi_perform(driver, &count); fault != CURLM_OK) {
    error = curl_multi_strerror(fault);
    isDone = true;
  } else if (const CURLMsg* end = curl_multi_info_read(driver, &count)) {
    if (end->data.result != CURLE_OK) error = curl_easy_strerror(end->data.result);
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
