#include "shell/StatusPanels.h"

#include "platform/NumberText.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <QTime>

namespace {

QLabel* addPanel(QStatusBar* bar, const QString& name, const QString& text, int stretch = 0)
{
    auto* panel = new QLabel(text, bar);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setContentsMargins(4, 0, 4, 0);
    bar->addWidget(panel, stretch);
    return panel;
}

// The keyboard LEDs as the kernel shows them; the starting state of the lock indicators where
// the platform gives no other way to ask.
bool ledLit(const QString& suffix)
{
    const QDir leds(QStringLiteral("/sys/class/leds"));
    for (const QString& entry : leds.entryList({QStringLiteral("*::") + suffix}, QDir::Dirs | QDir::System)) {
        QFile brightness(leds.filePath(entry + QStringLiteral("/brightness")));
        if (brightness.open(QIODevice::ReadOnly) && brightness.readAll().trimmed() != "0") return true;
    }
    return false;
}

} // namespace

StatusPanels::StatusPanels(QStatusBar* bar) : QObject(bar)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    bar->setFont(font);
    m_date = addPanel(bar, QStringLiteral("pnlDate"), QString());
    m_time = addPanel(bar, QStringLiteral("pnlTime"), QString());
    m_msg = addPanel(bar, QStringLiteral("msg"), QString(), 1);
    const char* names[4] = {"pnlNum", "pnlCaps", "pnlIns", "pnlScrl"};
    const char* texts[4] = {"NUM", "CAPS", "INS", "SCRL"};
    for (int i = 0; i < 4; ++i) {
        m_keys[i] = addPanel(bar, QLatin1String(names[i]), QLatin1String(texts[i]));
        m_keys[i]->setAccessibleName(QLatin1String(texts[i]));
        setOn(Indicator(i), false);
    }
    setOn(Num, ledLit(QStringLiteral("numlock")));
    setOn(Caps, ledLit(QStringLiteral("capslock")));
    setOn(Scrl, ledLit(QStringLiteral("scrolllock")));

    m_clock.setSingleShot(true);
    connect(&m_clock, &QTimer::timeout, this, &StatusPanels::refreshClock);
    refreshClock();
    qApp->installEventFilter(this);
}

void StatusPanels::refreshClock()
{
    const QLocale locale;
    const QTime now = QTime::currentTime();
    // In the language's order, with the digits 0-9 every other number of the program shows.
    m_date->setText(rt::latinDigits(locale.toString(QDate::currentDate(), QLocale::ShortFormat)));
    m_time->setText(rt::latinDigits(locale.toString(now, QLocale::ShortFormat)));
    // Wake just after the next second or minute begins, as the time format shows it.
    const bool seconds = locale.timeFormat(QLocale::ShortFormat).contains(QLatin1Char('s'));
    m_clock.start(seconds ? 1000 - now.msec() + 20 : (60 - now.second()) * 1000 - now.msec() + 20);
}

bool StatusPanels::isOn(Indicator which) const { return m_keys[which]->isEnabled(); }

void StatusPanels::setOn(Indicator which, bool on)
{
    // Shown in grey while off, as keyboard indicators are.
    m_keys[which]->setEnabled(on);
    m_keys[which]->setAccessibleDescription(on ? QStringLiteral("on") : QStringLiteral("off"));
}

bool StatusPanels::eventFilter(QObject* watched, QEvent* event)
{
    // Real key presses only, and each once: at its first receiver, not again as it travels to the
    // parents of a widget that ignored it.
    if (event->type() != QEvent::KeyPress || !event->spontaneous() || !watched->isWidgetType()) return false;
    QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (watched != first) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat()) return false;
    // On X11 the event carries the lock state as it was before this key.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        setOn(Caps, key->nativeModifiers() & 0x02);
        setOn(Num, key->nativeModifiers() & 0x10);
    }
    switch (key->key()) {
    case Qt::Key_NumLock: setOn(Num, !isOn(Num)); break;
    case Qt::Key_CapsLock: setOn(Caps, !isOn(Caps)); break;
    case Qt::Key_ScrollLock: setOn(Scrl, !isOn(Scrl)); break;
    case Qt::Key_Insert: setOn(Ins, !isOn(Ins)); break;
    default: break;
    }
    return false;
}
