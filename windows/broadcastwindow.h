// SPDX-License-Identifier: GPL-3.0-or-later
// "Emisión en directo…": the live feed's settings (feedserver.h). "Emitir"
// (off by default) starts and stops the server at once; the port and
// "Permitir en la red local" restart it when it runs. The addresses to open
// show as links that can be copied, and the key the control requests carry
// with "Nueva clave" to replace it. Every choice is stored with the
// program's settings at once and taken up again at the next start; the key
// is made the first time the window is opened or the feed starts. A port
// that cannot be opened (one in use) is said under the choices and
// "Emitir" goes off. "Escribir archivos de texto" keeps the folder shown
// (textfolder.h) up to date, whether "Emitir" is on or not.
#pragma once

#include "feedserver.h"
#include "textfolder.h"
#include "ui_broadcastwindow.h"

#include <QDialog>

class BroadcastWindow : public QDialog
{
    Q_OBJECT

public:
    // settingsFile: where the choices are kept (the program's settings);
    // textFolder: where the text files go.
    BroadcastWindow(FeedServer &server, TextFolder &texts, const QString &settingsFile, const QString &textFolder);

    Ui::BroadcastWindow ui;

    void onToggled(bool on);
    void portChosen();
    void localNetworkToggled(bool allowed);
    void newKeyClicked();
    void textFilesToggled(bool on);

    const FeedSettings &settings() const { return m_settings; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ensureKey();
    void apply();
    void save();
    void showState();

    FeedServer &m_server;
    TextFolder &m_texts;
    QString m_file;
    QString m_textFolder;
    FeedSettings m_settings;
    QString m_failure;
};
