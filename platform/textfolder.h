// SPDX-License-Identifier: GPL-3.0-or-later
// A folder of small text files kept up to date for programs that read files
// (OBS's text sources): "Escribir archivos de texto" of the live feed.
//
// Contract:
// - With a folder set, refresh() and a timer each second ask source() for
//   the files (a name and its text each) and write them into the folder,
//   made if missing. Each file is replaced whole (QSaveFile): a reader
//   never sees half of one. A file whose text has not changed since it was
//   last written is left alone.
// - The writing happens on a thread of its own: refresh() only hands the
//   texts over and never waits on the disk. A writer behind the texts
//   writes the newest only.
// - An empty folder stops the writing; what was written stays.
// - The destructor waits for the file being written, at most, and joins.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TextFolder : public QObject
{
    Q_OBJECT

public:
    using Files = std::vector<std::pair<QString, QString>>;

    explicit TextFolder(QObject *parent = nullptr);
    ~TextFolder() override;

    std::function<Files()> source;

    void setFolder(const QString &folder);
    QString folder() const { return m_folder; }

    // Writes what source() says now (nothing without a folder).
    void refresh();

private:
    class Writer;
    QString m_folder;
    QTimer m_second;
    std::unique_ptr<Writer> m_writer;
};
