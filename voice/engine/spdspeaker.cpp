// SPDX-License-Identifier: GPL-3.0-or-later
// The speech module: speech-dispatcher's own client library, asked for Dutch. The connection
// lives on a thread of its own, so that connecting to the service (which may first have to
// start it) and speaking never hold up the game. Whatever goes wrong is said in one line on
// stderr, and the game goes on silent.

#include "voice/engine/module.h"

#include <libspeechd.h>

#include <QByteArray>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <utility>

namespace voice {

namespace {

// One line, whatever the library's reason spans.
void giveUp(const char *why, const char *detail = nullptr)
{
    std::string reason;
    for (const char *c = detail; c && *c; ++c) {
        const bool blank = std::isspace(static_cast<unsigned char>(*c));
        if (!blank)
            reason += *c;
        else if (!reason.empty() && reason.back() != ' ')
            reason += ' ';
    }
    while (!reason.empty() && (reason.back() == ' ' || reason.back() == '.'))
        reason.pop_back();
    std::fprintf(stderr, "klokkijken: --voorlezen: %s%s%s%s; the game goes on without a voice.\n", why,
                 reason.empty() ? "" : " (", reason.c_str(), reason.empty() ? "" : ")");
    std::fflush(stderr);
}

// What the game asked for last; only the latest counts, as each say cuts the one before.
enum class Ask { nothing, say, stop, close };

// Shared by the speaker and its thread, so that a thread left behind by a service that does not
// answer still has it when the speaker is gone.
struct Line {
    std::mutex mutex;
    std::condition_variable wake;
    Ask ask = Ask::nothing;
    std::string text;
    bool closed = false;

    // Held by the thread for every exchange with the service; whoever else touches the
    // connection takes it first. Timed, so the end of the program never waits long for it.
    std::timed_mutex busy;
    SPDConnection *connection = nullptr;
};

// Writing to a service that is gone raises SIGPIPE; that must not end the game.
void ignoreBrokenPipesOnThisThread()
{
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
}

// Single mode: no reader thread of the library's own, so nothing but this thread ever waits
// on the service, and the program's end never has to.
SPDConnection *open()
{
    char *error = nullptr;
    SPDConnection *connection = spd_open2("klokkijken", "voorlezen", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
    if (!connection) {
        giveUp("the speech service cannot be used", error ? error : "speech-dispatcher did not answer");
        std::free(error);
        return nullptr;
    }
    std::free(error);
    // Asking for the language is enough: listing the voices to find a Dutch one takes the
    // service seconds (espeak-ng has thousands) and holds it up for every client meanwhile.
    // Without any synthesizer the service has only its stand-in, which it does not list.
    char **modules = spd_list_modules(connection);
    const bool canSpeak = modules && modules[0];
    if (modules)
        free_spd_modules(modules);
    if (!canSpeak) {
        giveUp("the speech service has no voice (for a Dutch one: Debian package speech-dispatcher-espeak-ng)");
        spd_close(connection);
        return nullptr;
    }
    if (spd_set_language(connection, "nl") != 0) {
        giveUp("the speech service takes no Dutch");
        spd_close(connection);
        return nullptr;
    }
    return connection;
}

void serve(const std::shared_ptr<Line> &line)
{
    ignoreBrokenPipesOnThisThread();
    {
        std::lock_guard busy(line->busy);
        line->connection = open();
    }
    bool failed = false;
    for (;;) {
        Ask ask;
        std::string text;
        {
            std::unique_lock lock(line->mutex);
            line->wake.wait(lock, [&] { return line->ask != Ask::nothing; });
            ask = std::exchange(line->ask, Ask::nothing);
            text.swap(line->text);
        }
        std::lock_guard busy(line->busy);
        SPDConnection *connection = line->connection;
        if (ask == Ask::close) {
            if (connection) {
                // The service goes on speaking a closed connection's message: cancel it first.
                spd_cancel(connection);
                spd_close(connection);
                line->connection = nullptr;
            }
            std::lock_guard lock(line->mutex);
            line->closed = true;
            line->wake.notify_all();
            return;
        }
        if (!connection || failed)
            continue;
        // A new message waits behind the one being said; cancel that one first. (A message's
        // id is the reply to a say.)
        bool answered = spd_cancel(connection) == 0;
        if (ask == Ask::say && answered)
            answered = spd_say(connection, SPD_TEXT, text.c_str()) > 0;
        if (!answered) {
            giveUp("the speech service stopped answering");
            failed = true;
        }
    }
}

class SpdSpeaker final : public Speaker {
public:
    SpdSpeaker()
    {
        std::thread(serve, m_line).detach();
    }
    ~SpdSpeaker() override
    {
        std::unique_lock lock(m_line->mutex);
        m_line->ask = Ask::close;
        m_line->wake.notify_all();
        // A service that does not answer must not hold up the end of the program: then the
        // thread is left behind with what it shares.
        if (!m_line->wake.wait_for(lock, std::chrono::seconds(2), [this] { return m_line->closed; }))
            std::fputs("klokkijken: --voorlezen: the speech service did not let go in time.\n", stderr);
    }
    void say(const QString &text) override { ask(Ask::say, text.toUtf8().toStdString()); }
    void stop() override { ask(Ask::stop, {}); }
    void hush() override
    {
        std::unique_lock busy(m_line->busy, std::defer_lock);
        // Mid-exchange with a service that does not answer: nothing can be said to it now.
        if (!busy.try_lock_for(std::chrono::milliseconds(50)) || !m_line->connection)
            return;
        // Written straight to the socket, never waiting for the reply; the lock stays taken so
        // that nothing else goes out before the end.
        static constexpr char cancel[] = "CANCEL self\r\n";
        [[maybe_unused]] const auto sent =
            send(m_line->connection->socket, cancel, sizeof cancel - 1, MSG_DONTWAIT | MSG_NOSIGNAL);
        busy.release();
    }

private:
    void ask(Ask what, std::string text)
    {
        std::lock_guard lock(m_line->mutex);
        if (m_line->ask == Ask::close)
            return;
        m_line->ask = what;
        m_line->text = std::move(text);
        m_line->wake.notify_all();
    }

    std::shared_ptr<Line> m_line = std::make_shared<Line>();
};

} // namespace

} // namespace voice

extern "C" __attribute__((visibility("default"))) voice::Speaker *klokkijken_voice_create()
{
    return new voice::SpdSpeaker;
}
