// SPDX-License-Identifier: GPL-3.0-or-later
#include "hundredthschoice.h"

#include "gameface.h"
#include "options.h"

#include <QAction>
#include <QActionGroup>
#include <QStringList>

#include <iterator>

namespace {
// Ties the menu's items to the face's hundredths setting and to one stored word. A row of kChoices
// has the same index as its menu item and its name in the list given to readChoice. The
// constructor checks the stored item and sets the face; later toggles set the face and store the
// new word.
const QString kKey = QStringLiteral("centesimas");

// Each choice as the face takes it and as the settings file stores it.
struct Choice
{
    GameFace::HundredthsShown shown;
    const char *stored;
};
const Choice kChoices[] = {
    {GameFace::HundredthsShown::Always, "siempre"},
    {GameFace::HundredthsShown::UnderTwentySeconds, "menos20"},
    {GameFace::HundredthsShown::Never, "nunca"},
};
constexpr int kChoiceCount = int(std::size(kChoices));
} // namespace

HundredthsChoice::HundredthsChoice(GameFace &face, const QList<QAction *> &items, QObject *parent)
    : QObject(parent)
{
    // The items must also come in the order of kChoices, since they are matched by index alone.
    Q_ASSERT(items.size() == kChoiceCount);
    auto *group = new QActionGroup(this);
    group->setExclusive(true);
    QStringList names;
    for (const Choice &choice : kChoices)
        names << QLatin1String(choice.stored);
    const QString stored = readChoice(kKey, names, names.first());
    for (int i = 0; i < kChoiceCount; ++i) {
        QAction *item = items.at(i);
        item->setCheckable(true);
        group->addAction(item);
        // Done before toggled is connected, so restoring a choice writes nothing back; the face is
        // therefore set directly.
        if (names.at(i) == stored) {
            item->setChecked(true);
            face.setHundredthsShown(kChoices[i].shown);
        }
        const Choice choice = kChoices[i];
        connect(item, &QAction::toggled, this, [&face, choice](bool on) {
            // In an exclusive group one click toggles two items; the one going off must not store
            // its own value.
            if (!on)
                return;
            face.setHundredthsShown(choice.shown);
            writeChoice(kKey, QLatin1String(choice.stored));
        });
    }
}
