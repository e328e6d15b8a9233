// SPDX-License-Identifier: GPL-3.0-or-later
#include "textfolder.h"

#include <QDir>
#include <QHash>
#include <QSaveFile>

#include <condition_variable>
#include <mutex>
#include <thread>

// Takes the newest texts handed over and writes them, on a thread of its own.
class TextFolder::Writer
{
public:
    Writer()
        : m_thread([this] { run(); })
    {
    }

    // Waits for the file being written, if any; what is pending is dropped.
    ~Writer()
    {
        {
            // Set under the lock, so the thread cannot miss it between testing its condition and
            // going to sleep.
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    // Replaces whatever the thread has not taken yet: of two posts made during one write, only the
    // second is written.
    void post(QString folder, Files files)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_folder = std::move(folder);
            m_pending = std::move(files);
            m_posted = true;
        }
        m_changed.notify_all();
    }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_posted || m_stop; });
            // Tested before the pending texts, so stopping wins over a post.
            if (m_stop)
                return;
            const QString folder = std::move(m_folder);
            const Files files = std::move(m_pending);
            m_pending.clear();
            m_posted = false;
            // Unlocked while writing, so that a slow disk does not hold up post() on the caller's
            // thread.
            lock.unlock();
            write(folder, files);
            lock.lock();
        }
    }

    void write(const QString &folder, const Files &files)
    {
        // An empty folder, as setFolder() posts to switch off, writes nothing.
        if (folder.isEmpty() || !QDir().mkpath(folder))
            return;
        const QDir dir(folder);
        for (const auto &[name, text] : files) {
            const QString path = dir.filePath(name);
            const QByteArray bytes = text.toUtf8();
            // Skips a text already written, unless its file has gone. A file altered by another
            // program is not noticed until the text changes.
            if (m_written.value(path) == bytes && QFile::exists(path))
                continue;
            QSaveFile file(path);
            // QSaveFile puts the new contents in place only at commit(), so a reader does not find
            // a half-written file. A failed write is not recorded, and the next post tries it
            // again.
            if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
                m_written.insert(path, bytes);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    QString m_folder;
    Files m_pending;
    bool m_posted = false;
    bool m_stop = false;
    QHash<QString, QByteArray> m_written; // the thread's own
    std::thread m_thread;                 // last: starts once the rest is made
};

TextFolder::TextFolder(QObject *parent)
    : QObject(parent)
    , m_writer(std::make_unique<Writer>())
{
    m_second.setInterval(1000);
    connect(&m_second, &QTimer::timeout, this, &TextFolder::refresh);
}

TextFolder::~TextFolder() = default;

void TextFolder::setFolder(const QString &folder)
{
    m_folder = folder;
    if (folder.isEmpty()) {
        m_second.stop();
        // Pushes out texts still pending for the old folder; a write already under way goes on.
        m_writer->post({}, {});
        return;
    }
    m_second.start();
    refresh();
}

void TextFolder::refresh()
{
    if (m_folder.isEmpty() || !source)
        return;
    // source() runs here, on the caller's thread; only its result goes to the writer.
    m_writer->post(m_folder, source());
}
