/*
 * Runs the team server on one I/O thread that accepts connections, reads frames and writes
 * answers. Each connection is a Session: bytes go through the frame reader to OnFrame, which
 * handles logins and keep-alives itself and hands the rest to the team world. The answer goes back
 * to the sender and Deliver sends the resulting pushes to other players. One mutex guards the
 * world, the session tables and the counters, and it is not recursive, so Deliver and the public
 * methods must be called without it. Persist decides whether a change is saved at once or with the
 * next timed save.
 */
#include "teamserver/TeamServer.h"

#include "net/team/TeamFrame.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <asio.hpp>
#include <chrono>
#include <deque>
#include <map>
#include <set>
#include <sys/resource.h>
#include <thread>

namespace Orvik::TeamServer
{
namespace
{
// Declared ahead because Impl holds pointers to sessions while the body of Session needs the
// complete Impl.
class Session;
} // namespace

struct TeamServer::Impl
{
    TeamServerOptions options;
    // Declared before the acceptor and the timers, which are built on it and must be destroyed
    // before it.
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor{io};
    asio::steady_timer acceptRetry{io};
    asio::steady_timer saveTimer{io};
    bool saveArmed = false;   // a coalesced save is on its way
    bool savePending = false; // changed since the last save
    // Wait before the next accept after a failure, 0 once an accept succeeds. Used on the I/O
    // thread only.
    std::chrono::milliseconds acceptBackoff{0};
    size_t acceptFailures = 0;
    std::thread thread;
    mutable std::mutex mutex; // guards world, sessions and counters
    TeamWorld world;
    // The connection that logged in last for each uid; pushes go to that one alone. The weak
    // pointer does not keep a finished session alive.
    std::map<int64_t, std::weak_ptr<Session>> online;
    // Every accepted connection, logged in or not, until its End or the stop takes it out. Its
    // size is what the budget is compared with.
    std::set<std::shared_ptr<Session>> sessions;
    // Each player's logged-in connections, oldest first.
    std::map<int64_t, std::deque<std::weak_ptr<Session>>> sessionsOfUid;
    struct ChatBucket
    {
        // Lines the player may still send. Fractions are kept, so time between two lines is not
        // lost to rounding.
        double lines = 0;
        int64_t filled = 0; // Unix seconds
        bool told = false;  // the first refusal of a run is logged, the rest only counted
    };
    std::map<int64_t, ChatBucket> chat;
    bool answerLiveTicks = true;
    size_t logins = 0;
    // The most connections kept at once; 0 until Start works it out.
    size_t budget = 0;
    size_t refused = 0;
    bool refusing = false; // the first refusal of a run is logged

    explicit Impl(TeamServerOptions o) : options(std::move(o)), world(options.rules, options.blockedWords)
    {
        // Both callbacks run while the mutex is held, so one that calls back into a locking method
        // of TeamServer would deadlock.
        world.SetCreateCharge(options.chargeCreate);
        world.SetGiftPay(options.payGift);
    }
    void Accept();
    void Deliver(const std::vector<Push>& pushes);
    // Under the lock: whether the player may post a chat line now (and takes it).
    bool TakeChatLine(int64_t uid);
    // Under the lock: saves the changes at once, or with the next coalesced save.
    void Persist(bool now);
    void SaveNow();
    int64_t Now() const
    {
        // Not a seam: an option a test sets to fix the time; the system clock is the real answer.
        if (options.nowSeconds) return options.nowSeconds();
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
};

namespace
{
// One connection, from accept to close. Its state belongs to the I/O thread; other threads reach
// it through Send and SendFrame, which post their work there. Pending reads and writes hold a
// shared pointer and keep the session alive, while the timers hold weak ones, so a long wait does
// not.
class Session : public std::enable_shared_from_this<Session>
{
public:
    Session(asio::ip::tcp::socket socket, TeamServer::Impl& server) : m_Socket(std::move(socket)), m_Server(server) {}

    // Cannot be part of the constructor: weak_from_this and shared_from_this work only once a
    // shared_ptr owns the session.
    void Start()
    {
        m_LastHeard = std::chrono::steady_clock::now();
        m_LoginTimer.expires_after(m_Server.options.loginDeadline);
        m_LoginTimer.async_wait(
            [weak = weak_from_this()](const asio::error_code& error)
            {
                auto self = weak.lock();
                // The timer is not cancelled by a login, so it also fires on connections that are
                // logged in by then; m_Uid tells them apart.
                if (error || !self || self->m_Uid != 0) return;
                Platform::Log::Warning("TeamServer: a connection did not log in in time, closing it");
                self->Close();
            });
        Read();
    }
    // The frame of one message; none (logged) when it is too large.
    static std::shared_ptr<const std::string> Frame(uint32_t id, uint64_t sequence, const std::string& body)
    {
        // An answer repeats the sequence of its request; pushes and the maintenance notice go out
        // with 0.
        MessageWrapper wrapper;
        wrapper.set_id(id);
        wrapper.set_sequence(sequence);
        if (!body.empty()) wrapper.set_body(body);
        auto frame = TeamWire::EncodeFrame(wrapper.SerializeAsString());
        if (!frame)
        {
            Platform::Log::Error("TeamServer: message {0} is too large to send, dropped", id);
            return nullptr;
        }
        return std::make_shared<const std::string>(std::move(*frame));
    }
    void Send(uint32_t id, uint64_t sequence, const std::string& body)
    {
        if (auto frame = Frame(id, sequence, body)) SendFrame(std::move(frame));
    }
    // One frame may be queued on many connections (a push to a whole team).
    void SendFrame(std::shared_ptr<const std::string> frame)
    {
        // Posting keeps m_Writes and m_QueuedBytes on the I/O thread, whichever thread sends. The
        // shared pointer keeps the session alive until the posted step has run.
        asio::post(m_Socket.get_executor(),
                   [self = shared_from_this(), data = std::move(frame)]() mutable
                   {
                       if (self->m_Closed) return;
                       // The sum includes the frame being written, as bytes are only subtracted
                       // when a write completes. With a limit of 1048576 and 1048000 queued, a
                       // frame of 576 bytes still fits and one of 577 closes the connection.
                       if (self->m_QueuedBytes + data->size() > self->m_Server.options.maxQueuedBytes)
                       {
                           Platform::Log::Warning("TeamServer: a connection leaves {0} bytes of answers unread, "
                                                  "closing it",
                                                  self->m_QueuedBytes);
                           self->Close();
                           return;
                       }
                       // Must be read before the push. Only one async_write may run on the socket
                       // at a time, so a write starts here only if none is running; otherwise the
                       // running one goes on to this frame when it completes.
                       const bool idle = self->m_Writes.empty();
                       self->m_QueuedBytes += data->size();
                       self->m_Writes.push_back(std::move(data));
                       if (idle) self->WriteNext();
                   });
    }
    // Closes the socket but leaves the server's tables alone. A pending read then fails and its
    // handler calls End; when Close comes from inside the read handler no read is pending, so that
    // handler calls End itself. Calling it twice does no harm, since socket errors are ignored.
    void Close()
    {
        m_Closed = true;
        m_LoginTimer.cancel(); // the queue goes with the failed write that the close ends
        m_IdleTimer.cancel();
        asio::error_code ignored;
        m_Socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        m_Socket.close(ignored);
    }
    int64_t Uid() const { return m_Uid; }
    bool Closed() const { return m_Closed; }

private:
    // A logged-in connection lives while it sends something (the client's keep-alive does).
    void WatchIdle(std::chrono::steady_clock::duration wait)
    {
        // The timer is not moved on every read; when it fires it compares the time since the last
        // bytes with the limit. With a limit of 60 s and the last bytes 45 s into the wait, quiet
        // is 15 s and the next wait is 45 s.
        m_IdleTimer.expires_after(wait);
        m_IdleTimer.async_wait(
            [weak = weak_from_this()](const asio::error_code& error)
            {
                auto self = weak.lock();
                if (error || !self || self->m_Closed) return;
                const auto idle = self->m_Server.options.idleTimeout;
                const auto quiet = std::chrono::steady_clock::now() - self->m_LastHeard;
                if (quiet < idle)
                {
                    self->WatchIdle(idle - quiet);
                    return;
                }
                Platform::Log::Warning("TeamServer: player {0} sent nothing for {1} ms, closing the connection",
                                       self->m_Uid, idle.count());
                self->Close();
            });
    }

    // Needs a frame in m_Writes and no write under way. The frame stays at the front until the
    // handler runs, because async_write reads from its memory until then.
    void WriteNext()
    {
        asio::async_write(m_Socket, asio::buffer(*m_Writes.front()),
                          [self = shared_from_this()](const asio::error_code& error, size_t)
                          {
                              if (error || self->m_Writes.empty())
                              {
                                  // The queue and its byte count are reset together, or later
                                  // frames would be measured against bytes that are gone.
                                  self->m_Writes.clear();
                                  self->m_QueuedBytes = 0;
                                  return;
                              }
                              self->m_QueuedBytes -= self->m_Writes.front()->size();
                              self->m_Writes.pop_front();
                              if (!self->m_Writes.empty()) self->WriteNext();
                          });
    }

    // Keeps one read pending: the handler starts the next one itself, and on the paths that call
    // End it does not, which lets the session go.
    void Read()
    {
        m_Socket.async_read_some(asio::buffer(m_Buffer),
                                 [self = shared_from_this()](const asio::error_code& error, size_t size)
                                 {
                                     if (error)
                                     {
                                         self->End();
                                         return;
                                     }
                                     // Any bytes count as a sign of life, even part of a frame.
                                     self->m_LastHeard = std::chrono::steady_clock::now();
                                     self->m_Reader.Feed(self->m_Buffer.data(), size);
                                     // One read may bring several frames or only a piece of one,
                                     // so frames are taken until the reader needs more bytes.
                                     for (;;)
                                     {
                                         const auto result = self->m_Reader.Next();
                                         if (result == TeamWire::FrameReader::Result::NeedMore) break;
                                         if (result == TeamWire::FrameReader::Result::BadLength)
                                         {
                                             Platform::Log::Warning("TeamServer: frame length {0} is out of range, "
                                                                    "closing the connection",
                                                                    self->m_Reader.BadLengthValue());
                                             self->Close();
                                             self->End();
                                             return;
                                         }
                                         self->OnFrame(self->m_Reader.Payload());
                                         // OnFrame may have closed the connection; frames still in
                                         // the reader are then left unhandled.
                                         if (self->m_Closed)
                                         {
                                             self->End();
                                             return;
                                         }
                                     }
                                     self->Read();
                                 });
    }

    // Takes the session out of the server's tables. The caller's shared pointer keeps the object
    // alive through the erase. The entry in online is left, as it may already belong to a newer
    // connection of the same player.
    void End()
    {
        std::lock_guard lock(m_Server.mutex);
        m_Server.sessions.erase(shared_from_this());
        // Without a login the session was never entered in sessionsOfUid.
        if (m_Uid == 0) return;
        auto found = m_Server.sessionsOfUid.find(m_Uid);
        if (found == m_Server.sessionsOfUid.end()) return;
        std::erase_if(found->second,
                      [this](const std::weak_ptr<Session>& weak)
                      {
                          const auto session = weak.lock();
                          return !session || session.get() == this;
                      });
        if (found->second.empty()) m_Server.sessionsOfUid.erase(found);
    }

    void OnFrame(const std::string& payload)
    {
        MessageWrapper wrapper;
        if (!wrapper.ParseFromString(payload))
        {
            Platform::Log::Warning("TeamServer: a frame of {0} bytes does not decode, dropped", payload.size());
            return;
        }
        const uint32_t id = wrapper.id();
        // Comes before the check of m_Uid, as the login is the message that sets it. A connection
        // may also log in again later.
        if (id == REQ_ACK_LOGIN)
        {
            Login(wrapper);
            return;
        }
        // Refused logins add to the same counter. With a limit of 8 the ninth such message closes
        // the connection.
        if (m_Uid == 0)
        {
            // Nothing but the login is answered before it, so an anonymous peer cannot fill the
            // queue; a peer that keeps trying is closed.
            if (++m_FramesBeforeLogin > m_Server.options.maxFramesBeforeLogin)
            {
                Platform::Log::Warning("TeamServer: {0} messages before the login, closing the connection",
                                       m_FramesBeforeLogin);
                Close();
            }
            else
                Platform::Log::Warning("TeamServer: message {0} before the login, dropped", id);
            return;
        }
        // Keep-alives are answered without the world and do not trigger a save.
        if (id == REQ_ACK_LIVE_TICK)
        {
            bool answer = false;
            {
                std::lock_guard lock(m_Server.mutex);
                answer = m_Server.answerLiveTicks;
            }
            if (answer)
            {
                AckLiveTick tick;
                ReqLiveTick request;
                // A request that does not parse is still answered, with the timestamp left unset.
                if (request.ParseFromString(wrapper.body())) tick.set_timestamp(request.timestamp());
                Send(id, wrapper.sequence(), tick.SerializeAsString());
            }
            return;
        }
        Outcome outcome;
        {
            // Chat allowance, change and save share one lock, so no other change to the world can
            // slip in between them.
            std::lock_guard lock(m_Server.mutex);
            if (id == REQ_ACK_MESSAGE_SEND && !m_Server.TakeChatLine(m_Uid))
            {
                // The refused line does not reach the world. The outcome is filled in by hand so
                // that the sender still gets an answer under its own sequence.
                AckSendMessage refused;
                refused.set_result(EnumMsg::TEAM_CHAT_TOO_FAST);
                outcome.answered = true;
                outcome.body = refused.SerializeAsString();
            }
            else
                outcome = m_Server.world.Handle(m_Uid, id, wrapper.body(), m_Server.Now());
            // a paid team and a life given are grants: stored before they are answered
            m_Server.Persist(id == REQ_ACK_CREATE_TEAM || id == REQ_ACK_GIVE_LIFE);
        }
        // Sent after the lock is released, because Deliver takes the same mutex. The player's own
        // answer is posted before the pushes it caused.
        if (outcome.answered) Send(id, wrapper.sequence(), outcome.body);
        m_Server.Deliver(outcome.pushes);
    }

    // Checks a login and, if it holds, ties this connection to the player. What needs the lock is
    // done first; closing, answering and delivering follow once it is released.
    void Login(const MessageWrapper& wrapper)
    {
        ReqLogin request;
        AckLogin answer;
        const bool decoded = request.ParseFromString(wrapper.body());
        // May be empty; it is tested before the call below, since calling an empty std::function
        // throws. The key is only checked once the uid and the key are known to be usable.
        const auto& check = m_Server.options.checkLogin;
        std::vector<Push> pushes;
        std::shared_ptr<Session> displaced;
        bool first = false;
        bool guessing = false;
        {
            // The checks may read the store the saves write: under the lock, as the saves are.
            std::lock_guard lock(m_Server.mutex);
            // a connection speaks for one player: a second login names the same one
            const bool accepted = decoded && request.uid() != 0 && (m_Uid == 0 || m_Uid == request.uid()) && check &&
                                  !request.sk().empty() && check(request.uid(), request.sk());
            if (!accepted)
            {
                // On a connection that is already logged in a refusal changes nothing else: it
                // keeps its player.
                answer.set_result(EnumMsg::LOGIN_CHECK_ERROR);
                Platform::Log::Warning("TeamServer: login of {0} refused", decoded ? request.uid() : 0);
                // a connection that keeps guessing keys is closed like one that never logs in
                if (m_Uid == 0 && ++m_FramesBeforeLogin > m_Server.options.maxFramesBeforeLogin) guessing = true;
            }
            else
            {
                std::optional<Profile> profile;
                // The profile is set before Login and AfterLogin, so both run with the new one in
                // place.
                if (m_Server.options.profileOf) profile = m_Server.options.profileOf(request.uid());
                if (profile) m_Server.world.SetProfile(request.uid(), *profile);
                answer = m_Server.world.Login(request.uid());
                pushes = m_Server.world.AfterLogin(request.uid());
                m_Server.Persist(false);
                // Read before m_Uid is set. Only a first login goes through Admit and starts the
                // idle watch; a repeated one would count this connection twice.
                first = m_Uid == 0;
                m_Uid = request.uid();
                // The latest login takes over the pushes, also when an older connection logs in
                // again.
                m_Server.online[m_Uid] = weak_from_this();
                ++m_Server.logins;
                if (first) displaced = Admit();
            }
        }
        // A connection closed for too many refusals gets no answer to the last one.
        if (guessing)
        {
            Platform::Log::Warning("TeamServer: {0} refused logins on one connection, closing it", m_FramesBeforeLogin);
            Close();
            return;
        }
        if (displaced)
        {
            Platform::Log::Warning("TeamServer: player {0} holds {1} connections, the most one player keeps; "
                                   "closing the oldest",
                                   m_Uid, m_Server.options.connectionsPerUid);
            displaced->Close();
        }
        if (first) WatchIdle(m_Server.options.idleTimeout);
        Send(REQ_ACK_LOGIN, wrapper.sequence(), answer.SerializeAsString());
        m_Server.Deliver(pushes);
    }

    // Under the lock: counts this connection among its player's; the oldest one past the cap
    // is handed back to be closed.
    std::shared_ptr<Session> Admit()
    {
        // Needs m_Uid to be set already, as the list is looked up by it.
        auto& mine = m_Server.sessionsOfUid[m_Uid];
        // Closed connections that have not reached End yet are dropped first, so they do not use
        // up the player's places.
        std::erase_if(mine,
                      [](const std::weak_ptr<Session>& weak)
                      {
                          const auto session = weak.lock();
                          return !session || session->Closed();
                      });
        std::shared_ptr<Session> oldest;
        // With a cap of 4 and four live connections the oldest leaves and the new one joins, so
        // four remain. A cap of 0 is taken as 1.
        if (!mine.empty() && mine.size() >= std::max<size_t>(1, m_Server.options.connectionsPerUid))
        {
            oldest = mine.front().lock();
            mine.pop_front();
        }
        mine.push_back(weak_from_this());
        return oldest;
    }

    // Declared before the timers, whose initialisers take its executor.
    asio::ip::tcp::socket m_Socket;
    TeamServer::Impl& m_Server;
    std::array<char, 4096> m_Buffer{};
    TeamWire::FrameReader m_Reader;
    std::deque<std::shared_ptr<const std::string>> m_Writes;
    // Total size of the frames in m_Writes, including the one being written.
    size_t m_QueuedBytes = 0;
    bool m_Closed = false;
    int m_FramesBeforeLogin = 0;
    asio::steady_timer m_LoginTimer{m_Socket.get_executor()};
    asio::steady_timer m_IdleTimer{m_Socket.get_executor()};
    std::chrono::steady_clock::time_point m_LastHeard;
    // 0 until a login is accepted; after that it keeps the same uid for the life of the
    // connection.
    int64_t m_Uid = 0;
};
} // namespace

// Keeps one accept pending: each outcome starts the next one, directly or after a wait, until the
// acceptor is closed.
void TeamServer::Impl::Accept()
{
    acceptor.async_accept(
        [this](const asio::error_code& error, asio::ip::tcp::socket socket)
        {
            if (error == asio::error::operation_aborted || !acceptor.is_open()) return; // stopped
            if (error)
            {
                // A full descriptor table or a peer gone before the accept: wait a little and go
                // on, so the listener never stops for good.
                acceptBackoff = std::min(std::max(acceptBackoff * 2, std::chrono::milliseconds(20)),
                                         std::chrono::milliseconds(1000));
                {
                    std::lock_guard lock(mutex);
                    ++acceptFailures;
                }
                Platform::Log::Warning("TeamServer: accept failed ({0}); trying again in {1} ms", error.message(),
                                       acceptBackoff.count());
                acceptRetry.expires_after(acceptBackoff);
                acceptRetry.async_wait(
                    [this](const asio::error_code& waited)
                    {
                        if (!waited && acceptor.is_open()) Accept();
                    });
                return;
            }
            acceptBackoff = std::chrono::milliseconds(0);
            asio::error_code ignored;
            {
                std::lock_guard lock(mutex);
                // A connection past the budget is accepted and closed at once. With a budget of 4
                // and four sessions open, the fifth is closed and counted in refused.
                if (sessions.size() >= budget)
                {
                    ++refused;
                    if (!refusing)
                        Platform::Log::Warning("TeamServer: {0} connections open, the most it keeps; new ones are "
                                               "closed until one ends",
                                               sessions.size());
                    refusing = true;
                    socket.close(ignored);
                    // Starting the next accept under the lock cannot deadlock, as asio does not
                    // run the handler inside async_accept.
                    Accept();
                    return;
                }
                refusing = false;
            }
            // Small frames go out at once instead of waiting to be joined with later ones. A
            // failure here is harmless and ignored.
            socket.set_option(asio::ip::tcp::no_delay(true), ignored);
            auto session = std::make_shared<Session>(std::move(socket), *this);
            {
                std::lock_guard lock(mutex);
                // Sessions are added only in this handler and one accept runs at a time, so the
                // budget checked above still holds although the lock was released in between.
                sessions.insert(session);
            }
            session->Start();
            Accept();
        });
}

// Must be called without the lock. Receivers are looked up under it and the frames queued after
// it; a push to a player with no live connection is dropped.
void TeamServer::Impl::Deliver(const std::vector<Push>& pushes)
{
    std::vector<std::shared_ptr<Session>> receivers(pushes.size());
    {
        std::lock_guard lock(mutex);
        for (size_t i = 0; i < pushes.size(); ++i)
            if (auto found = online.find(pushes[i].uid); found != online.end()) receivers[i] = found->second.lock();
    }
    // A push to a team is the same message for every member: framed once, queued on each.
    std::shared_ptr<const std::string> frame;
    const Push* framed = nullptr;
    for (size_t i = 0; i < pushes.size(); ++i)
    {
        if (!receivers[i]) continue;
        // Only neighbouring pushes share a frame: bodies A, A, B are framed twice, A, B, A three
        // times.
        if (framed == nullptr || framed->id != pushes[i].id || framed->body != pushes[i].body)
        {
            frame = Session::Frame(pushes[i].id, 0, pushes[i].body);
            // Set even when Frame returned none, so a message that is too large is tried and
            // logged once for a run of receivers.
            framed = &pushes[i];
        }
        if (frame) receivers[i]->SendFrame(frame);
    }
}

// Each player has a bucket that refills with time, and a line costs 1. With a burst of 5 and 20
// lines a minute, six lines in one second give five accepted and one refused; three seconds later
// 3 / 60 * 20 = 1 line is back.
bool TeamServer::Impl::TakeChatLine(int64_t uid)
{
    // A burst below 1 would never let the bucket reach the one line that a message costs.
    const double burst = std::max(1.0, options.chatBurst);
    const int64_t now = Now();
    // Leaves an existing bucket as it is; a new player starts with the full burst.
    auto [found, added] = chat.try_emplace(uid, ChatBucket{burst, now, false});
    ChatBucket& bucket = found->second;
    // a clock set back refills nothing
    const double minutes = static_cast<double>(std::max<int64_t>(0, now - bucket.filled)) / 60.0;
    bucket.lines = std::min(burst, bucket.lines + minutes * options.chatLinesPerMinute);
    // Moved on refusals too, as the time up to now is already counted in lines. After a clock set
    // back, refilling goes on from the new time.
    bucket.filled = now;
    if (bucket.lines >= 1.0)
    {
        bucket.lines -= 1.0;
        bucket.told = false;
        return true;
    }
    if (!bucket.told)
        Platform::Log::Warning("TeamServer: player {0} sends chat lines faster than {1} a minute; refused", uid,
                               options.chatLinesPerMinute);
    bucket.told = true;
    return false;
}

void TeamServer::Impl::Persist(bool now)
{
    // The world's mark is carried over into savePending, which stays set until a save succeeds.
    if (world.TakeDirty()) savePending = true;
    if (!savePending || !options.saveState) return;
    // With no I/O thread, before Start or after Stop, nothing would run the timer, so the change
    // is saved directly.
    if (now || options.saveEvery.count() <= 0 || !thread.joinable())
    {
        SaveNow();
        return;
    }
    // The timer already running will take this change too and is not pushed back. With 200 ms,
    // changes at 0, 50 and 150 ms share the save at 200 ms.
    if (saveArmed) return;
    saveArmed = true;
    saveTimer.expires_after(options.saveEvery);
    saveTimer.async_wait(
        [this](const asio::error_code&)
        {
            // The handler runs later on the I/O thread and takes the lock itself. If an immediate
            // save came first and nothing has changed since, SaveNow does nothing.
            std::lock_guard lock(mutex);
            saveArmed = false;
            SaveNow(); // also when cancelled by the stop, which saves anyway
        });
}

void TeamServer::Impl::SaveNow()
{
    // Asked again here because the timer and Stop call this without going through Persist.
    if (world.TakeDirty()) savePending = true;
    if (!savePending || !options.saveState) return;
    // a failed save stays pending, so the next change or the stop tries again
    savePending = !options.saveState(world.Save());
}

TeamServer::TeamServer(TeamServerOptions options) : m_Impl(std::make_unique<Impl>(std::move(options))) {}

TeamServer::~TeamServer()
{
    // A std::thread destroyed while still joinable ends the process, so the I/O thread is joined
    // first.
    Stop();
}

bool TeamServer::Start(std::string* error)
{
    Impl& impl = *m_Impl;
    asio::error_code code;
    // Checked before anything is loaded or opened, so a refused address leaves the server
    // untouched.
    const asio::ip::address address = asio::ip::make_address(impl.options.address, code);
    if (code || !address.is_loopback())
    {
        if (error) *error = "the team server serves loopback addresses only, not \"" + impl.options.address + "\"";
        return false;
    }
    if (impl.options.loadState)
        if (auto bytes = impl.options.loadState(); bytes && !bytes->empty())
            if (!impl.world.Load(*bytes))
                Platform::Log::Error("TeamServer: the stored team state does not decode; "
                                     "starting empty, the stored copy is left as it is");
    const asio::ip::tcp::endpoint endpoint(address, static_cast<unsigned short>(impl.options.port));
    impl.acceptor.open(endpoint.protocol(), code);
    // Each step runs only if the one before succeeded, so code keeps the first error. The option
    // must be set before bind to have an effect there; it lets a restart reuse a port whose old
    // connections are still winding down.
    if (!code) impl.acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true), code);
    if (!code) impl.acceptor.bind(endpoint, code);
    if (!code) impl.acceptor.listen(asio::socket_base::max_listen_connections, code);
    if (code)
    {
        if (error) *error = code.message();
        return false;
    }
    // Read back from the socket, as a configured port of 0 lets the system choose one.
    m_Port = impl.acceptor.local_endpoint().port();
    impl.budget = impl.options.maxConnections;
    if (impl.budget == 0)
    {
        // A quarter of the process's descriptors at most: the rest stay the game's.
        rlimit limit{};
        const bool known = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
        // A limit of 1024 gives 256, 400 gives 100, and 10 gives 2, raised to 4. An unknown or
        // unlimited limit gives 256.
        impl.budget = known ? std::clamp<size_t>(static_cast<size_t>(limit.rlim_cur / 4), 4, 256) : 256;
    }
    if (!impl.options.checkLogin) Platform::Log::Error("TeamServer: no login check was given; every login is refused");
    // The first accept must be pending before the thread starts, since run returns at once when
    // there is no work.
    impl.Accept();
    impl.thread = std::thread([&impl] { impl.io.run(); });
    Platform::Log::Info("TeamServer listening on {0}:{1}", impl.options.address, m_Port);
    return true;
}

// Must not be called on the I/O thread, which cannot join itself, nor with the lock held, which
// the posted step needs.
void TeamServer::Stop()
{
    Impl& impl = *m_Impl;
    // Not started, or already stopped: nothing to do.
    if (!impl.thread.joinable()) return;
    // Sockets and timers belong to the I/O thread, so they are closed there.
    asio::post(impl.io,
               [&impl]
               {
                   asio::error_code ignored;
                   impl.acceptor.close(ignored);
                   impl.acceptRetry.cancel();
                   impl.saveTimer.cancel();
                   std::set<std::shared_ptr<Session>> sessions;
                   {
                       std::lock_guard lock(impl.mutex);
                       // Copied so that the lock is not held while the sessions are closed.
                       sessions = impl.sessions;
                   }
                   for (const auto& session : sessions)
                       session->Close();
                   // Handlers still waiting, such as the cancelled save timer's, may not run after
                   // this; the save and the clean-up after the join do not depend on them.
                   impl.io.stop();
               });
    impl.thread.join();
    std::lock_guard lock(impl.mutex);
    impl.SaveNow(); // what the last coalesced save had not taken yet
    // Would stay set if the timer's handler did not run.
    impl.saveArmed = false;
    impl.sessions.clear();
    impl.online.clear();
}

bool TeamServer::SeedJson(const std::string& json, std::string* error)
{
    std::lock_guard lock(m_Impl->mutex);
    // A fixture that fails to load is reported to the caller and no save follows.
    if (!m_Impl->world.LoadJson(json, error)) return false;
    m_Impl->Persist(true);
    return true;
}

void TeamServer::WithWorld(const std::function<void(TeamWorld&)>& action)
{
    // Held while the action runs, so the action must not call SeedJson, WithWorld, Stop or the
    // counters below.
    std::lock_guard lock(m_Impl->mutex);
    action(m_Impl->world);
    // Saves nothing if the action changed nothing and no earlier change is pending.
    m_Impl->Persist(true);
}

void TeamServer::BroadcastMaintain()
{
    // Collected under the lock and sent to after it; Send may be called from this thread because
    // it posts.
    std::vector<std::shared_ptr<Session>> sessions;
    {
        std::lock_guard lock(m_Impl->mutex);
        for (const auto& [uid, weak] : m_Impl->online)
            if (auto session = weak.lock()) sessions.push_back(session);
    }
    for (const auto& session : sessions)
        session->Send(NTF_MAINTAIN, 0, {});
}

void TeamServer::SetAnswerLiveTicks(bool answer)
{
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->answerLiveTicks = answer;
}

size_t TeamServer::SessionCount() const
{
    // Includes connections that have not logged in, and closed ones until their End has run.
    std::lock_guard lock(m_Impl->mutex);
    return m_Impl->sessions.size();
}

size_t TeamServer::AcceptFailures() const
{
    std::lock_guard lock(m_Impl->mutex);
    return m_Impl->acceptFailures;
}

size_t TeamServer::ConnectionBudget() const
{
    std::lock_guard lock(m_Impl->mutex);
    return m_Impl->budget;
}

size_t TeamServer::RefusedConnections() const
{
    // A running total, not the number being refused now.
    std::lock_guard lock(m_Impl->mutex);
    return m_Impl->refused;
}

size_t TeamServer::LoginCount() const
{
    // Repeated logins on one connection count each time.
    std::lock_guard lock(m_Impl->mutex);
    return m_Impl->logins;
}
} // namespace Orvik::TeamServer
