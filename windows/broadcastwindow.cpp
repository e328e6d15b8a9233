// SPDX-License-Identifier: GPL-3.0-or-later
#include "broadcastwindow.h"

#include <QDir>
#include <QNetworkInterface>
#include <QUrl>
#include <QPushButton>
#include <QSettings>

// Keeps one FeedSettings, m_settings, in step with the widgets, the settings file and the feed
// server. A handler changes it and calls apply(), which starts or stops the server, saves and
// redraws the state; the text files go straight to their folder and are only saved. The
// constructor also resumes whatever was on, so broadcasting does not wait for the window to be
// shown.
BroadcastWindow::BroadcastWindow(FeedServer &server, TextFolder &texts, const QString &settingsFile,
                                 const QString &textFolder)
    : QDialog(nullptr, Qt::Window)
    , m_server(server)
    , m_texts(texts)
    , m_file(settingsFile)
    , m_textFolder(textFolder)
{
    ui.setupUi(this);
    {
        // The block closes this QSettings before apply() below opens the same file to write.
        QSettings settings(m_file, QSettings::IniFormat);
        m_settings = FeedSettings::read(settings);
    }
    // The widgets are filled before their signals are connected: otherwise setChecked(true) would
    // already run onToggled() and apply() with the window half set up.
    ui.emitir->setChecked(m_settings.on);
    ui.puerto->setValue(m_settings.port);
    ui.redLocal->setChecked(m_settings.localNetwork);
    ui.clave->setText(QString::fromLatin1(m_settings.key));
    ui.archivosTexto->setChecked(m_settings.textFiles);
    // arg() with two arguments fills both places in one pass, so a "%" and digit in the path is
    // not taken for a place.
    const QString folderUrl = QUrl::fromLocalFile(m_textFolder).toString();
    ui.carpeta->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                            .arg(folderUrl, QDir::toNativeSeparators(m_textFolder).toHtmlEscaped()));
    connect(ui.archivosTexto, &QCheckBox::toggled, this, &BroadcastWindow::textFilesToggled);
    connect(ui.emitir, &QCheckBox::toggled, this, &BroadcastWindow::onToggled);
    connect(ui.puerto, &QSpinBox::editingFinished, this, &BroadcastWindow::portChosen);
    connect(ui.redLocal, &QCheckBox::toggled, this, &BroadcastWindow::localNetworkToggled);
    connect(ui.nuevaClave, &QPushButton::clicked, this, &BroadcastWindow::newKeyClicked);
    connect(ui.botones, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(&m_server, &FeedServer::viewersChanged, this, &BroadcastWindow::showState);
    if (m_settings.on)
        apply();
    if (m_settings.textFiles)
        m_texts.setFolder(m_textFolder);
    showState();
}

void BroadcastWindow::showEvent(QShowEvent *event)
{
    ensureKey();
    QDialog::showEvent(event);
}

// A key is made once and saved at once, so later openings and starts keep it until a new one is
// asked for.
void BroadcastWindow::ensureKey()
{
    if (!m_settings.key.isEmpty())
        return;
    m_settings.key = FeedServer::newKey();
    ui.clave->setText(QString::fromLatin1(m_settings.key));
    save();
}

void BroadcastWindow::save()
{
    QSettings settings(m_file, QSettings::IniFormat);
    m_settings.write(settings);
}

void BroadcastWindow::apply()
{
    m_failure.clear();
    if (!m_settings.on) {
        m_server.stop();
    } else {
        ensureKey();
        // A failed start turns broadcasting off in the settings too, and the save below records
        // that, so the next launch does not try again by itself.
        if (!m_server.start(m_settings.port, m_settings.localNetwork, m_settings.key, &m_failure)) {
            m_settings.on = false;
            // Without the blocker, unchecking would run onToggled(false) and a nested apply(),
            // which clears m_failure before it can be shown.
            const QSignalBlocker blocker(ui.emitir);
            ui.emitir->setChecked(false);
        }
    }
    save();
    showState();
}

void BroadcastWindow::onToggled(bool on)
{
    m_settings.on = on;
    apply();
}

void BroadcastWindow::portChosen()
{
    const auto port = quint16(ui.puerto->value());
    // editingFinished also comes when the field merely loses focus; an unchanged port must not
    // start the server again.
    if (port == m_settings.port)
        return;
    m_settings.port = port;
    apply();
}

void BroadcastWindow::localNetworkToggled(bool allowed)
{
    m_settings.localNetwork = allowed;
    apply();
}

void BroadcastWindow::newKeyClicked()
{
    m_settings.key = FeedServer::newKey();
    ui.clave->setText(QString::fromLatin1(m_settings.key));
    // The old key stops working at once.
    apply();
}

void BroadcastWindow::textFilesToggled(bool on)
{
    m_settings.textFiles = on;
    m_texts.setFolder(on ? m_textFolder : QString());
    save();
}

void BroadcastWindow::showState()
{
    const quint16 port = m_settings.port;
    QStringList hosts{QStringLiteral("127.0.0.1")};
    if (m_settings.localNetwork) {
        for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
            // Only IPv4 addresses are listed; loopback is already the first entry.
            if (!address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol)
                hosts.append(address.toString());
        }
    }
    QStringList links;
    for (const QString &host : hosts) {
        const QString url = QStringLiteral("http://%1:%2/").arg(host).arg(port);
        links.append(QStringLiteral("<a href=\"%1\">%1</a>").arg(url));
    }
    ui.direcciones->setText(links.join(QStringLiteral("<br>")));
    // A failure comes first and stays shown until the next apply() clears it.
    if (!m_failure.isEmpty())
        ui.estado->setText(m_failure);
    else if (m_server.isListening())
        ui.estado->setText(tr("Emitiendo. Espectadores conectados: %1.").arg(m_server.viewerCount()));
    else
        ui.estado->setText(tr("No se emite: nada escucha en la red."));
}
