#pragma once

#include <cstddef>
#include <string>

namespace qingya {

/// One GET over http or https, with certificates checked. It advances only in `Poll`, which never waits.
class WebRequest {
 public:
  /// Has the web client loaded on a worker, so that the first request finds it ready instead of loading it
  /// on the game thread. A request made sooner waits for it.
  static void LoadClientAhead();

  explicit WebRequest(const std::string& url);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  /// True once the request has ended, one way or the other.
  bool Poll();

  /// Empty when the request succeeded.
  const std::string& Error() const { return error; }
  const std::string& Body() const { return body; }

 private:
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* request);

  // The client's handles are untyped.
  void* driver;
  void* transfer;
  bool isDone = false;
  std::string body;
  std::string error;
};

}  // namespace qingya
