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
#include "watched_program.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

const char* const watch::name = "wayland_watch";

namespace {

using watch::Clock;
using watch::fail;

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
    SwayIpc events;
    events.send(SwayIpc::subscribe, R"(["window"])");
    const auto subscribed = events.receive(5000);
    if (!subscribed || !subscribed->second.object().value(QStringLiteral("success")).toBool())
        fail("sway refused the subscription to window events");

    const watch::WatchedProgram program(argc, argv);

    long long window = -1;
    Clock::time_point shown{};
    while (window < 0) {
        program.checkStillStarting();
        const auto message = events.receive(5);
        if (!message || message->first != SwayIpc::windowEvent) continue;
        const QJsonObject event = message->second.object();
        const QJsonObject container = event.value(QStringLiteral("container")).toObject();
        if (event.value(QStringLiteral("change")).toString() == QStringLiteral("new") &&
            container.value(QStringLiteral("pid")).toInteger() == program.pid()) {
            shown = Clock::now();
            window = container.value(QStringLiteral("id")).toInteger();
        }
    }

    program.hold();
    SwayIpc commands;
    commands.send(SwayIpc::runCommand, QByteArray("[con_id=") + QByteArray::number(window) + "] kill");
    const auto reply = commands.receive(5000);
    if (!reply || !reply->second.array().at(0).toObject().value(QStringLiteral("success")).toBool())
        fail("sway did not send the close request");
    program.finish(shown, shown);
    return 0;
}
