#pragma once
// A team database under load: N programs, each a DataAccess of its own in a thread of its own, connected
// as the editor to one schema, loading and saving data sets for a while. All of them raise one shared
// counter (a data set whose first value holds the count) by load → +1 → save over it, and on a
// DataSetConflict (another program saved it in between) load it again and retry: at the end the counter
// has risen by exactly the increments that succeeded, or an update was lost. Each also saves and loads
// a set of its own and checks that it reads back what it wrote. Shared by tst_pgload and bench_pgload.
#include <QElapsedTimer>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

#include "dataaccess.h"

namespace load {

/// The shared counter's name; no other set's name begins with it (a load finds a set by its start).
inline QString counterName()
{
    return QStringLiteral("Счётчик нагрузки");
}
/// Client k's own set (three digits: no client's name is the start of another's).
inline QString ownName(int client)
{
    return QStringLiteral("Нагрузка, программа %1").arg(client, 3, 10, QLatin1Char('0'));
}

struct Options {
    ServerAddress address;
    QString password;
    int clients = 20;
    std::chrono::milliseconds duration{30000};
    /// How long after the duration a client may still take to end before it counts as stuck.
    std::chrono::milliseconds grace{60000};
};

/// What one client did.
struct ClientStats {
    qint64 loads = 0;
    qint64 saves = 0;
    qint64 conflicts = 0;       ///< the counter's saves refused because another client saved it first
    qint64 increments = 0;      ///< the counter's saves that went through
    qint64 errors = 0;          ///< any other failure, or an own set that read back other values
    QStringList errorTexts;     ///< the first few errors' texts
    std::vector<double> loadMs; ///< each DataAccess::load's time
    bool finished = false;
};

struct Result {
    std::vector<ClientStats> clients; ///< of the clients that ended (a stuck one is not read)
    int stuck = 0;                    ///< clients that had not ended within the duration and the grace
    double counterBefore = 0;
    double counterAfter = 0;
    QString setupError; ///< the counter could not be made or read: nothing ran (or nothing to check)
    double seconds = 0;

    qint64 total(qint64 ClientStats::*field) const
    {
        qint64 sum = 0;
        for (const ClientStats& c : clients)
            sum += c.*field;
        return sum;
    }
    std::vector<double> loadTimesSorted() const
    {
        std::vector<double> all;
        for (const ClientStats& c : clients)
            all.insert(all.end(), c.loadMs.begin(), c.loadMs.end());
        std::sort(all.begin(), all.end());
        return all;
    }
    QStringList errorTexts() const
    {
        QStringList texts;
        for (const ClientStats& c : clients)
            texts += c.errorTexts;
        return texts;
    }
};

/// The value at fraction q (0..1) of sorted values (nearest rank); 0 for none.
inline double quantile(const std::vector<double>& sorted, double q)
{
    if (sorted.empty())
        return 0;
    const std::size_t rank = std::size_t(std::ceil(q * double(sorted.size())));
    return sorted[std::min(sorted.size() - 1, rank == 0 ? 0 : rank - 1)];
}

namespace detail {

inline void noteError(ClientStats& s, const QString& text)
{
    ++s.errors;
    if (s.errorTexts.size() < 5)
        s.errorTexts << text;
}

inline DataSetValues valuesFor(int client, qint64 round)
{
    DataSetValues v;
    for (std::size_t i = 0; i < kDataSetColumns.size(); ++i)
        v.*kDataSetColumns[i].value = double(client) * 1000.0 + double(round) + double(i) * 0.25;
    return v;
}

inline bool sameValues(const DataSetValues& a, const DataSetValues& b)
{
    for (const DataSetColumn& c : kDataSetColumns)
        if (a.*c.value != b.*c.value)
            return false;
    return true;
}

/// One load, timed, its values into `into`.
inline void timedLoad(DataAccess& data, const QString& name, DataSetValues& into, ClientStats& s)
{
    QElapsedTimer t;
    t.start();
    data.load(name, [&](std::size_t column, double value) { into.*kDataSetColumns[column].value = value; });
    s.loadMs.push_back(double(t.nsecsElapsed()) / 1e6);
    ++s.loads;
}

inline void runClient(const Options& o, int client, std::chrono::steady_clock::time_point end, ClientStats& s)
{
    DataAccess data;
    try {
        data.openServer(o.address, o.password);
    } catch (const StorageError& e) {
        noteError(s, QString::fromUtf8(e.what()));
        return;
    }
    const QString own = ownName(client);
    for (qint64 round = 0; std::chrono::steady_clock::now() < end; ++round) {
        // The shared counter: until this client's increment goes through (or the time is up).
        while (std::chrono::steady_clock::now() < end) {
            try {
                DataSetValues v;
                timedLoad(data, counterName(), v, s);
                v.nMaxPerMin += 1;
                data.save(counterName(), v, true);
                ++s.saves;
                ++s.increments;
                break;
            } catch (const DataSetConflict&) {
                ++s.conflicts;
            } catch (const StorageError& e) {
                noteError(s, QString::fromUtf8(e.what()));
                break;
            }
        }
        // Its own set: what the last round saved reads back, then this round's values over it.
        try {
            const DataSetValues next = valuesFor(client, round);
            if (round == 0) {
                data.save(own, next, false);
            } else {
                DataSetValues back;
                timedLoad(data, own, back, s);
                if (!sameValues(back, valuesFor(client, round - 1)))
                    noteError(s, QStringLiteral("%1: read back other values than saved").arg(own));
                data.save(own, next, true);
            }
            ++s.saves;
        } catch (const StorageError& e) {
            noteError(s, QString::fromUtf8(e.what()));
        }
    }
}

/// The counter's value now (its first column); the counter is made with 0 when missing.
inline double counterValue(const Options& o, QString* error)
{
    try {
        DataAccess data;
        data.openServer(o.address, o.password);
        if (!data.locate(counterName()))
            data.save(counterName(), DataSetValues{}, false);
        DataSetValues v;
        data.load(counterName(),
                  [&](std::size_t column, double value) { v.*kDataSetColumns[column].value = value; });
        return v.nMaxPerMin;
    } catch (const StorageError& e) {
        *error = QString::fromUtf8(e.what());
        return 0;
    }
}

} // namespace detail

/// Runs the workload and waits for every client (a watchdog: a client not ended within the duration and
/// the grace is counted stuck and left behind; the state it writes stays alive, so it does no harm if it
/// ends later).
inline Result run(const Options& o)
{
    Result r;
    r.counterBefore = detail::counterValue(o, &r.setupError);
    if (!r.setupError.isEmpty())
        return r;
    struct Shared {
        Options options;
        std::vector<ClientStats> stats;
        std::vector<std::atomic<bool>> done;
        Shared(const Options& o, int n) : options(o), stats(std::size_t(n)), done(std::size_t(n)) {}
    };
    auto shared = std::make_shared<Shared>(o, o.clients);
    QElapsedTimer clock;
    clock.start();
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + o.duration;
    std::vector<QThread*> threads;
    for (int k = 0; k < o.clients; ++k) {
        QThread* t = QThread::create([shared, k, end] {
            detail::runClient(shared->options, k + 1, end, shared->stats[std::size_t(k)]);
            shared->stats[std::size_t(k)].finished = true;
            shared->done[std::size_t(k)] = true;
        });
        t->start();
        threads.push_back(t);
    }
    const auto deadline = end + o.grace;
    for (int k = 0; k < o.clients; ++k) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (threads[std::size_t(k)]->wait(QDeadlineTimer(std::max<qint64>(0, left.count())))
            && shared->done[std::size_t(k)]) {
            delete threads[std::size_t(k)];
            r.clients.push_back(shared->stats[std::size_t(k)]);
        } else {
            ++r.stuck; // left running: its thread object is never freed, so its copy of `shared` lives on
        }
    }
    r.seconds = double(clock.nsecsElapsed()) / 1e9;
    QString error;
    r.counterAfter = detail::counterValue(o, &error);
    if (!error.isEmpty())
        r.setupError = error;
    return r;
}

} // namespace load
