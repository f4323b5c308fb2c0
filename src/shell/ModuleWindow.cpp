#include "shell/ModuleWindow.h"

#include "platform/ControlColours.h"
#include "platform/Dialogs.h"
#include "platform/RuntimeError.h"
#include "platform/Twips.h"
#include "shell/Module1.h"
#include "shell/OptionGroups.h"
#include "shell/ShellHost.h"
#include "shell/TextFit.h"
#include "shell/frmMoreInfo.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

ModuleWindow::ModuleWindow(int moduleNumber, const QString& tagTitle, QWidget* parent, int blanksAfterNumber)
    : QWidget(parent), m_module(moduleNumber), m_tag(makeTag(moduleNumber, tagTitle, blanksAfterNumber))
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
}

QString ModuleWindow::makeTag(int moduleNumber, const QString& title, int blanksAfterNumber)
{
    const QString bits = QStringLiteral("%1").arg(moduleNumber & 0xFF, 8, 2, QLatin1Char('0'));
    return QStringLiteral("Mod %1%2(%3 %4)   %5")
        .arg(moduleNumber)
        .arg(QString(blanksAfterNumber, QLatin1Char(' ')), bits.left(4), bits.mid(4), title);
}

QMdiSubWindow* ModuleWindow::frame() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

void ModuleWindow::activated() { ShowFormTag(); }

void ModuleWindow::applyResizeRule()
{
    // A cascade moves fixed-size windows only, so it cannot bring us back here; the guard keeps
    // the rule single-shot even if a platform cascade resized something.
    if (m_inResizeRule) return;
    ShellHost* host = shellHost();
    if (!host || host->isMinimized(this)) return;
    m_inResizeRule = true;
    host->arrange(0);
    CentreChild(this, m_centringDivisor);
    m_inResizeRule = false;
}

void ModuleWindow::setDesignSize(int widthTwips, int heightTwips)
{
    setFixedSize(rt::twipsToPixels(widthTwips), rt::twipsToPixels(heightTwips));
}

void ModuleWindow::place(QWidget* control, int left, int top, int width, int height)
{
    control->setGeometry(rt::twipsToPixels(left), rt::twipsToPixels(top), rt::twipsToPixels(width),
                         rt::twipsToPixels(height));
}

NumericBox* ModuleWindow::addNumericBox(const QString& name, std::vector<NumericBox::Step> steps)
{
    auto* box = new NumericBox(this);
    box->setObjectName(name);
    box->setPipeline(steps.empty() ? NumericBox::standardPipeline() : std::move(steps));
    connect(box, &NumericBox::enterPressed, this, [this] {
        if (m_defaultButton && m_defaultButton->isEnabled() && m_defaultButton->isVisible()) m_defaultButton->click();
    });
    textfit::watch(box);
    return box;
}

QLabel* ModuleWindow::addLabel(const QString& name, const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    textfit::watch(label);
    return label;
}

QPushButton* ModuleWindow::addButton(const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QList<QPushButton*> ModuleWindow::addButtons(const std::vector<ButtonSpec>& table)
{
    QList<QPushButton*> buttons;
    for (const ButtonSpec& entry : table) {
        QPushButton* button = addButton(QString::fromLatin1(entry.name), QString::fromLatin1(entry.caption));
        if (*entry.tooltip) button->setToolTip(QString::fromLatin1(entry.tooltip));
        place(button, entry.left, entry.top, entry.width, entry.height);
        if (entry.clicked) connect(button, &QPushButton::clicked, this, entry.clicked);
        buttons << button;
    }
    return buttons;
}

void ModuleWindow::nameBy(QWidget* box, QLabel* caption)
{
    caption->setBuddy(box);
    nameBy(box, caption->text());
}

void ModuleWindow::nameBy(QWidget* box, const QString& caption)
{
    QString name = caption;
    name.remove(QLatin1Char('&'));
    box->setAccessibleName(name.trimmed());
}

void ModuleWindow::noteTabChainStart(QWidget* first)
{
    for (QWidget* parent = first ? first->parentWidget() : nullptr; parent; parent = parent->parentWidget()) {
        if (auto* window = qobject_cast<ModuleWindow*>(parent)) {
            window->m_tabChainStart = first;
            return;
        }
    }
}

void ModuleWindow::setDefaultButton(QPushButton* button)
{
    m_defaultButton = button;
    if (button) button->setDefault(true);
}

void ModuleWindow::errorBox(const QString& text, const QString& title)
{
    rt::dialogs().msgBox(text, rt::vbExclamation, title);
}

void ModuleWindow::reportError(const rt::RuntimeError& error)
{
    rt::dialogs().msgBox(error.description(), rt::vbOKOnly, QString());
}

void ModuleWindow::printWindow() { rt::dialogs().printWindow(this); }

void ModuleWindow::printReport(const QStringList& lines, int pointSize)
{
    rt::dialogs().printReport({lines, QFont(QStringLiteral("Times New Roman"), pointSize)});
}

void ModuleWindow::showMoreInfo(const QString& text, int fontPointSize)
{
    m_moreInfo = text;
    frmMoreInfo::showInfo(text, fontPointSize);
}

void ModuleWindow::showMoreInfoReport(const QString& text)
{
    m_moreInfo = text;
    frmMoreInfo2::showInfo(text);
}

FractValue ModuleWindow::readFraction(const QString& text)
{
    const FractValue read = FractVal(text);
    if (read.error != FractError::None) errorBox(fractMessage(read.error));
    return read;
}

bool ModuleWindow::readFraction(const QString& text, double& value)
{
    const FractValue read = readFraction(text);
    if (read.error != FractError::None) return false;
    value = read.value;
    return true;
}

void ModuleWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Only the window's own background: controls keep their double-clicks.
    if (!childAt(event->position().toPoint())) CenterForm();
    QWidget::mouseDoubleClickEvent(event);
}

void ModuleWindow::closeTaken()
{
    if (m_closeTaken) return;
    m_closeTaken = true;
    stopWork();
    // The status line no longer names the window; the one activated in its place shows its tag.
    if (ShellHost* host = shellHost(); host && host->activeChild() == this) ShowVersionMsg();
}

void ModuleWindow::stopWork()
{
    for (QTimer* timer : findChildren<QTimer*>()) timer->stop();
}

void ModuleWindow::closeEvent(QCloseEvent* event)
{
    stopWork();
    if (!m_unloaded) {
        m_unloaded = true;
        saveSettings();
        // A window whose close was taken earlier left the status line then.
        if (!m_closeTaken) ShowVersionMsg();
    }
    QWidget::closeEvent(event);
}

void ModuleWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    optiongroups::keep(this);
    // Every box and label the window made, whichever way it made them, keeps its text readable.
    textfit::watchAll(this);
    // Controls with a style sheet show the window's colours too.
    rt::shareWindowColours(this);
    if (!m_frameWatched && frame()) {
        m_frameWatched = true;
        // The frame reports a change of its active flag as a state change too; only minimising
        // and restoring count, so that clicking another window, closing one or a hand-off moves
        // no window. The signal comes once the frame has put itself back where it was, so the
        // rule has the last word.
        connect(frame(), &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates oldState, Qt::WindowStates newState) {
                    const Qt::WindowStates sizeStates = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
                    if ((oldState ^ newState) & sizeStates) applyResizeRule();
                });
        applyResizeRule();
    }
}

bool ModuleWindow::eventFilter(QObject* watched, QEvent* event) { return QWidget::eventFilter(watched, event); }
