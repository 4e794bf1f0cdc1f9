/*
 * Checks picture downloads against a small HTTP server on the loopback address, and when the
 * process loads its web client. The Avatar tests wait in real time while they step frames, because
 * the answer comes from outside the simulated clock, and count the server's requests to tell a
 * kept picture from a new download. Whether the client library is loaded is a property of the
 * whole process, so the death tests start a new one and report through its exit code.
 */
#include "platform/HttpTool.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <utility>

#include "life/screens/UILoad.h"
#include "support/GameTest.h"

namespace qingya {
namespace {

using namespace std::chrono_literals;
using namespace std::string_view_literals;

// 2 x 1 pixels.
constexpr std::string_view kPng =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01"
    "\x08\x00\x00\x00\x00\xd1\x49\x20\x56\x00\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\x60\xf8\x0f\x00"
    "\x01\x02\x01\x00\x42\xbe\xbc\x68\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv;

/// Answers `/head.png` with a picture, `/page` with text and anything else with 404.
class LoopbackServer {
 public:
  // Port 0 lets the system pick a free one, which getsockname then reads back for Url. The socket
  // listens before the thread starts, so an early request waits in the queue instead of being
  // refused.
  LoopbackServer() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof(address);
    EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(listener, 4);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    thread = std::thread([this] {
      // Serves one client after another and closes each after its answer. The loop ends when
      // accept fails.
      for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) Answer(client);
    });
  }
  ~LoopbackServer() {
    // The order matters: shutdown wakes the thread from accept, join waits for it to leave, and
    // only then is the descriptor closed, so the thread never uses a number that has been given
    // out anew.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
  }

  std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port, path); }

  std::atomic<int> requests = 0;

 private:
  void Answer(int client) {
    std::string request(4096, '\0');
    recv(client, request.data(), request.size(), 0);
    ++requests;
    const bool isPage = request.starts_with("GET /page ");
    const int status = isPage || request.starts_with("GET /head.png ") ? 200 : 404;
    // The reply states no length, so the body ends when the connection is closed. A 404 carries
    // the picture as well, which means that the status alone must make that download fail.
    const std::string reply = fmt::format("HTTP/1.0 {} -\r\n\r\n{}", status, isPage ? "hello" : kPng);
    // The flag keeps a client that has already hung up from ending the test process with a signal.
    send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
  }

  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
  std::thread thread;
};

class Avatar : public EngineTest {
 protected:
  // Keeps a proxy set in the environment from taking the requests meant for the local server.
  Avatar() { setenv("no_proxy", "127.0.0.1", 1); }

  // The optional tells "not answered yet" from an answer without a picture. Both a failed download
  // and a timeout return null.
  SpritePtr Download(const std::string& url) {
    answer.reset();
    HttpTool::LoadImage(url, [this](const SpritePtr& picture) { answer = picture; });
    EXPECT_FALSE(answer) << "answered in the same frame";
    EXPECT_TRUE(WaitUntil(
        [this] {
          // The frames are simulated and run faster than the network, so each check gives it two
          // milliseconds of real time.
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          return answer.has_value();
        },
        60));
    return answer.value_or(nullptr);
  }

  LoopbackServer server;
  std::optional<SpritePtr> answer;
};

TEST_F(Avatar, IsDownloadedOnceAndThenAnsweredAtOnce) {
  const SpritePtr picture = Download(server.Url("/head.png"));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Size(), (Vec2{2, 1}));

  SpritePtr again;
  // Called directly, because Download insists on an answer in a later frame, while a kept picture
  // is handed over within the call.
  HttpTool::LoadImage(server.Url("/head.png"), [&](SpritePtr kept) { again = std::move(kept); });
  EXPECT_EQ(again, picture);
  EXPECT_EQ(server.requests, 1);
}

TEST_F(Avatar, FailureGivesNoPictureAndIsTriedAgain) {
  // The repeated path shows that a failure is not kept, and "/page" that a successful reply which
  // is no picture fails too. Each of the three reaches the server.
  for (const char* path : {"/gone", "/gone", "/page"}) EXPECT_FALSE(Download(server.Url(path))) << path;
  EXPECT_EQ(server.requests, 3);
}

TEST_F(Avatar, AddressCannotReadALocalFile) {
  // The file exists and holds a valid picture, so only the kind of address can be the reason for
  // the refusal.
  std::ofstream(dataFolder + "/head.png") << kPng;
  EXPECT_FALSE(Download("file://" + dataFolder + "/head.png"));
}

/// Whether the process has the web client, which it loads once.
bool IsClientLoaded() { return dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD) != nullptr; }

// Each in a process of its own, begun afresh without the web client.
using WebClientDeathTest = Avatar;
TEST_F(WebClientDeathTest, ARequestMadeWhileAWorkerLoadsTheClientIsAnswered) {
  // This style runs the test program again for the child instead of merely forking, so libraries
  // loaded by earlier tests are not inherited.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Exit code 2 means the client was there from the start, 1 a wrong or late answer. The polls
  // allow at least five seconds. The child removes its data folder itself, since std::exit does
  // not destroy the fixture.
  EXPECT_EXIT(
      {
        if (IsClientLoaded()) std::exit(2);
        WebRequest::LoadClientAhead();
        // The worker has begun, and has some milliseconds to go.
        std::this_thread::sleep_for(1ms);
        WebRequest request(server.Url("/page"));
        for (int poll = 0; poll < 5000 && !request.Poll(); ++poll) std::this_thread::sleep_for(1ms);
        fmt::print(stderr, "the request's error: {}\n", request.Error());
        std::filesystem::remove_all(dataFolder);
        std::exit(request.Error().empty() && request.Body() == "hello" ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

using WebClientAtLaunchDeathTest = GameTest;
TEST_F(WebClientAtLaunchDeathTest, IsLoadedOnceTheLoadingScreenShowsWithoutARequest) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Code 3 means the client was loaded before the loading screen showed, and 1 that it never came.
  // No request is made here, so the launch itself must have loaded it.
  EXPECT_EXIT(
      {
        if (IsClientLoaded()) std::exit(2);
        Launch();
        // Not with the program, which it would slow.
        for (int frame = 0; frame < 600 && !UIManager::IsShown<UILoad>(); ++frame) {
          if (IsClientLoaded()) std::exit(3);
          Step();
        }
        const bool isLoaded = WaitUntil([] {
          std::this_thread::sleep_for(1ms);
          return IsClientLoaded();
        });
        std::filesystem::remove_all(dataFolder);
        std::exit(isLoaded ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace qingya
