// SPDX-License-Identifier: GPL-3.0-or-later
// A file written on a thread of its own, so that the one who writes never
// waits for the disk (the game's journal is written this way, journal.h).
//
// Contract:
// - write() and remove() hand over the latest wish and return at once; only
//   the latest one is carried out, a wish made while the thread writes next.
//   write(make) runs make on the writer's thread, so that what the bytes are
//   made of is copied and the making costs the caller nothing.
// - A write is a QSaveFile committed (flushed to the disk and renamed over
//   the old file), so the file is always whole, the old one or the new one;
//   the folder is made if it is missing.
// - A failure is told once per writer, from its thread (failed()); a later
//   success does not reset it. failure() is the error told, empty until then.
// - flush() waits until the latest wish has been carried out; the
//   destructor carries out the wish pending, then joins the thread.
#pragma once

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class LatestFileWriter
{
public:
    // failed(text) is called once, from the writer's thread, with the file's
    // error; a later success does not reset it.
    explicit LatestFileWriter(QString path, std::function<void(const QString &)> failed = {});
    ~LatestFileWriter(); // carries out the wish pending, then stops
    LatestFileWriter(const LatestFileWriter &) = delete;
    LatestFileWriter &operator=(const LatestFileWriter &) = delete;

    void write(QByteArray bytes);
    // The bytes are made by make, on the writer's thread.
    void write(std::function<QByteArray()> make);
    void remove();
    // Waits until the latest wish has been carried out.
    void flush();
    // The error failed() told, empty until then.
    QString failure();

    const QString &path() const { return m_path; }

    // One write as the thread does it, synchronously (the bench measures it).
    static bool writeFile(const QString &path, const QByteArray &bytes, QString *error);

private:
    void run();

    enum class Wish { None, Write, Remove };
    QString m_path;
    std::function<void(const QString &)> m_failed;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    Wish m_wish = Wish::None;
    QByteArray m_bytes;
    std::function<QByteArray()> m_make;
    bool m_busy = false;
    bool m_stop = false;
    bool m_told = false;
    QString m_failure;
    std::thread m_thread;
};
