// SPDX-License-Identifier: GPL-3.0-or-later
#include "textfolder.h"

#include <QDir>
#include <QHash>
#include <QMutex>
#include <QSaveFile>
#include <QThread>

// Lives on the thread: takes the newest texts handed over and writes them.
class TextFolder::Writer : public QObject
{
public:
    void post(const QString &folder, Files files)
    {
        {
            const QMutexLocker lock(&m_mutex);
            m_folder = folder;
            m_pending = std::move(files);
            if (m_scheduled)
                return;
            m_scheduled = true;
        }
        QMetaObject::invokeMethod(this, [this] { drain(); }, Qt::QueuedConnection);
    }

private:
    void drain()
    {
        QString folder;
        Files files;
        {
            const QMutexLocker lock(&m_mutex);
            folder = m_folder;
            files = std::move(m_pending);
            m_pending.clear();
            m_scheduled = false;
        }
        if (folder.isEmpty() || !QDir().mkpath(folder))
            return;
        const QDir dir(folder);
        for (const auto &[name, text] : files) {
            const QString path = dir.filePath(name);
            const QByteArray bytes = text.toUtf8();
            if (m_written.value(path) == bytes && QFile::exists(path))
                continue;
            QSaveFile file(path);
            if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
                m_written.insert(path, bytes);
        }
    }

    QMutex m_mutex;
    QString m_folder;
    Files m_pending;
    bool m_scheduled = false;
    QHash<QString, QByteArray> m_written; // the thread's own
};

TextFolder::TextFolder(QObject *parent)
    : QObject(parent)
    , m_thread(new QThread)
    , m_writer(new Writer)
{
    m_thread->setObjectName(QStringLiteral("TextFolder"));
    m_writer->moveToThread(m_thread);
    m_thread->start();
    m_second.setInterval(1000);
    connect(&m_second, &QTimer::timeout, this, &TextFolder::refresh);
}

TextFolder::~TextFolder()
{
    m_second.stop();
    m_thread->quit();
    m_thread->wait();
    delete m_writer;
    delete m_thread;
}

void TextFolder::setFolder(const QString &folder)
{
    m_folder = folder;
    if (folder.isEmpty()) {
        m_second.stop();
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
    m_writer->post(m_folder, source());
}
