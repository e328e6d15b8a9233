// SPDX-License-Identifier: GPL-3.0-or-later
// "Escribir archivos de texto": the folder's files written whole on a
// refresh and each second, a file whose text did not change left alone,
// and nothing more once the folder is taken away.
#include "textfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWait = 5000;

QString contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A file replaced whole is a new file: its inode changes.
ino_t inode(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

} // namespace

class TestTextFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsTheTexts()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"emision"_s); // made by the writer
        QString time = u"03:00"_s;
        TextFolder texts;
        texts.source = [&time] {
            return TextFolder::Files{{u"nombre1.txt"_s, u"Ana Núñez"_s}, {u"tiempo1.txt"_s, time}};
        };
        texts.refresh(); // no folder: nothing
        texts.setFolder(folder);
        const QString name = folder + u"/nombre1.txt"_s, clock = folder + u"/tiempo1.txt"_s;
        QVERIFY(QTest::qWaitFor([&] { return contents(clock) == u"03:00"_s; }, kWait));
        QCOMPARE(contents(name), u"Ana Núñez"_s);
        const ino_t nameInode = inode(name), clockInode = inode(clock);

        time = u"02:59"_s;
        texts.refresh();
        QVERIFY(QTest::qWaitFor([&] { return contents(clock) == u"02:59"_s; }, kWait));
        QVERIFY(inode(clock) != clockInode);
        QCOMPARE(inode(name), nameInode); // unchanged: left alone

        // The second's timer, with no refresh.
        time = u"02:58"_s;
        QVERIFY(QTest::qWaitFor([&] { return contents(clock) == u"02:58"_s; }, kWait));

        // No folder: the files stay as they were.
        texts.setFolder({});
        time = u"02:57"_s;
        texts.refresh();
        QTest::qWait(1500);
        QCOMPARE(contents(clock), u"02:58"_s);
    }

    // A reader sees each file whole at every moment.
    void neverHalfAFile()
    {
        QTemporaryDir dir;
        int n = 0;
        TextFolder texts;
        texts.source = [&n] { return TextFolder::Files{{u"estado.txt"_s, QString(2000, QChar(u'a' + n % 26))}}; };
        texts.setFolder(dir.path());
        const QString path = dir.filePath(u"estado.txt"_s);
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(path); }, kWait));
        for (n = 1; n < 300; ++n) {
            texts.refresh();
            const QString seen = contents(path);
            QCOMPARE(seen.size(), 2000);
            QCOMPARE(seen.count(seen.at(0)), 2000);
        }
    }
};

QTEST_GUILESS_MAIN(TestTextFolder)
#include "tst_textfolder.moc"
