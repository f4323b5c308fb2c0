/*
 * Paints a splash panel with a drawn logo and text labels, and reports through the dismissed
 * signal that the user wants to go on. It doesn't hide or close itself; that is left to whoever
 * receives the signal. Keys reach the panel because it takes the focus when shown, while clicks
 * land on the frame, logo and labels and come back through the event filter installed on each of
 * them.
 */
#include "shell/frmSplash.h"

#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"
#include "shell/Module1.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr unsigned kSplashColour = 0xC0C000;

// The logo: a right triangle over a compass arc, in the splash window's colours.
QPixmap logoPicture(int size)
{
    // A new pixmap holds undefined pixels, so it is cleared before painting.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // All coordinates below are on a 64 by 64 grid. At size 80 the scale is 1.25, and the corner
    // (8, 56) lands on (10, 70).
    p.scale(size / 64.0, size / 64.0);
    p.setPen(QPen(rt::fromBgr(0x800000), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawPolygon(QPolygonF({QPointF(8, 56), QPointF(56, 56), QPointF(8, 12)}));
    // Closes off a small square of side 8 at the corner (8, 56) to mark the right angle.
    p.drawPolyline(QPolygonF({QPointF(8, 48), QPointF(16, 48), QPointF(16, 56)}));
    p.setPen(QPen(rt::fromBgr(0xC0), 2.5, Qt::DashLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The rectangle gives a circle of radius 32 about (24, 56). Angles count in sixteenths of a
    // degree, so the arc starts at the triangle's corner (56, 56) and turns 48 degrees
    // anticlockwise.
    p.drawArc(QRectF(-8, 24, 64, 64), 0, 48 * 16);
    return pixmap;
}

} // namespace

frmSplash::frmSplash(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(rt::twipsToPixels(7380), rt::twipsToPixels(4245));
    setFocusPolicy(Qt::StrongFocus);
    // A child widget doesn't paint its own background by default; without this the palette colour
    // set below would not show.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, rt::fromBgr(kSplashColour));
    setPalette(colours);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    const int margin = rt::twipsToPixels(120);
    // The gap is a full margin at the sides but half a margin above and below, hence only one
    // margin off the height.
    Frame1->setGeometry(margin, margin / 2, width() - 2 * margin, height() - margin);

    auto* imgLogo = new QLabel(Frame1);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(logoPicture(rt::twipsToPixels(1200)));
    imgLogo->setAccessibleName(QStringLiteral("Logo"));

    // On opening: the title and the version replace their design texts.
    QLabel* lblCompanyProduct = addLabel(QStringLiteral("lblCompanyProduct"), QStringLiteral("Pelko Quennford's"),
                                         QStringLiteral("Arial"), 14.25, false, 0xC00000);
    QLabel* lblProductName = addLabel(QStringLiteral("lblProductName"), rt::appTitle(),
                                      QStringLiteral("Times New Roman"), 36, true, 0xC0);
    QLabel* lblVersion = addLabel(QStringLiteral("lblVersion"), QStringLiteral("Version ") + VersionText(),
                                  QStringLiteral("Arial"), 12, true, 0x800000);
    QLabel* lblWarning = addLabel(QStringLiteral("lblWarning"), QStringLiteral("Hit any key or click mouse to continue"),
                                  QStringLiteral("Arial"), 8.25, false, 0x800000);
    QLabel* lblCompany = addLabel(QStringLiteral("lblCompany"), QStringLiteral("Brightale"),
                                  QStringLiteral("Arial"), 8.25, false, 0x800000);
    QLabel* lblDate = addLabel(QStringLiteral("lblDate"), QStringLiteral("Last updated 1/29/2017"),
                               QStringLiteral("Arial"), 8.25, false, 0x800000);

    auto* layout = new QVBoxLayout(Frame1);
    layout->setContentsMargins(margin, margin, margin, margin);
    auto* top = new QHBoxLayout;
    top->addWidget(imgLogo, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->addWidget(lblCompanyProduct, 0, Qt::AlignRight);
    titles->addWidget(lblProductName, 0, Qt::AlignRight);
    titles->addWidget(lblVersion, 0, Qt::AlignRight);
    top->addLayout(titles, 1);
    layout->addLayout(top);
    layout->addStretch(1);
    layout->addWidget(lblWarning, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblCompany);
    bottom->addStretch(1);
    bottom->addWidget(lblDate);
    layout->addLayout(bottom);

    // The labels got their filter in addLabel. A further child placed on the panel needs it too,
    // or clicks on it won't dismiss the splash.
    Frame1->installEventFilter(this);
    imgLogo->installEventFilter(this);
}

// Frame1 must exist before the first call, since it becomes the parent that owns the label.
QLabel* frmSplash::addLabel(const QString& name, const QString& text, const QString& family, qreal points,
                            bool bold, unsigned bgrColour)
{
    auto* label = new QLabel(text, Frame1);
    label->setObjectName(name);
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, rt::fromBgr(bgrColour));
    label->setPalette(colours);
    label->installEventFilter(this);
    return label;
}

// Key presses go only to the widget with the focus, so it is taken at each showing.
void frmSplash::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    setFocus(Qt::OtherFocusReason);
}

// Shift alone or an arrow key has no text and goes on to the base class; a letter, the space bar
// or Enter dismisses.
void frmSplash::keyPressEvent(QKeyEvent* event)
{
    // Only keys that produce a character, as a key press handler sees them.
    if (!event->text().isEmpty()) {
        emit dismissed();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event)
{
    // Taking the press makes the release come back to the same control: a click on it.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* widget = static_cast<QWidget*>(watched);
        // The pressed widget gets the release even when the mouse has moved off it. Letting go
        // outside its rectangle therefore cancels the click, and the event is consumed either way.
        if (widget->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) emit dismissed();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
