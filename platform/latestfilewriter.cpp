// SPDX-License-Identifier: GPL-3.0-or-later
#include "latestfilewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// Carries out file writes and removals on one thread that lives as long as the object. write() and
// remove() replace a single pending wish under m_mutex and notify; run() takes the wish, works on
// the file with the mutex released, then notifies whoever waits in flush(). m_thread is declared
// last in the class, so the members run() uses are built before the thread starts.
LatestFileWriter::LatestFileWriter(QString path, std::function<void(const QString &)> failed)
    : m_path(std::move(path))
    , m_failed(std::move(failed))
    , m_thread([this] { run(); })
{
}

LatestFileWriter::~LatestFileWriter()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    // run() looks for a wish before it obeys m_stop, so one still pending is carried out before
    // join() returns.
    m_thread.join();
}

void LatestFileWriter::write(QByteArray bytes)
{
    {
        const std::lock_guard lock(m_mutex);
        m_wish = Wish::Write;
        m_bytes = std::move(bytes);
        // run() prefers m_make to m_bytes, so a maker left from an earlier call would replace
        // these bytes.
        m_make = nullptr;
    }
    m_changed.notify_all();
}

void LatestFileWriter::write(std::function<QByteArray()> make)
{
    {
        const std::lock_guard lock(m_mutex);
        m_wish = Wish::Write;
        m_bytes.clear();
        m_make = std::move(make);
    }
    m_changed.notify_all();
}

void LatestFileWriter::remove()
{
    {
        const std::lock_guard lock(m_mutex);
        m_wish = Wish::Remove;
        m_bytes.clear();
        m_make = nullptr;
    }
    m_changed.notify_all();
}

void LatestFileWriter::flush()
{
    std::unique_lock lock(m_mutex);
    // m_busy covers the time when the wish has already been taken but the file work is not yet
    // done.
    m_changed.wait(lock, [this] { return m_wish == Wish::None && !m_busy; });
}

QString LatestFileWriter::failure()
{
    const std::lock_guard lock(m_mutex);
    return m_failure;
}

bool LatestFileWriter::writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // A short write counts as a failure, and commit() is reached only after a full one, so the old
    // file stays until then.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

// The thread carries out the latest wish; a wish made while it writes is
// carried out next. It stops once nothing is left to do.
void LatestFileWriter::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_wish != Wish::None || m_stop; });
        if (m_wish == Wish::None)
            return; // stopping, nothing pending
        const Wish wish = m_wish;
        QByteArray bytes = std::move(m_bytes);
        std::function<QByteArray()> make = std::move(m_make);
        m_wish = Wish::None;
        m_bytes.clear();
        m_make = nullptr;
        m_busy = true;
        lock.unlock();

        QString error;
        bool done = true;
        if (wish == Wish::Write) {
            if (make)
                bytes = make();
            done = writeFile(m_path, bytes, &error);
        } else {
            QFile file(m_path);
            // A file that is already absent counts as removed.
            if (file.exists() && !file.remove()) {
                done = false;
                error = file.errorString();
            }
        }
        bool tell = false;
        lock.lock();
        m_busy = false;
        if (!done && !m_told) {
            m_told = true;
            m_failure = error;
            tell = true;
        }
        if (tell && m_failed) {
            // Released so that the callback can call failure() or write(), which lock m_mutex
            // themselves.
            lock.unlock();
            m_failed(error);
            lock.lock();
        }
        m_changed.notify_all();
    }
}
