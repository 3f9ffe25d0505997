// Times a program's start on the Wayland compositor sway, whose IPC socket
// SWAYSOCK names: listens to the compositor's window events, starts the
// program, and waits until the compositor maps a window of its process (sway
// announces a window as "new" when the client commits its first frame, so the
// window is shown and painted at once); leaves it shown for a moment, then
// asks it to close as a compositor's close button does (xdg_toplevel.close,
// sway's "kill") and waits for it to end. Prints one line, as window_watch
// does on X11:
//   <ms to window mapped> <ms to window shown> <peak resident set in KiB> <exit code>
// where both times are the one moment the window appeared.
// Usage: wayland_watch [--hold MS] PROGRAM [ARGUMENTS...]
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const char* message) {
    std::fprintf(stderr, "wayland_watch: %s\n", message);
    std::exit(1);
}

// One connection to sway's IPC: messages are "i3-ipc", the payload's length
// and the message type as native 32-bit integers, then the payload.
class SwayIpc {
public:
    static constexpr std::uint32_t runCommand = 0, subscribe = 2, windowEvent = 0x80000003;

    SwayIpc() {
        const char* path = std::getenv("SWAYSOCK");
        if (path == nullptr) fail("SWAYSOCK is not set");
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (std::strlen(path) >= sizeof address.sun_path) fail("SWAYSOCK is too long");
        std::strcpy(address.sun_path, path);
        fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd_ < 0 || connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            fail("cannot connect to SWAYSOCK");
    }
    ~SwayIpc() { close(fd_); }
    SwayIpc(const SwayIpc&) = delete;
    SwayIpc& operator=(const SwayIpc&) = delete;

    void send(std::uint32_t type, const QByteArray& payload) {
        QByteArray message("i3-ipc");
        const auto length = static_cast<std::uint32_t>(payload.size());
        message.append(reinterpret_cast<const char*>(&length), sizeof length);
        message.append(reinterpret_cast<const char*>(&type), sizeof type);
        message.append(payload);
        if (write(fd_, message.constData(), static_cast<std::size_t>(message.size())) != message.size())
            fail("cannot write to sway");
    }

    // The next message, or nothing if none comes within the timeout.
    std::optional<std::pair<std::uint32_t, QJsonDocument>> receive(int timeoutMs) {
        pollfd ready{fd_, POLLIN, 0};
        if (poll(&ready, 1, timeoutMs) <= 0) return std::nullopt;
        char header[14];
        readFully(header, sizeof header);
        if (std::memcmp(header, "i3-ipc", 6) != 0) fail("not a sway IPC message");
        std::uint32_t length = 0, type = 0;
        std::memcpy(&length, header + 6, sizeof length);
        std::memcpy(&type, header + 10, sizeof type);
        QByteArray payload(static_cast<qsizetype>(length), '\0');
        readFully(payload.data(), length);
        return std::pair{type, QJsonDocument::fromJson(payload)};
    }

private:
    void readFully(char* data, std::size_t size) {
        while (size > 0) {
            const ssize_t got = read(fd_, data, size);
            if (got <= 0) fail("sway closed the connection");
            data += got;
            size -= static_cast<std::size_t>(got);
        }
    }

    int fd_ = -1;
};

}  // namespace

int main(int argc, char* argv[]) {
    int first = 1;
    int holdMs = 300;
    if (argc > 2 && std::strcmp(argv[1], "--hold") == 0) {
        holdMs = std::atoi(argv[2]);
        first = 3;
    }
    if (first >= argc) fail("usage: wayland_watch [--hold MS] PROGRAM [ARGUMENTS...]");

    SwayIpc events;
    events.send(SwayIpc::subscribe, R"(["window"])");
    const auto subscribed = events.receive(5000);
    if (!subscribed || !subscribed->second.object().value(QStringLiteral("success")).toBool())
        fail("sway refused the subscription to window events");

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) fail("cannot fork");
    if (pid == 0) {
        execvp(argv[first], argv + first);
        std::_Exit(127);
    }

    // Wait for the window, at most 30 s.
    long long window = -1;
    Clock::time_point shown{};
    while (window < 0) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) fail("the program ended before showing a window");
        if (Clock::now() - start > std::chrono::seconds(30)) {
            kill(pid, SIGKILL);
            fail("no window within 30 s");
        }
        const auto message = events.receive(5);
        if (!message || message->first != SwayIpc::windowEvent) continue;
        const QJsonObject event = message->second.object();
        const QJsonObject container = event.value(QStringLiteral("container")).toObject();
        if (event.value(QStringLiteral("change")).toString() == QStringLiteral("new") &&
            container.value(QStringLiteral("pid")).toInteger() == pid) {
            shown = Clock::now();
            window = container.value(QStringLiteral("id")).toInteger();
        }
    }

    std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
    SwayIpc commands;
    commands.send(SwayIpc::runCommand, QByteArray("[con_id=") + QByteArray::number(window) + "] kill");
    const auto reply = commands.receive(5000);
    if (!reply || !reply->second.array().at(0).toObject().value(QStringLiteral("success")).toBool())
        fail("sway did not send the close request");

    int status = 0;
    rusage usage{};
    const Clock::time_point asked = Clock::now();
    while (wait4(pid, &status, WNOHANG, &usage) != pid) {
        if (Clock::now() - asked > std::chrono::seconds(10)) {
            kill(pid, SIGKILL);
            fail("the program did not close within 10 s");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    const double ms = std::chrono::duration<double, std::milli>(shown - start).count();
    std::printf("%.1f %.1f %ld %d\n", ms, ms, usage.ru_maxrss,
                WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    return 0;
}
